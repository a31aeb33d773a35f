// Jaeyeol's skills. The savage swing pays a fifth of the party's life and hits twice as
// hard once the party is in the danger zone; with his passive "碎盾猛擊" it breaks an
// enemy's defence-up, always critically (its value was already cut by that defence).
// Emergency dressing removes injury rounds and heals; chain mail gives 5 defence rounds.
#include <algorithm>
#include <string>

#include "engine/core/engine.h"
#include "engine/core/tween.h"
#include "game/combat/BattleContext.h"
#include "game/combat/StatusCounters.h"
#include "game/enemies/Enemy.h"
#include "game/quiz/Scoreboard.h"
#include "game/skills/HeroSkillValues.h"
#include "game/skills/HeroSkills.h"

namespace jq {

namespace {
constexpr float kBattleX = -1.7f;
constexpr float kEnemyRestX = 1.7f;
}  // namespace

eng::Task HeroSkills::jaeyeol_skill_1(float quiz_factor) {
    Combatant* party = party_side();
    Combatant* foe = foe_side();
    // The cost is shown only on the life bar.
    party->hp(hero_skill::jaeyeol_life_after_cost(party->hp()));
    int value = attack_value(quiz_factor, 1.5f);
    if (party->hp() <= party->danger_hp()) value *= 2;
    bool critical = roll_critical();
    const bool shield_break = has_passive(TargetHero::kJaeyeol) && foe->counters->defence_up() > 0;
    if (shield_break) critical = true;
    dim_for_skill();
    co_await eng::wait(0.7);
    pay_cost(TargetHero::kJaeyeol, 1, "Skill");
    dash(1.0f);
    co_await eng::wait(0.25);
    play_sound("Jaeyeol/Jaeyeol_Skill_1");
    play_effect(TargetHero::kJaeyeol, 0, *foe);
    foe->take_hit(value, critical);
    if (shield_break) {
        foe->counters->defence_up(0);
        show_status_text(*foe, false, "防禦下降");
    }
    co_await eng::wait(0.3);
    dash(kBattleX);
    co_await eng::wait(0.5);
    engine().tweens().to(foe->node(), eng::Tweens::Target::kPosition, {kEnemyRestX, foe->node().position().y},
                         0.2);
    co_await eng::wait(1.0);
    hand_back();
}

eng::Task HeroSkills::jaeyeol_skill_2() {
    const int cs = battle_.score().right_in_battle;
    const int relief = std::max(1, cs);
    const int heal = std::max(1, 2 * cs);
    dim_for_skill();
    co_await eng::wait(0.7);
    pay_cost(TargetHero::kJaeyeol, 2, "Skill");
    co_await eng::wait(0.25);
    Combatant* party = party_side();
    play_sound("Jaeyeol/Jaeyeol_Skill_2");
    play_effect(TargetHero::kJaeyeol, 1, *party);
    party->counters->injured(party->counters->injured() - relief);
    show_status_text(*party, true, "淨化重創");
    co_await eng::wait(0.1);
    party->heal(heal);
    co_await eng::wait(1.0);
    hand_back();
}

eng::Task HeroSkills::jaeyeol_skill_3() {
    dim_for_skill();
    co_await eng::wait(0.7);
    pay_cost(TargetHero::kJaeyeol, 3, "Skill");
    co_await eng::wait(0.25);
    Combatant* party = party_side();
    play_sound("Jaeyeol/Jaeyeol_Skill_3");
    play_effect(TargetHero::kJaeyeol, 2, *party);
    party->counters->defence_up(party->counters->defence_up() + 5);
    show_status_text(*party, true, "防禦上升");
    co_await eng::wait(1.0);
    hand_back();
}

}  // namespace jq
