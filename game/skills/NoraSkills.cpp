// Nora's skills. The pickpocket hit steals gold (the enemy's level x 1..7, x 7 on a
// critical hit) that is paid with the battle's rewards; the lightning strikes three
// times for both sides' speed shares; the after-image gives 5 speed rounds.
#include <algorithm>
#include <string>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/tween.h"
#include "game/combat/BattleContext.h"
#include "game/combat/StatusCounters.h"
#include "game/enemies/Enemy.h"
#include "game/skills/HeroSkillValues.h"
#include "game/skills/HeroSkills.h"

namespace jq {

namespace {
constexpr float kBattleX = -1.7f;

// Adds the stolen gold to the rewards of this battle, paid with them on a win.
void pay_extra_coins(BattleContext& battle, int gold) {
    battle.log().line("諾拉偷取金幣=" + std::to_string(gold));
    battle.add_extra_coins(gold);
}
}  // namespace

eng::Task HeroSkills::nora_skill_1(float quiz_factor) {
    const int value = attack_value(quiz_factor, 1.5f);
    const bool critical = roll_critical();
    // A critical hit takes 7 without drawing; otherwise the upper bound 8 is excluded, so g is 1
    // to 7. The critical result must therefore be known before this line.
    const int g = critical ? 7 : draw_between(1, 8);
    const int gold = hero_skill::nora_gold(target()->level, critical, g);
    dim_for_skill();
    co_await eng::wait(0.7);
    pay_cost(TargetHero::kNora, 1, "Atk");
    dash(1.0f);
    co_await eng::wait(0.25);
    Combatant* foe = foe_side();
    play_sound("Nora/Nora_Skill_1");
    play_effect(TargetHero::kNora, 0, *foe);
    foe->take_hit(value, critical);
    co_await eng::wait(0.3);
    dash(kBattleX);
    co_await eng::wait(1.0);
    show_status_text(*party_side(), true, "<color=#F9FF75>金幣+" + std::to_string(gold) + "</color>");
    // Credited 1.3 seconds after the hit but before hand_back, so the gold is booked while this
    // turn still runs. The amount was fixed at the start.
    pay_extra_coins(battle_, gold);
    co_await eng::wait(0.4);
    hand_back();
}

// Both combatants are looked up once and used through all the waits, so they must outlive the
// whole sequence.
eng::Task HeroSkills::nora_skill_2(float quiz_factor) {
    Combatant* party = party_side();
    Combatant* foe = foe_side();
    const float s1 = hero_skill::nora_speed_share(party->speed, party->counters->speed_up() > 0);
    const float s2 = hero_skill::nora_speed_share(foe->speed, foe->counters->speed_up() > 0);
    // The shares are added, so a fast enemy raises the damage as much as a fast party does. They
    // are read here once, and all three strikes use the same value.
    const int value = attack_value(quiz_factor, s1 + s2);
    dim_for_skill();
    co_await eng::wait(0.7);
    pay_cost(TargetHero::kNora, 2, "Atk");
    co_await eng::wait(0.15);
    // Steps 0.3 to the left of kBattleX and keeps the height; the last strike brings the figure
    // back.
    engine().tweens().to(party->node(), eng::Tweens::Target::kPosition, {-2.0f, party->node().position().y},
                         0.15);
    play_sound("Nora/Nora_Skill_2");
    play_effect(TargetHero::kNora, 1, *foe);
    // Each strike has its own critical draw: the first here, the other two at the end of the
    // strike before. That makes three draws in all.
    bool critical = roll_critical();
    co_await eng::wait(0.35);
    for (int k = 1; k <= 3; ++k) {
        play_sound("Nora/Nora_Lightning");
        foe->take_hit(value, critical);
        if (k < 3) {
            critical = roll_critical();
            co_await eng::wait(0.35);
        } else {
            // The return takes 0.15 seconds and the wait after it 1.0, so the figure is back in
            // place before the turn ends.
            engine().tweens().to(party->node(), eng::Tweens::Target::kPosition,
                                 {kBattleX, party->node().position().y}, 0.15);
            co_await eng::wait(1.0);
        }
    }
    hand_back();
}

eng::Task HeroSkills::nora_skill_3() {
    dim_for_skill();
    co_await eng::wait(0.7);
    pay_cost(TargetHero::kNora, 3, "Skill");
    co_await eng::wait(0.25);
    Combatant* party = party_side();
    play_sound("Nora/Nora_Skill_3");
    play_effect(TargetHero::kNora, 2, *party);
    // Extends a speed-up that is still running: 2 rounds left become 7.
    party->counters->speed_up(party->counters->speed_up() + 5);
    show_status_text(*party, true, "速度上升");
    co_await eng::wait(1.0);
    hand_back();
}

}  // namespace jq
