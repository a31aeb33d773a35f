// Nora's skills. The pickpocket hit steals gold (the enemy's level x 1..7, x 7 on a
// critical hit) that is paid with the battle's rewards; the lightning strikes three
// times for both sides' speed shares; the after-image gives 5 speed rounds.
#include <algorithm>
#include <string>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/tween.h"
#include "game/combat/BattleContext.h"
#include "game/combat/Buff_Group.h"
#include "game/enemies/Enemy.h"
#include "game/skills/HeroSkillValues.h"
#include "game/skills/PlayerSkill.h"

namespace jq {

namespace {
constexpr float kBattleX = -1.7f;

// Adds the stolen gold to the rewards of this battle, paid with them on a win.
void pay_extra_coins(BattleContext& battle, int gold) {
    battle.log().line("諾拉偷取金幣=" + std::to_string(gold));
    battle.add_extra_coins(gold);
}
}  // namespace

eng::Task PlayerSkill::_NoraSkill_1(float mag) {
    const int value = AttackValue(mag, 1.5f);
    const bool critical = Draw(0, 100) < Cri;
    const int g = critical ? 7 : Draw(1, 8);
    const int gold = hero_skill::NoraGold(Target()->Lv, critical, g);
    SkillIn();
    co_await eng::wait(0.7);
    PayCost(Hero::kNora, 1, "Atk");
    Dash(1.0f);
    co_await eng::wait(0.25);
    Character* foe = Foe();
    Sound("Nora/Nora_Skill_1");
    PlayEffect(Hero::kNora, 0, *foe);
    foe->DAMAGE(value, critical);
    co_await eng::wait(0.3);
    Dash(kBattleX);
    co_await eng::wait(1.0);
    BuffText(*Party(), true, "<color=#F9FF75>金幣+" + std::to_string(gold) + "</color>");
    pay_extra_coins(battle_, gold);
    co_await eng::wait(0.4);
    HandBack();
}

eng::Task PlayerSkill::_NoraSkill_2(float mag) {
    Character* party = Party();
    Character* foe = Foe();
    const float s1 = hero_skill::NoraSpeedShare(party->SPD, party->Buff->SpdUp() > 0);
    const float s2 = hero_skill::NoraSpeedShare(foe->SPD, foe->Buff->SpdUp() > 0);
    const int value = AttackValue(mag, s1 + s2);
    SkillIn();
    co_await eng::wait(0.7);
    PayCost(Hero::kNora, 2, "Atk");
    co_await eng::wait(0.15);
    engine().tweens().to(party->node(), eng::Tweens::Target::Position, {-2.0f, party->node().position().y},
                         0.15);
    Sound("Nora/Nora_Skill_2");
    PlayEffect(Hero::kNora, 1, *foe);
    bool critical = RollCritical();
    co_await eng::wait(0.35);
    for (int k = 1; k <= 3; ++k) {
        Sound("Nora/Nora_Lightning");
        foe->DAMAGE(value, critical);
        if (k < 3) {
            critical = RollCritical();
            co_await eng::wait(0.35);
        } else {
            engine().tweens().to(party->node(), eng::Tweens::Target::Position,
                                 {kBattleX, party->node().position().y}, 0.15);
            co_await eng::wait(1.0);
        }
    }
    HandBack();
}

eng::Task PlayerSkill::_NoraSkill_3() {
    SkillIn();
    co_await eng::wait(0.7);
    PayCost(Hero::kNora, 3, "Skill");
    co_await eng::wait(0.25);
    Character* party = Party();
    Sound("Nora/Nora_Skill_3");
    PlayEffect(Hero::kNora, 2, *party);
    party->Buff->SpdUp(party->Buff->SpdUp() + 5);
    BuffText(*party, true, "速度上升");
    co_await eng::wait(1.0);
    HandBack();
}

}  // namespace jq
