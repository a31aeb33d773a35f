// NineTail's skills. The crimson backlash strikes three times harder the more life the
// enemy has left; the blizzard strikes five times harder the more questions were right
// in this battle; soul taking fells a normal enemy outright (9999) on a draw below
// CS x 0.5 + 9, else it hits for 1. Her passive "心碎" leaves an injury round after each.
#include <algorithm>
#include <string>

#include "engine/core/engine.h"
#include "game/combat/BattleContext.h"
#include "game/combat/StatusCounters.h"
#include "game/enemies/Enemy.h"
#include "game/quiz/Scoreboard.h"
#include "game/skills/HeroSkillValues.h"
#include "game/skills/HeroSkills.h"

namespace jq {

namespace {
constexpr int kSoulTaken = 9999;
}

eng::Task HeroSkills::tamamo_skill_1(float quiz_factor) {
    Combatant* foe = foe_side();
    const int value = attack_value(quiz_factor, hero_skill::tamamo_lotus_factor(foe->hp(), foe->max_hp));
    dim_for_skill();
    co_await eng::wait(0.7);
    pay_cost(TargetHero::kNineTail, 1, "Skill");
    co_await eng::wait(0.25);
    play_sound("Tamamo/Tamamo_Skill_1");
    play_effect(TargetHero::kNineTail, 0, *foe);
    for (int k = 0; k < 3; ++k) {
        const bool critical = roll_critical();
        play_sound("Tamamo/Tamamo_Boom");
        foe->take_hit(value, critical);
        co_await eng::wait(0.5);
    }
    inflict_heartbreak();
    co_await eng::wait(1.0);
    hand_back();
}

eng::Task HeroSkills::tamamo_skill_2(float quiz_factor) {
    const int value =
        attack_value(quiz_factor, hero_skill::tamamo_blizzard_factor(battle_.score().right_in_battle));
    dim_for_skill();
    co_await eng::wait(0.7);
    pay_cost(TargetHero::kNineTail, 2, "Skill");
    co_await eng::wait(0.25);
    Combatant* foe = foe_side();
    play_sound("Tamamo/Tamamo_Skill_2");
    play_effect(TargetHero::kNineTail, 1, *foe);
    bool critical = roll_critical();
    co_await eng::wait(0.6);
    for (int k = 1; k <= 5; ++k) {
        play_sound("Tamamo/Tamamo_Skill_Ice");
        foe->take_hit(value, critical);
        if (k < 5) {
            critical = roll_critical();
            co_await eng::wait(0.6);
        } else {
            co_await eng::wait(0.15);
        }
    }
    inflict_heartbreak();
    co_await eng::wait(1.0);
    hand_back();
}

eng::Task HeroSkills::tamamo_skill_3() {
    // The number is drawn for bosses too, though they never lose their soul.
    const int draw = draw_between(0, 100);
    const bool taken =
        hero_skill::tamamo_soul_taken(draw, battle_.score().right_in_battle, target()->is_boss);
    dim_for_skill();
    co_await eng::wait(0.7);
    pay_cost(TargetHero::kNineTail, 3, "Skill");
    co_await eng::wait(0.25);
    Combatant* foe = foe_side();
    play_sound("Tamamo/Tamamo_Skill_3");
    play_effect(TargetHero::kNineTail, 2, *foe);
    co_await eng::wait(2.4);
    play_sound(taken ? "Tamamo/Tamamo_Skill_Die" : "Tamamo/Tamamo_Skill_Fail");
    foe->take_hit(taken ? kSoulTaken : 1, false);
    co_await eng::wait(0.15);
    inflict_heartbreak();
    co_await eng::wait(1.0);
    hand_back();
}

}  // namespace jq
