// NineTail's skills. The crimson backlash strikes three times harder the more life the
// enemy has left; the blizzard strikes five times harder the more questions were right
// in this battle; soul taking fells a normal enemy outright (9999) on a draw below
// CS x 0.5 + 9, else it hits for 1. Her passive "心碎" leaves an injury round after each.
#include <algorithm>
#include <string>

#include "engine/core/engine.h"
#include "game/combat/BattleContext.h"
#include "game/combat/Buff_Group.h"
#include "game/enemies/Enemy.h"
#include "game/quiz/Scoreboard.h"
#include "game/skills/HeroSkillValues.h"
#include "game/skills/PlayerSkill.h"

namespace jq {

namespace {
constexpr int kSoulTaken = 9999;
}

eng::Task PlayerSkill::_TamamoSkill_1(float mag) {
    Character* foe = Foe();
    const int value = AttackValue(mag, hero_skill::TamamoLotusFactor(foe->HP(), foe->MAXHP));
    SkillIn();
    co_await eng::wait(0.7);
    PayCost(Hero::kNineTail, 1, "Skill");
    co_await eng::wait(0.25);
    Sound("Tamamo/Tamamo_Skill_1");
    PlayEffect(Hero::kNineTail, 0, *foe);
    for (int k = 0; k < 3; ++k) {
        const bool critical = RollCritical();
        Sound("Tamamo/Tamamo_Boom");
        foe->DAMAGE(value, critical);
        co_await eng::wait(0.5);
    }
    HeartBreak();
    co_await eng::wait(1.0);
    HandBack();
}

eng::Task PlayerSkill::_TamamoSkill_2(float mag) {
    const int value = AttackValue(mag, hero_skill::TamamoBlizzardFactor(battle_.score().Correct_Score));
    SkillIn();
    co_await eng::wait(0.7);
    PayCost(Hero::kNineTail, 2, "Skill");
    co_await eng::wait(0.25);
    Character* foe = Foe();
    Sound("Tamamo/Tamamo_Skill_2");
    PlayEffect(Hero::kNineTail, 1, *foe);
    bool critical = RollCritical();
    co_await eng::wait(0.6);
    for (int k = 1; k <= 5; ++k) {
        Sound("Tamamo/Tamamo_Skill_Ice");
        foe->DAMAGE(value, critical);
        if (k < 5) {
            critical = RollCritical();
            co_await eng::wait(0.6);
        } else {
            co_await eng::wait(0.15);
        }
    }
    HeartBreak();
    co_await eng::wait(1.0);
    HandBack();
}

eng::Task PlayerSkill::_TamamoSkill_3() {
    // The number is drawn for bosses too, though they never lose their soul.
    const int draw = Draw(0, 100);
    const bool taken = hero_skill::TamamoSoulTaken(draw, battle_.score().Correct_Score, Target()->isBoss);
    SkillIn();
    co_await eng::wait(0.7);
    PayCost(Hero::kNineTail, 3, "Skill");
    co_await eng::wait(0.25);
    Character* foe = Foe();
    Sound("Tamamo/Tamamo_Skill_3");
    PlayEffect(Hero::kNineTail, 2, *foe);
    co_await eng::wait(2.4);
    Sound(taken ? "Tamamo/Tamamo_Skill_Die" : "Tamamo/Tamamo_Skill_Fail");
    foe->DAMAGE(taken ? kSoulTaken : 1, false);
    co_await eng::wait(0.15);
    HeartBreak();
    co_await eng::wait(1.0);
    HandBack();
}

}  // namespace jq
