/*
 * Shows the details of one item or skill in a shared popup, with a button to use it where the
 * caller allows one. The open methods record what is shown, then show_item or show_skill fills the
 * widgets; the use methods act later on those recorded numbers. Both buttons are switched through
 * show_use, and no caller turns on the two together.
 */
#include "game/rewards/DetailPopup.h"

#include <algorithm>
#include <charconv>

#include "engine/core/engine.h"
#include "engine/core/required.h"
#include "game/battle/BattleController.h"
#include "game/battle/BattleHost.h"
#include "game/battle/CommandMenu.h"
#include "game/combat/HeroValues.h"
#include "game/presentation/SoundPlayer.h"
#include "game/quiz/SkillType.h"
#include "game/quiz/TextTables.h"
#include "game/quiz/Tutorial.h"
#include "game/save/Save.h"

namespace jq {

void DetailPopup::awake() { check_parts(); }

void DetailPopup::check_parts() const {
    eng::required(animator, "ItemDec", "its animator");
    eng::required(picture_image, "ItemDec", "the picture");
    eng::required(mana_badge, "ItemDec", "the mana cost");
    eng::required(description_text, "ItemDec", "the description");
    eng::required(use_skill_btn, "ItemDec", "the skill button");
    eng::required(use_item_btn, "ItemDec", "the item button");
}

bool DetailPopup::tutorial_done() const { return game_.save.tutorial_done(); }
int DetailPopup::column() const { return game_.save.text_column(); }

void DetailPopup::show_use(bool skill, bool item) {
    use_skill_btn->node().set_active(skill);
    use_item_btn->node().set_active(item);
}

// Makes the part before the first "-" a large title and the next part the body, so "A-B" gives
// title A and body B. Text without a dash becomes a title alone, and parts after the second are
// not shown.
std::string DetailPopup::describe(const std::string& text) {
    const auto parts = TextTables::split(text, '-');
    const std::string title = parts.empty() ? std::string{} : parts[0];
    const std::string body = parts.size() > 1 ? parts[1] : std::string{};
    return "<size=20>" + title + "</size>" + body;
}

// Activating a popup that is already open would change nothing visible, so with `re` set its
// animation is played again instead.
void DetailPopup::show_or_replay(bool re) {
    if (node().active_self() && re) {
        animator->play("ItemDec");
    } else {
        node().set_active(true);
    }
}

void DetailPopup::open_item(int x) {
    show_use(false, false);
    shown_number = x;
    show_item(true);
}

void DetailPopup::show_item(bool re) {
    game_.sound.play_sound_effect("Touch1");
    // One clamped number picks both the picture and the text, which keeps them in step and the
    // table index within 0 to 10.
    const int n = std::clamp(shown_number, 0, 10);
    picture_image->set_sprite("Image/Item/Item_" + std::to_string(n));
    // Needed because show_skill leaves the same picture widget at 0.75.
    picture_image->node().set_scale(1.0f);
    mana_badge->set_active(false);
    description_text->set_text(
        describe(game_.texts.item_description[static_cast<size_t>(n)][static_cast<size_t>(column())]));
    show_or_replay(re);
}

// `x` is "hero_skill": "2_3" is skill 3 of hero 2, and a plain "2" means skill 0. Text that is not
// a number reads as 0, and values too large are clamped, so "9_7" becomes hero 5, skill 4.
// `skill_index` is separate: it selects the kind of skill and is what use_skill later starts.
void DetailPopup::open_skill(const std::string& x, int skill_index, bool use) {
    const size_t sep = x.find('_');
    auto num = [](std::string_view s) {
        int v = 0;
        std::from_chars(s.data(), s.data() + s.size(), v);
        return v;
    };
    shown_hero = std::clamp(num(std::string_view(x).substr(0, sep)), 0, 5);
    shown_number = sep == std::string::npos ? 0 : std::clamp(num(std::string_view(x).substr(sep + 1)), 0, 4);
    show_use(use, false);
    skill_number = skill_index;
    show_skill(true, skill_index);
}

void DetailPopup::show_skill(bool re, int skill_index) {
    game_.sound.play_sound_effect("Touch1");
    std::string picture;
    std::string text;
    std::string mana;
    // Rows 0 to 5 belong to the heroes, row 6 to the normal attack and row 7 to the three team
    // skills.
    const auto& dec = game_.texts.skill_description;
    const size_t col = static_cast<size_t>(column());
    switch (static_cast<SkillType>(skill_index)) {
        case SkillType::kNormalAttack:
            picture = "Skill/Attack";
            mana = "0";
            text = dec[6][0][col];
            break;
        case SkillType::kUnleashed:
            picture = "Skill/Team/TeamSkill_0";
            mana = "0";
            text = dec[7][0][col];
            break;
        case SkillType::kSuperHealing:
            picture = "Skill/Team/TeamSkill_1";
            mana = "0";
            text = dec[7][1][col];
            break;
        case SkillType::kSmashBash:
            picture = "Skill/Team/TeamSkill_2";
            mana = "0";
            text = dec[7][2][col];
            break;
        default:
            // Skill 0 has one picture shared by all heroes, though its description below is still
            // looked up per hero. Number 4 is the passive, with the same picture the reward window
            // shows on its unlock.
            picture = shown_number == 0
                          ? "Skill/LeaderSkill"
                          : "Skill/" + std::to_string(shown_hero) + "/Skill_" + std::to_string(shown_number);
            // Numbers 0 and 4 leave the cost empty, which hides the badge below. That differs from
            // the "0" of the attack and team skills, which keeps the badge visible.
            if (shown_number >= 1 && shown_number <= 3)
                mana = std::to_string(game_.hero_values.mana_cost(shown_hero, shown_number));
            text = dec[static_cast<size_t>(shown_hero)][static_cast<size_t>(shown_number)][col];
            break;
    }
    picture_image->set_sprite(picture);
    picture_image->node().set_scale(0.75f);
    mana_badge->set_active(!mana.empty());
    if (auto* t = mana_badge->get_in_children<eng::Text>()) t->set_text(mana);
    description_text->set_text(describe(text));
    show_or_replay(re);
}

// When double_check() is true the item is used at once with no popup; otherwise the popup opens
// and waits for its button.
void DetailPopup::use_item_or_confirm(int x) {
    if (game_.save.double_check()) {
        if (game_.battle->command_menu) game_.battle->command_menu->use_item(x);
        return;
    }
    open_item(x);
    // Has to follow open_item, which switches both buttons off.
    show_use(false, true);
}

// The buttons go first, so one opening of the popup offers one use. Until the tutorial is done,
// starting the skill also brings up its explanation.
void DetailPopup::use_skill() {
    show_use(false, false);
    game_.battle->begin_skill(skill_number);
    if (!tutorial_done()) game_.tutorial->open_explanation();
}

// Uses the number recorded by open_item, so it fits only a popup that was opened for an item.
void DetailPopup::use_shown_item() {
    show_use(false, false);
    if (game_.battle->command_menu) game_.battle->command_menu->use_item(shown_number);
}

void DetailPopup::close_page() {
    if (!tutorial_done()) return;  // the tutorial keeps the popup open
    game_.sound.play_sound_effect("Touch2");
    show_use(false, false);
    node().set_active(false);
}

}  // namespace jq
