// Yelim's poisons. The antidote heals 7 per poison round on the party and clears them;
// the poison mist hits for 0.7 and lays 0, 1, 3 or 5 poison rounds for 0..3 right
// answers; the poison burst turns the enemy's poison rounds into one poison hit.
#include <algorithm>
#include <string>

#include "engine/core/engine.h"
#include "game/combat/BattleContext.h"
#include "game/combat/Combatant.h"
#include "game/combat/StatusCounters.h"
#include "game/quiz/Scoreboard.h"
#include "game/skills/HeroSkillValues.h"
#include "game/skills/HeroSkills.h"

namespace jq {

namespace {
constexpr float kBattleX = -1.7f;
}

eng::Task HeroSkills::yelim_skill_1() {
    Combatant* party = party_side();
    // Read before the poison is cleared below; afterwards the count would be 0 and the heal always
    // 1. Four rounds heal 28, and a party without poison still gets 1.
    const int heal = std::max(1, 7 * party->counters->poison());
    dim_for_skill();
    co_await eng::wait(0.7);
    pay_cost(TargetHero::kYelim, 1, "Skill");
    co_await eng::wait(0.25);
    play_sound("Yelim/Yelim_Skill_1");
    play_effect(TargetHero::kYelim, 0, *party);
    party->counters->poison(0);
    show_status_text(*party, true, "淨化中毒");
    co_await eng::wait(0.1);
    party->heal(heal);
    co_await eng::wait(1.0);
    hand_back();
}

eng::Task HeroSkills::yelim_skill_2(float quiz_factor) {
    const int value = attack_value(quiz_factor, 0.7f);
    const bool critical = roll_critical();
    const int n = hero_skill::yelim_stacks(battle_.score().right_in_series);
    // Spreads the poison rounds over 1.7 seconds: 0.34 apart for 5 rounds. Without any round the
    // division is avoided and a plain second is waited instead.
    const double spacing = n > 0 ? 1.7 / n : 1.0;
    dim_for_skill();
    co_await eng::wait(0.7);
    pay_cost(TargetHero::kYelim, 2, "Atk");
    dash(1.0f);
    co_await eng::wait(0.25);
    Combatant* foe = foe_side();
    play_sound("Yelim/Yelim_Skill_2");
    play_effect(TargetHero::kYelim, 1, *foe);
    foe->take_hit(value, critical);
    co_await eng::wait(0.3);
    dash(kBattleX);
    co_await eng::wait(spacing);
    for (int k = 1; k <= n; ++k) {
        // Life is checked anew for each round, so a fallen enemy gets no more poison. The waits
        // still run, which keeps the length of the sequence the same.
        if (foe->hp() > 0) {
            play_sound("Yelim/Poisoning");
            foe->counters->poison(foe->counters->poison() + 1);
            show_status_text(*foe, false, "中毒");
            foe->play_hit_animation(false);
        }
        co_await eng::wait(k < n ? spacing : 1.0);
    }
    hand_back();
}

eng::Task HeroSkills::yelim_skill_3(float quiz_factor) {
    Combatant* foe = foe_side();
    // Fixed from the poison count at the start, so rounds that change during the animation do not
    // alter the burst.
    const int burst = hero_skill::yelim_burst(quiz_factor, attack, foe->counters->poison());
    dim_for_skill();
    co_await eng::wait(0.7);
    pay_cost(TargetHero::kYelim, 3, "Skill");
    co_await eng::wait(0.25);
    play_sound("Enemy_5/Poison_Explode_A");
    co_await eng::wait(0.15);
    play_effect(TargetHero::kYelim, 2, *foe);
    // Six hits of 1 lead up to the burst and come on top of it. They take 1.4 seconds: five waits
    // of 0.2 and a last one of 0.4.
    for (int k = 1; k <= 6; ++k) {
        foe->take_plain_hit(1);
        co_await eng::wait(k < 6 ? 0.2 : 0.4);
    }
    foe->take_poison(burst);
    play_sound("Enemy_5/Poison_Explode_B");
    co_await eng::wait(0.15);
    // The rounds can be cleared this late because burst already holds its amount.
    foe->counters->poison(0);
    co_await eng::wait(1.0);
    hand_back();
}

}  // namespace jq
