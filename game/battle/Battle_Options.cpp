/*
 * Drives the command menu of the hero's turn by swapping the main commands for one list at a time.
 * isSelect routes the pressed command; each Select method hides the main group, refreshes its
 * buttons from the save and the party, then shows its list. Use_Item and Change_Hero apply the
 * pick and finish in Return, which brings the main commands back once the tutorial is done. Limits
 * on mana, stock and unlocking live in the button states, so a list has to be opened through its
 * Select method before a pick from it is acted on.
 */
#include "game/battle/Battle_Options.h"

#include <cmath>
#include <string>

#include "engine/core/engine.h"
#include "engine/core/required.h"
#include "game/battle/BattleHost.h"
#include "game/battle/Player.h"
#include "game/battle/Topic_Control.h"
#include "game/battle/_05_BattleControl.h"
#include "game/combat/Buff_Group.h"
#include "game/combat/Value.h"
#include "game/combat/_06_DamageTextControl.h"
#include "game/combat/_07_EffectsControl.h"
#include "game/presentation/_02_MusicControl.h"
#include "game/quiz/Teaching.h"
#include "game/save/ProgressReports.h"
#include "game/save/Save.h"

namespace jq {

namespace {}  // namespace

// The Select methods dereference their groups without a null test, so a missing one has to show up
// here and not at the first command.
void Battle_Options::awake() {
    // The parts the scene hands over after construction, checked before first use.
    eng::required(Action_Bar, "Command", "the action bar");
    eng::required(Action_Group, "Command", "the main commands");
    eng::required(Action_Skill, "Command", "the skill list");
    eng::required(Action_Item, "Command", "the item list");
    eng::required(Action_Character, "Command", "the hero list");
    eng::required(Conduct_Group, "Command", "the waiting line");
}

// Asks the save on each call and keeps no copy in the menu, so tutorial progress made during a
// battle is not hidden by a stale field.
int Battle_Options::Teaching() const { return Save(engine()).tutorial_step(); }
bool Battle_Options::TutorialDone() const { return Save(engine()).tutorial_done(); }

void Battle_Options::Sound(const char* name) { game_.Music.SEPlay(name); }

// Gives null when the row, the child or its button is missing; callers test the result and skip
// that slot, so a shorter row is accepted.
eng::Button* Battle_Options::ButtonAt(eng::Node* row, size_t i) const {
    eng::Node* n = row ? row->child(i) : nullptr;
    return n ? n->get<eng::Button>() : nullptr;
}

// Maps the command number to its action: 0 attack, 1 items, 2 heroes, 3 retreat. Other numbers are
// ignored.
void Battle_Options::isSelect(int x) {
    if (TutorialDone()) {
        switch (x) {
            case 0:
                Select_Attack();
                break;
            case 1:
                Select_Item();
                break;
            case 2:
                Select_Character();
                break;
            case 3:
                battle_.Runaway(true);
                break;
            default:
                break;
        }
        return;
    }
    if (x != 0) return;  // during the tutorial only the attack command works
    Select_Attack();
    if (true) {
        // The explanation opens after Select_Attack, when the skill list it follows is already on
        // screen.
        if (Teaching() == 4) game_.Teaching->OpenExplanation();
    }
}

// Recomputes every button state before the list is shown, because mana, silence and the hero in
// front can differ from the last time it was open.
void Battle_Options::Select_Attack() {
    Sound("Touch1");
    Action_Group->set_active(false);
    Player* p = battle_.m_Player;
    const Save save(engine());
    eng::Node* hero_row = Action_Skill->child(0);
    const int h = p->NOWHERO();
    // Slot 0 is the plain attack, so skills start at 1. A skill needs silence at zero or below and
    // mana of at least its cost: at a cost of 3, 3 mana is enough and 2 is not.
    for (int s = 1; s <= 3; ++s) {
        eng::Button* b = ButtonAt(hero_row, static_cast<size_t>(s));
        if (!b) continue;
        bool usable = p->Buff->Silence() <= 0 && p->MP() >= game_.Value.mana_cost(h, s);
        // Queen's honey skill needs honey and more than 3 mana, whatever the silence.
        if (h == to_int(Hero::kQueen) && s == 3) usable = save.item(to_int(Item::kHoney)) > 0 && p->MP() > 3;
        // For Queen's third skill the honey test has replaced the usual one outright, mana cost
        // included: one honey with 4 mana enables it, with 3 mana it stays disabled.
        b->set_interactable(usable);
    }
    // The plain attack stays open under silence and at zero mana, so the list holds a usable
    // choice.
    if (eng::Button* attack = ButtonAt(hero_row, 0)) attack->set_interactable(true);
    const int j = save.team_skill_count();
    engine().log().line("Teammate=" + std::to_string(j));
    eng::Node* team_row = Action_Skill->child(1);
    if (team_row) {
        // With two team skills the row shows buttons 0 and 1 and hides the third; with none the
        // whole row goes.
        team_row->set_active(j > 0);
        for (int i = 0; i < 3; ++i) {
            eng::Node* bn = team_row->child(static_cast<size_t>(i));
            if (!bn) continue;
            bn->set_active(i < j);
            // Unleashed is one counter for the whole row, so a single use locks all the team
            // skills while it is above zero.
            if (auto* b = bn->get<eng::Button>())
                b->set_interactable(i < j && battle_.Topic->Score.Unleashed <= 0);
        }
    }
    Action_Skill->set_active(true);
}

// Refreshes stock counts on each opening, since Use_Item changes them between openings.
void Battle_Options::Select_Item() {
    Sound("Touch1");
    Action_Group->set_active(false);
    eng::Node* list = Action_Item->child(0) ? Action_Item->child(0)->child(0) : nullptr;
    const Save save(engine());
    for (int n = to_int(kFirstFood); n <= to_int(kLastFood); ++n) {
        // Buttons follow item order, shifted so that the first food sits at child 0: item 2 is
        // child 0 and item 10 is child 8.
        eng::Node* b = list ? list->child(static_cast<size_t>(n - to_int(kFirstFood))) : nullptr;
        if (!b) continue;
        const int count = save.item(n);
        b->set_active(count > 0);
        if (eng::Node* label = b->child(1)) {
            if (auto* t = label->get<eng::Text>()) t->set_text(std::to_string(count));
        }
    }
    Action_Item->set_active(true);
}

void Battle_Options::Select_Character() {
    Sound("Touch1");
    Action_Group->set_active(false);
    Player* p = battle_.m_Player;
    const Save save(engine());
    const int leader = save.leader();
    eng::Node* row = Action_Character->child(0);
    for (int n = 0; n < 6; ++n) {
        if (eng::Button* b = ButtonAt(row, static_cast<size_t>(n))) {
            const bool unlocked = save.hero_unlocked(n);
            // The hero already in front cannot be picked. At zero mana the leader is the one
            // change left, as Change_Hero charges nothing for the leader.
            b->set_interactable(n != p->NOWHERO() && unlocked && (p->MP() > 0 || n == leader));
        }
    }
    // The marker is child 6, right after the six hero buttons. A leader outside 0 to 5 leaves it
    // where it was.
    if (row && leader >= 0 && leader < 6) {
        eng::Node* marker = row->child(6);
        eng::Node* lb = row->child(static_cast<size_t>(leader));
        if (marker && lb) marker->set_position(lb->position() + eng::Vec2{25, 25});
    }
    Action_Character->set_active(true);
}

// Tests neither mana nor unlocking itself; it relies on the button states set by Select_Character.
void Battle_Options::Change_Hero(int x) {
    Player* p = battle_.m_Player;
    // The price depends on who comes in, not on who leaves: the leader is free, another hero costs
    // 1 mana.
    if (x != Save(engine()).leader()) p->MP(p->MP() - 1);
    p->Change_Hero(x);
    _07_EffectsControl::PlayAt(battle_.effects().Jump_FX, p->local_position());
    Return();
}

// Expects an item in stock, which Select_Item ensures by hiding foods with a count of zero.
void Battle_Options::Use_Item(int x) {
    game_.add_item(x, -1);  // consumed first, whatever follows
    Player* p = battle_.m_Player;
    Buff_Group* b = p->Buff;
    const eng::Vec2 at = p->local_position() + eng::Vec2{0.0f, 0.8f};
    _07_EffectsControl& fx = battle_.effects();
    auto play = [&](eng::Particles* e, const char* sound) {
        _07_EffectsControl::PlayAt(e, p->local_position());
        Sound(sound);
    };
    // Status texts appear at the shifted point, 0.8 off the party in y, while the particles play
    // at the party's own position.
    auto status = [&](const char* text) { game_.Damage.BuffReUse(at, true, text); };
    const Item item = static_cast<Item>(x);
    if (item == Item::kChickenAndBeer) {
        p->MANA_HIT(5);
        game_.Damage.ReUse(at, FloatingTextKind::kMana, 5);
        play(fx.ItemMana_FX, "ItemMana");
    } else {
        // Every item but chicken and beer raises this count, so restoring mana is free of it.
        battle_.Topic->Score.Use_Props += 1;
        const float vit = static_cast<float>(p->PHYSICAL);
        switch (item) {
            case Item::kGinseng:
                // Takes two off the counter and leaves the rest: poison 3 becomes 1. Honey and
                // soju do the same for injury and silence.
                b->Posion(b->Posion() - 2);
                status("淨化中毒");
                play(fx.ItemRelieve_FX, "ItemRelieve");
                break;
            case Item::kHoney:
                b->Injured(b->Injured() - 2);
                status("淨化重創");
                play(fx.ItemRelieve_FX, "ItemRelieve");
                break;
            case Item::kSoju:
                b->Silence(b->Silence() - 2);
                status("淨化沉默");
                play(fx.ItemRelieve_FX, "ItemRelieve");
                break;
            case Item::kBarbecue:
                // The extra point depends on the leader, not on the hero in front: from 1 the
                // counter goes to 3 when Jaeyeol leads and to 2 otherwise.
                b->AtkUp(b->AtkUp() + (Save(engine()).leader() == to_int(Hero::kJaeyeol) ? 2 : 1));
                status("攻擊上升");
                play(fx.ItemPower_FX, "ItemPower");
                break;
            case Item::kKimchi: {
                // Drawn for every kimchi, before the hero is looked at, so the random sequence
                // advances equally whoever eats it.
                const int r = engine().random().range(0, 100);
                // A quarter of PHYSICAL rounded up, plus 10: at 50 that is 13 + 10 = 23.
                int heal = static_cast<int>(std::ceil(vit * 0.25f)) + 10;
                if (p->NOWHERO() == to_int(Hero::kJieun) && r >= 95) {
                    // Replaces the computed amount; it needs both Jieun in front and a draw of 95
                    // or more.
                    heal = 999;
                    engine().log().line("智恩吃泡菜!");
                }
                p->CURE_HIT(heal);
                game_.reports().report(Achievement::kKimchiEaten, 1);
                play(fx.ItemHeal_FX, "ItemHeal");
                break;
            }
            case Item::kSpicyRiceCake:
                // Half rounded up, plus 20: at 51 that is 26 + 20 = 46.
                p->CURE_HIT(static_cast<int>(std::ceil(vit * 0.5f)) + 20);
                play(fx.ItemHeal_FX, "ItemHeal");
                break;
            case Item::kBibimbap:
                // Three quarters rounded up, plus 30: at 50 that is 38 + 30 = 68.
                p->CURE_HIT(static_cast<int>(std::ceil(vit * 0.75f)) + 30);
                play(fx.ItemHeal_FX, "ItemHeal");
                break;
            case Item::kGinsengChickenSoup:
                // Clears the three ailments entirely, where the single remedies take off two.
                b->Posion(0);
                b->Injured(0);
                b->Silence(0);
                p->CURE_HIT(p->PHYSICAL + 40);
                play(fx.ItemHeal_FX, "ItemHeal");
                break;
            default:
                break;
        }
    }
    // Reported once per item used, chicken and beer included, unlike the count above.
    game_.reports().report(DailyMission::kItemUsed, 1);
    Return();
}

// The shared way back from the lists, also the last step of Use_Item and Change_Hero.
void Battle_Options::Return() {
    // During the tutorial the menus stay as they are, so the player is not led back to the main
    // commands.
    if (!TutorialDone()) return;
    Sound("Touch2");
    Action_Group->set_active(true);
    for (eng::Node* g : {Action_Skill, Action_Item, Action_Character}) {
        if (g) g->set_active(false);
    }
    Player* p = battle_.m_Player;
    if (p) game_.close_item_popup();
}

// Hides the main commands together with the lists and, unlike Return, does so during the tutorial
// too.
void Battle_Options::ReQuiz() {
    for (eng::Node* g : {Action_Group, Action_Skill, Action_Item, Action_Character}) {
        if (g) g->set_active(false);
    }
}

}  // namespace jq
