// Jieun's elements. Fire is critical more often (always while the tutorial runs), thunder
// may silence a normal enemy, water may wash away the enemy's speed-up. Her passive
// "專注" doubles each of these extra chances when all three questions were right. Each
// element reports its daily mission (10, 11, 12) when it hands the turn back.
#include <algorithm>
#include <string>

#include "engine/core/engine.h"
#include "game/combat/BattleContext.h"
#include "game/combat/StatusCounters.h"
#include "game/enemies/Enemy.h"
#include "game/quiz/Scoreboard.h"
#include "game/save/Save.h"
#include "game/skills/HeroSkills.h"

namespace jq {

namespace {
// The count has to be exactly 3; any other value leaves the passive without effect. All three
// skills below ask this before they set their chance.
bool focused(BattleContext& battle) { return battle.score().right_in_series == 3; }
}  // namespace

// The value and the critical result are fixed before the first wait, so nothing that changes
// during the darkening can alter the hit.
eng::Task HeroSkills::jieun_skill_1(float quiz_factor) {
    const int value = attack_value(quiz_factor, 1.8f);
    // While the tutorial is unfinished this stays true and no number is drawn at all.
    bool critical = true;
    if (battle_.save().tutorial_done()) {
        const int extra = (has_passive(TargetHero::kJieun) && focused(battle_)) ? 30 : 15;
        // With a critical_rate of 10, draws 0 to 24 are critical, or 0 to 39 with the passive and
        // three right answers.
        critical = draw_between(0, 100) < critical_rate + extra;
    }
    dim_for_skill();
    co_await eng::wait(0.7);
    pay_cost(TargetHero::kJieun, 1, "Skill");
    co_await eng::wait(0.25);
    Combatant* foe = foe_side();
    play_sound("Jieun/Jieun_Skill_1");
    play_effect(TargetHero::kJieun, 0, *foe);
    foe->take_hit(value, critical);
    co_await eng::wait(1.0);
    report_mission(DailyMission::kJieunFire);
    hand_back();
}

eng::Task HeroSkills::jieun_skill_2(float quiz_factor) {
    const int value = attack_value(quiz_factor, 1.9f);
    const bool critical = roll_critical();
    dim_for_skill();
    co_await eng::wait(0.7);
    pay_cost(TargetHero::kJieun, 2, "Skill");
    co_await eng::wait(0.25);
    Combatant* foe = foe_side();
    play_sound("Jieun/Jieun_Skill_2");
    play_effect(TargetHero::kJieun, 1, *foe);
    foe->take_hit(value, critical);
    co_await eng::wait(0.1);
    // Bosses are ruled out before the draw, so against them no random number is used up.
    if (!target()->is_boss) {
        const int chance = (has_passive(TargetHero::kJieun) && focused(battle_)) ? 66 : 33;
        if (draw_between(0, 100) < chance) {
            // Adds to the rounds already running: 2 rounds of silence become 3.
            foe->counters->silence(foe->counters->silence() + 1);
            show_status_text(*foe, false, "沉默");
        }
    }
    co_await eng::wait(1.0);
    report_mission(DailyMission::kJieunThunder);
    hand_back();
}

eng::Task HeroSkills::jieun_skill_3(float quiz_factor) {
    const int value = attack_value(quiz_factor, 2.0f);
    const bool critical = roll_critical();
    dim_for_skill();
    co_await eng::wait(0.7);
    pay_cost(TargetHero::kJieun, 3, "Skill");
    play_sound("Jieun/Jieun_Skill_3");
    co_await eng::wait(0.25);
    Combatant* foe = foe_side();
    play_effect(TargetHero::kJieun, 2, *foe);
    foe->take_hit(value, critical);
    co_await eng::wait(0.1);
    const int chance = (has_passive(TargetHero::kJieun) && focused(battle_)) ? 100 : 50;
    // The draw stands first in the condition, so a number is used up even when the enemy has no
    // speed-up. At chance 100 each draw from 0 to 99 passes.
    if (draw_between(0, 100) < chance && foe->counters->speed_up() > 0) {
        // Removes all remaining speed-up rounds at once, not just one, and the text appears only
        // when there was something to remove.
        foe->counters->speed_up(0);
        show_status_text(*foe, false, "速度下降");
    }
    co_await eng::wait(1.0);
    report_mission(DailyMission::kJieunWater);
    hand_back();
}

}  // namespace jq
