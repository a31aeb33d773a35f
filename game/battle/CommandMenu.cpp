/*
 * Turns the player's command into a list to pick from, and the pick into its effect on the party.
 * choose_command opens one of three lists, each filled from the current save and party state at
 * that moment, or leaves the battle. use_item and change_hero then alter stock, mana, counters or
 * the active hero, play the effect and close through go_back. Since those two do not repeat the
 * checks made while a list is filled, the button states are what keep an unaffordable or absent
 * choice from being made.
 */
#include "game/battle/CommandMenu.h"

#include <cmath>
#include <string>

#include "engine/core/engine.h"
#include "engine/core/required.h"
#include "game/battle/BattleController.h"
#include "game/battle/BattleHost.h"
#include "game/battle/Party.h"
#include "game/battle/QuizPanel.h"
#include "game/combat/BattleEffects.h"
#include "game/combat/FloatingTextPool.h"
#include "game/combat/HeroValues.h"
#include "game/combat/StatusCounters.h"
#include "game/presentation/SoundPlayer.h"
#include "game/quiz/Tutorial.h"
#include "game/save/ProgressReports.h"
#include "game/save/Save.h"

namespace jq {

namespace {}  // namespace

// The lists are dereferenced unguarded from here on, in go_back and hide_menus as well, so none of
// them may be null.
void CommandMenu::awake() {
    // The parts the scene hands over after construction, checked before first use.
    eng::required(main_commands, "Command", "the main commands");
    eng::required(skill_commands, "Command", "the skill list");
    eng::required(item_commands, "Command", "the item list");
    eng::required(hero_commands, "Command", "the hero list");
    eng::required(waiting_panel, "Command", "the waiting line");
}

// Both tutorial questions go straight to the host's save, which the menu shares and does not copy.
int CommandMenu::tutorial_step() const { return game_.save.tutorial_step(); }
bool CommandMenu::tutorial_done() const { return game_.save.tutorial_done(); }

void CommandMenu::play_sound(const char* name) { game_.sound.play_sound_effect(name); }

// A null row passes through as a null button, so callers need one test for a missing row, slot or
// button alike.
eng::Button* CommandMenu::button_at(eng::Node* row, size_t i) const {
    eng::Node* n = row ? row->child(i) : nullptr;
    return n ? n->get<eng::Button>() : nullptr;
}

// Once the tutorial is done all four commands work, and a number outside 0 to 3 does nothing.
void CommandMenu::choose_command(int x) {
    if (tutorial_done()) {
        switch (x) {
            case 0:
                select_attack();
                break;
            case 1:
                select_item();
                break;
            case 2:
                select_character();
                break;
            case 3:
                battle_.leave_battle(true);
                break;
            default:
                break;
        }
        return;
    }
    if (x != 0) return;  // during the tutorial only the attack command works
    select_attack();
    if (true) {
        // Step 4 is tested after the list has opened, so the explanation comes on top of a filled
        // skill list.
        if (tutorial_step() == 4) game_.tutorial->open_explanation();
    }
}

// Leaves the skill list open with states that match this moment; nothing refreshes them while it
// stays open, so a change of mana or silence needs a new call.
void CommandMenu::select_attack() {
    play_sound("Touch1");
    main_commands->set_active(false);
    Party* p = battle_.hero_party;
    const Save& save = game_.save;
    eng::Node* hero_row = skill_commands->child(0);
    const int h = p->active_hero();
    // Three skills follow the attack at slot 0. Silence blocks them whatever the mana; without it,
    // mana equal to the cost is enough.
    for (int s = 1; s <= 3; ++s) {
        eng::Button* b = button_at(hero_row, static_cast<size_t>(s));
        if (!b) continue;
        bool usable = p->counters->silence() <= 0 && p->mp() >= game_.hero_values.mana_cost(h, s);
        // Queen's honey skill needs honey and more than 3 mana, whatever the silence.
        if (h == to_int(TargetHero::kQueen) && s == 3)
            usable = save.item(to_int(Item::kHoney)) > 0 && p->mp() > 3;
        // Set in both directions, so a skill disabled at the last opening comes back once its
        // conditions hold again.
        b->set_interactable(usable);
    }
    // Needs no mana and ignores silence, which leaves a move to a silenced party.
    if (eng::Button* attack = button_at(hero_row, 0)) attack->set_interactable(true);
    const int j = save.team_skill_count();
    game_.log.line("Teammate=" + std::to_string(j));
    eng::Node* team_row = skill_commands->child(1);
    if (team_row) {
        // The row disappears when the save has no team skill, instead of showing three dead
        // buttons.
        team_row->set_active(j > 0);
        for (int i = 0; i < 3; ++i) {
            eng::Node* bn = team_row->child(static_cast<size_t>(i));
            if (!bn) continue;
            // Buttons fill from the left: a count of 1 shows button 0 and hides 1 and 2.
            bn->set_active(i < j);
            if (auto* b = bn->get<eng::Button>())
                b->set_interactable(i < j && battle_.quiz_panel->score.team_skills_used <= 0);
        }
    }
    skill_commands->set_active(true);
}

// Writes the counts while the list is still hidden and shows it last, so old numbers do not
// appear.
void CommandMenu::select_item() {
    play_sound("Touch1");
    main_commands->set_active(false);
    eng::Node* list = item_commands->child(0) ? item_commands->child(0)->child(0) : nullptr;
    const Save& save = game_.save;
    for (int n = to_int(kFirstFood); n <= to_int(kLastFood); ++n) {
        // The offset makes the first food child 0; the buttons in the scene therefore have to keep
        // the order of the item numbers.
        eng::Node* b = list ? list->child(static_cast<size_t>(n - to_int(kFirstFood))) : nullptr;
        if (!b) continue;
        const int count = save.item(n);
        // A food that has run out is hidden, not greyed, and comes back when its count is above
        // zero again.
        b->set_active(count > 0);
        if (eng::Node* label = b->child(1)) {
            if (auto* t = label->get<eng::Text>()) t->set_text(std::to_string(count));
        }
    }
    item_commands->set_active(true);
}

// Settles which heroes may come in; change_hero takes the result for granted.
void CommandMenu::select_character() {
    play_sound("Touch1");
    main_commands->set_active(false);
    Party* p = battle_.hero_party;
    const Save& save = game_.save;
    const int leader = save.leader();
    eng::Node* row = hero_commands->child(0);
    for (int n = 0; n < 6; ++n) {
        if (eng::Button* b = button_at(row, static_cast<size_t>(n))) {
            const bool unlocked = save.hero_unlocked(n);
            // Three conditions: not the hero in front, unlocked, and payable. With 0 mana a locked
            // leader is still refused, while an unlocked one may return for free.
            b->set_interactable(n != p->active_hero() && unlocked && (p->mp() > 0 || n == leader));
        }
    }
    // Guards the index before it is used as a child number, because child 6 of the same row is the
    // marker itself.
    if (row && leader >= 0 && leader < 6) {
        eng::Node* marker = row->child(6);
        eng::Node* lb = row->child(static_cast<size_t>(leader));
        if (marker && lb) marker->set_position(lb->position() + eng::Vec2{25, 25});
    }
    hero_commands->set_active(true);
}

// Pays first, then swaps, then plays the jump at the party's position. It does not end the turn;
// go_back reopens the commands.
void CommandMenu::change_hero(int x) {
    Party* p = battle_.hero_party;
    // With 1 mana left, bringing in a hero other than the leader leaves 0, after which the leader
    // alone can be chosen.
    if (x != game_.save.leader()) p->mp(p->mp() - 1);
    p->change_hero(x);
    BattleEffects::play_at(battle_.effects().jump_fx, p->local_position());
    go_back();
}

// Runs in a fixed order: stock, effect, mission report, menu. Each item passes through the first
// and the last two steps, whatever its effect.
void CommandMenu::use_item(int x) {
    game_.add_item(x, -1);  // consumed first, whatever follows
    Party* p = battle_.hero_party;
    StatusCounters* b = p->counters;
    const eng::Vec2 at = p->local_position() + eng::Vec2{0.0f, 0.8f};
    BattleEffects& fx = battle_.effects();
    // Pairs particles with their sound, so each case names both in one call.
    auto play = [&](eng::Particles* e, const char* sound) {
        BattleEffects::play_at(e, p->local_position());
        play_sound(sound);
    };
    auto status = [&](const char* text) { game_.floating_text.show_status(at, true, text); };
    const Item item = static_cast<Item>(x);
    if (item == Item::kChickenAndBeer) {
        // The amount given and the number shown are separate literals and have to be changed
        // together.
        p->change_mana(5);
        game_.floating_text.show_number(at, FloatingTextKind::kMana, 5);
        play(fx.item_mana_fx, "ItemMana");
    } else {
        // Sits outside the switch, so each food handled below counts once, while chicken and beer
        // does not count.
        battle_.quiz_panel->score.items_used += 1;
        // Held as a float so that the shares below keep their fraction until ceil rounds them up.
        const float vit = static_cast<float>(p->vitality);
        switch (item) {
            case Item::kGinseng:
                // Works from the current counter, so 5 turns into 3 and a second ginseng brings it
                // to 1.
                b->poison(b->poison() - 2);
                status("淨化中毒");
                play(fx.item_relieve_fx, "ItemRelieve");
                break;
            case Item::kHoney:
                b->injured(b->injured() - 2);
                status("淨化重創");
                play(fx.item_relieve_fx, "ItemRelieve");
                break;
            case Item::kSoju:
                b->silence(b->silence() - 2);
                status("淨化沉默");
                play(fx.item_relieve_fx, "ItemRelieve");
                break;
            case Item::kBarbecue:
                // Adds to what is already there, so barbecues stack: two in a row from 0 give 2,
                // or 4 under Jaeyeol's lead.
                b->attack_up(b->attack_up() + (game_.save.leader() == to_int(TargetHero::kJaeyeol) ? 2 : 1));
                status("攻擊上升");
                play(fx.item_power_fx, "ItemPower");
                break;
            case Item::kKimchi: {
                // The draw stands outside the test for Jieun on purpose of order: moving it inside
                // would shift later draws for the other heroes.
                const int r = game_.random.range(0, 100);
                // With vitality 90 the quarter is 22.5, rounded up to 23, and the heal is 33.
                int heal = static_cast<int>(std::ceil(vit * 0.25f)) + 10;
                if (p->active_hero() == to_int(TargetHero::kJieun) && r >= 95) {
                    heal = 999;
                    game_.log.line("智恩吃泡菜!");
                }
                p->heal(heal);
                game_.reports().report(Achievement::kKimchiEaten, 1);
                play(fx.item_heal_fx, "ItemHeal");
                break;
            }
            case Item::kSpicyRiceCake:
                // With vitality 90 this gives 45 + 20 = 65, about twice the kimchi.
                p->heal(static_cast<int>(std::ceil(vit * 0.5f)) + 20);
                play(fx.item_heal_fx, "ItemHeal");
                break;
            case Item::kBibimbap:
                // With vitality 90 the share is 67.5, rounded up to 68, for a heal of 98.
                p->heal(static_cast<int>(std::ceil(vit * 0.75f)) + 30);
                play(fx.item_heal_fx, "ItemHeal");
                break;
            case Item::kGinsengChickenSoup:
                // Sets the counters to zero whatever their height, then heals by the full vitality
                // plus 40: 130 at 90.
                b->poison(0);
                b->injured(0);
                b->silence(0);
                p->heal(p->vitality + 40);
                play(fx.item_heal_fx, "ItemHeal");
                break;
            default:
                break;
        }
    }
    game_.reports().report(DailyMission::kItemUsed, 1);
    go_back();
}

// Shows the main commands before hiding the three lists; whichever list was open, the result is
// the same, so callers need not say where they came from.
void CommandMenu::go_back() {
    // Nothing below runs in the tutorial, neither the sound nor the closing of the item popup.
    if (!tutorial_done()) return;
    play_sound("Touch2");
    main_commands->set_active(true);
    for (eng::Node* g : {skill_commands, item_commands, hero_commands}) g->set_active(false);
    game_.close_item_popup();
}

// Leaves no command on screen and plays no sound; go_back or another call has to show the main
// commands again.
void CommandMenu::hide_menus() {
    for (eng::Node* g : {main_commands, skill_commands, item_commands, hero_commands}) g->set_active(false);
}

}  // namespace jq
