// Jieun's elements. Fire is critical more often (always while the tutorial runs), thunder
// may silence a normal enemy, water may wash away the enemy's speed-up. Her passive
// "專注" doubles each of these extra chances when all three questions were right. Each
// element reports its daily mission (10, 11, 12) when it hands the turn back.
#include <algorithm>
#include <string>

#include "engine/core/engine.h"
#include "game/combat/BattleContext.h"
#include "game/combat/Buff_Group.h"
#include "game/enemies/Enemy.h"
#include "game/quiz/Scoreboard.h"
#include "game/save/Save.h"
#include "game/skills/PlayerSkill.h"

namespace jq {

namespace {
bool focused(BattleContext& battle) { return battle.score().Round_Correct == 3; }
}  // namespace

eng::Task PlayerSkill::_JieunSkill_1(float mag) {
    const int value = AttackValue(mag, 1.8f);
    bool critical = true;
    if (battle_.save().tutorial_done()) {
        const int extra = (Passive(Hero::kJieun) && focused(battle_)) ? 30 : 15;
        critical = Draw(0, 100) < Cri + extra;
    }
    SkillIn();
    co_await eng::wait(0.7);
    PayCost(Hero::kJieun, 1, "Skill");
    co_await eng::wait(0.25);
    Character* foe = Foe();
    Sound("Jieun/Jieun_Skill_1");
    PlayEffect(Hero::kJieun, 0, *foe);
    foe->DAMAGE(value, critical);
    co_await eng::wait(1.0);
    ReportMission(DailyMission::kJieunFire);
    HandBack();
}

eng::Task PlayerSkill::_JieunSkill_2(float mag) {
    const int value = AttackValue(mag, 1.9f);
    const bool critical = RollCritical();
    SkillIn();
    co_await eng::wait(0.7);
    PayCost(Hero::kJieun, 2, "Skill");
    co_await eng::wait(0.25);
    Character* foe = Foe();
    Sound("Jieun/Jieun_Skill_2");
    PlayEffect(Hero::kJieun, 1, *foe);
    foe->DAMAGE(value, critical);
    co_await eng::wait(0.1);
    if (!Target()->isBoss) {
        const int chance = (Passive(Hero::kJieun) && focused(battle_)) ? 66 : 33;
        if (Draw(0, 100) < chance) {
            foe->Buff->Silence(foe->Buff->Silence() + 1);
            BuffText(*foe, false, "沉默");
        }
    }
    co_await eng::wait(1.0);
    ReportMission(DailyMission::kJieunThunder);
    HandBack();
}

eng::Task PlayerSkill::_JieunSkill_3(float mag) {
    const int value = AttackValue(mag, 2.0f);
    const bool critical = RollCritical();
    SkillIn();
    co_await eng::wait(0.7);
    PayCost(Hero::kJieun, 3, "Skill");
    Sound("Jieun/Jieun_Skill_3");
    co_await eng::wait(0.25);
    Character* foe = Foe();
    PlayEffect(Hero::kJieun, 2, *foe);
    foe->DAMAGE(value, critical);
    co_await eng::wait(0.1);
    const int chance = (Passive(Hero::kJieun) && focused(battle_)) ? 100 : 50;
    if (Draw(0, 100) < chance && foe->Buff->SpdUp() > 0) {
        foe->Buff->SpdUp(0);
        BuffText(*foe, false, "速度下降");
    }
    co_await eng::wait(1.0);
    ReportMission(DailyMission::kJieunWater);
    HandBack();
}

}  // namespace jq
