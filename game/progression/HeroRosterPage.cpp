/*
 * Draws one hero at a time from the save, the text tables and the hero values, and turns button
 * presses into save changes, popups or battle skills. shown_hero is the shared state: turn_page
 * moves it, and redraw and the button handlers read it. A page turn redraws everything, while
 * choose_leader and toggle_hat write the save and then patch just the widgets that depend on the
 * change. The widget pointers are used without null tests, so check_parts has to pass first.
 */
#include "game/progression/HeroRosterPage.h"

#include <string>

#include "engine/core/animator.h"
#include "engine/core/engine.h"
#include "engine/core/required.h"
#include "engine/core/widgets.h"
#include "game/battle/BattleController.h"
#include "game/battle/BattleHost.h"
#include "game/combat/HeroValues.h"
#include "game/presentation/SoundPlayer.h"
#include "game/quiz/SkillType.h"
#include "game/quiz/TextTables.h"
#include "game/rewards/DetailPopup.h"
#include "game/save/Save.h"

namespace jq {

namespace {
constexpr eng::Color kHatWorn{1.0f, 0.9f, 0.2f, 1.0f};
constexpr int kJaeyeol = to_int(TargetHero::kJaeyeol);

size_t at(int i) { return static_cast<size_t>(i); }
}  // namespace

void HeroRosterPage::awake() { check_parts(); }

void HeroRosterPage::on_enable() {
    // Set before redraw(), which draws whatever shown_hero names. The team skills belong to the
    // party, not to one hero, so they are redrawn here and not on a page turn.
    shown_hero = 0;
    redraw();
    redraw_team_skills();
}

void HeroRosterPage::check_parts() const {
    const char* self = "Page_Character";
    eng::required(detail_popup, self, "the description popup");
    eng::required(picture, self, "the hero's picture");
    eng::required(picture_looks, self, "the picture's animator");
    eng::required(description, self, "the description text");
    eng::required(page_counter, self, "the page counter");
    for (auto* t : value_texts) eng::required(t, self, "a value text");
    eng::required(leader_skill_image, self, "the leader skill icon");
    eng::required(leader_skill_label, self, "the leader skill label");
    for (auto* i : skill_images) eng::required(i, self, "a skill icon");
    for (auto* t : skill_labels) eng::required(t, self, "a skill label");
    for (auto* i : team_skill_images) eng::required(i, self, "a team skill icon");
    eng::required(leader_star, self, "the leader star");
    eng::required(hat_button, self, "the hat button");
    eng::required(unlock_button, self, "the unlock button");
    eng::required(unlock_label, self, "the unlock button's label");
    eng::required(jaeyeols_hat, self, "Jaeyeol's hat");
}

// Builds the sprite path from the hero's name, which needs hero in 0..5. The lock test comes
// first, so a locked Jaeyeol gets the _Lock picture whatever the hat; hero 3 with state 0 gives
// "Character/Nora_Lock".
std::string HeroRosterPage::picture_of(int hero, int state, bool hat_on) {
    static const std::array<const char*, kPages> kNames = {"Jieun", "Jaeyeol", "Yelim",
                                                           "Nora",  "Queen",   "NineTail"};
    std::string sprite = std::string("Character/") + kNames[at(hero)];
    if (state < 1) return sprite + "_Lock";
    if (hero == kJaeyeol && !hat_on) return sprite + "_noHat";
    return sprite;
}

void HeroRosterPage::redraw() {
    const Save& save = game_.save;
    const TextTables& texts = game_.texts;
    const int page = shown_hero;
    const int level = save.level();
    const size_t lang = at(save.text_column());
    const int state = save.hero_state(page);
    const bool unlocked = save.hero_unlocked(page);
    const bool leads = save.leader() == page;

    leader_star->node().set_active(unlocked);
    leader_star->set_interactable(!leads);

    picture->set_sprite(picture_of(page, unlocked ? 1 : 0, save.jaeyeol_hat_on()));
    hat_button->node().set_active(unlocked && page == kJaeyeol);
    if (auto* img = hat_button->node().get<eng::Image>())
        img->set_color(save.jaeyeol_hat_on() ? kHatWorn : eng::kWhite);
    // The button stays until the stored state reaches 2. Below that its label offers the hero
    // first and, once the hero is unlocked, the passive.
    unlock_button->node().set_active(state < 2);
    unlock_label->set_text(unlocked ? "被動技" : "解鎖角色");
    picture_looks->play("Ima_Jump");

    const TextRow& names = texts.hero_introduction[0][at(page)];
    description->set_text("<size=30>" + names[lang] + "</size> (" + names[2] + ") " +
                          texts.stat_labels[0][lang] + std::to_string(level) + "\n" +
                          texts.hero_introduction[1][at(page)][lang]);
    page_counter->set_text(std::to_string(page + 1) + " / 6");

    leader_skill_image->set_sprite(leads ? "Skill/LeaderSkill" : "Skill/LeaderSkill_Lock");
    leader_skill_label->set_text(leads ? "隊長技" : "<color=#C3C3C3>未觸發</color>");
    // Skill files count from 1 and the widget arrays from 0, so hero 2's first skill is
    // "Skill/2/Skill_1" in slot 0. Slot 3 is left for the passive below.
    const std::string dir = "Skill/" + std::to_string(page) + "/Skill_";
    for (int k = 1; k <= 3; ++k) {
        skill_images[at(k - 1)]->set_sprite(dir + std::to_string(k));
        skill_labels[at(k - 1)]->set_text(texts.skill_names[at(page)][at(k - 1)][lang]);
    }
    const bool passive = save.hero_passive(page);
    skill_images[3]->set_sprite(dir + (passive ? "4" : "4_Lock"));
    skill_labels[3]->set_text(passive ? "被動技" : "<color=#C3C3C3>未解鎖</color>");

    for (int g = 0; g < kHeroStatCount; ++g) {
        const int v = game_.hero_values.roster_value(page, static_cast<HeroStat>(g), level);
        // Label 0 is the level's, used in the description above, so the label of value g is at g +
        // 1.
        value_texts[at(g)]->set_text("<color=#99ffcc>" + texts.stat_labels[at(g + 1)][lang] + "</color>" +
                                     std::to_string(v) + (g == to_int(HeroStat::kCriticalRate) ? "%" : ""));
    }
}

void HeroRosterPage::redraw_team_skills() {
    // Icons open in index order: a count of 2 shows icons 0 and 1 open and icon 2 locked.
    const int open = game_.save.team_skill_count();
    for (int j = 0; j < 3; ++j) {
        team_skill_images[at(j)]->set_sprite("Skill/Team/TeamSkill_" + std::to_string(j) +
                                             (j < open ? "" : "_Lock"));
    }
}

void HeroRosterPage::turn_page(int x) {
    game_.sound.play_sound_effect("SwitchPage");
    // C++ remainders keep the sign, so kPages is added before the second one: from hero 0, x = -1
    // gives -1, then 5; from hero 5, x = 1 gives 6 % 6 = 0.
    shown_hero = ((shown_hero + x) % kPages + kPages) % kPages;
    // The popup would still describe the hero just left.
    detail_popup->node().set_active(false);
    redraw();
}

void HeroRosterPage::choose_leader() {
    Save save = game_.save;
    if (!save.hero_unlocked(shown_hero)) return;
    game_.sound.play_sound_effect("Leader");
    save.set_leader(shown_hero);
    leader_star->set_interactable(false);
    leader_skill_image->set_sprite("Skill/LeaderSkill");
    leader_skill_label->set_text("隊長技");
}

void HeroRosterPage::toggle_hat() {
    Save save = game_.save;
    game_.sound.play_sound_effect("Leader");
    const bool put_on = !save.jaeyeol_hat_on();
    save.set_jaeyeol_hat(put_on);
    // redraw() does not touch this node, so the hat on the figure has to follow the setting here.
    jaeyeols_hat->set_active(put_on);
    // A fixed state of 1 is enough, because redraw() shows the hat button only for an unlocked
    // Jaeyeol.
    picture->set_sprite(picture_of(kJaeyeol, 1, put_on));
    if (auto* img = hat_button->node().get<eng::Image>()) img->set_color(put_on ? kHatWorn : eng::kWhite);
    picture_looks->play("Ima_Jump");
}

void HeroRosterPage::describe_skill(int x) {
    detail_popup->open_skill(std::to_string(shown_hero) + "_" + std::to_string(x), x, false);
}

void HeroRosterPage::ask_for_unlock() {
    if (ask_unlock) ask_unlock(shown_hero);
}

void HeroRosterPage::use_skill_or_confirm(int x) {
    const Save& save = game_.save;
    const int t = save.tutorial_step();
    // During the tutorial only the steps that ask for Jieun's first skill (7) and for
    // the normal attack (5) go on.
    if (!(save.tutorial_done() || (t == 7 && x == to_int(SkillType::kSkill1)) ||
          (t == 5 && x == to_int(SkillType::kNormalAttack))))
        return;
    // With double_check() true the skill starts at once. Otherwise the popup opens on the same key
    // as in describe_skill, but with true as its last argument, and no skill starts here.
    if (save.double_check()) {
        game_.battle->begin_skill(x);
    } else {
        detail_popup->open_skill(std::to_string(shown_hero) + "_" + std::to_string(x), x, true);
    }
}

}  // namespace jq
