// Jaeyeol's skills. The savage swing pays a fifth of the party's life and hits twice as
// hard once the party is in the danger zone; with his passive "碎盾猛擊" it breaks an
// enemy's defence-up, always critically (its value was already cut by that defence).
// Emergency dressing removes injury rounds and heals; chain mail gives 5 defence rounds.
#include <algorithm>
#include <string>

#include "engine/core/engine.h"
#include "engine/core/tween.h"
#include "game/combat/BattleContext.h"
#include "game/combat/Buff_Group.h"
#include "game/enemies/Enemy.h"
#include "game/quiz/Scoreboard.h"
#include "game/skills/HeroSkillValues.h"
#include "game/skills/PlayerSkill.h"

namespace jq {

namespace {
constexpr float kBattleX = -1.7f;
constexpr float kEnemyRestX = 1.7f;
}  // namespace

eng::Task PlayerSkill::_JaeyeolSkill_1(float mag) {
    Character* party = Party();
    Character* foe = Foe();
    // The cost is shown only on the life bar.
    party->HP(hero_skill::JaeyeolLifeAfterCost(party->HP()));
    int value = AttackValue(mag, 1.5f);
    if (party->HP() <= party->REDHP()) value *= 2;
    bool critical = RollCritical();
    const bool shield_break = Passive(Hero::kJaeyeol) && foe->Buff->DefUp() > 0;
    if (shield_break) critical = true;
    SkillIn();
    co_await eng::wait(0.7);
    PayCost(Hero::kJaeyeol, 1, "Skill");
    Dash(1.0f);
    co_await eng::wait(0.25);
    Sound("Jaeyeol/Jaeyeol_Skill_1");
    PlayEffect(Hero::kJaeyeol, 0, *foe);
    foe->DAMAGE(value, critical);
    if (shield_break) {
        foe->Buff->DefUp(0);
        BuffText(*foe, false, "防禦下降");
    }
    co_await eng::wait(0.3);
    Dash(kBattleX);
    co_await eng::wait(0.5);
    engine().tweens().to(foe->node(), eng::Tweens::Target::Position, {kEnemyRestX, foe->node().position().y},
                         0.2);
    co_await eng::wait(1.0);
    HandBack();
}

eng::Task PlayerSkill::_JaeyeolSkill_2() {
    const int cs = battle_.score().Correct_Score;
    const int relief = std::max(1, cs);
    const int heal = std::max(1, 2 * cs);
    SkillIn();
    co_await eng::wait(0.7);
    PayCost(Hero::kJaeyeol, 2, "Skill");
    co_await eng::wait(0.25);
    Character* party = Party();
    Sound("Jaeyeol/Jaeyeol_Skill_2");
    PlayEffect(Hero::kJaeyeol, 1, *party);
    party->Buff->Injured(party->Buff->Injured() - relief);
    BuffText(*party, true, "淨化重創");
    co_await eng::wait(0.1);
    party->CURE_HIT(heal);
    co_await eng::wait(1.0);
    HandBack();
}

eng::Task PlayerSkill::_JaeyeolSkill_3() {
    SkillIn();
    co_await eng::wait(0.7);
    PayCost(Hero::kJaeyeol, 3, "Skill");
    co_await eng::wait(0.25);
    Character* party = Party();
    Sound("Jaeyeol/Jaeyeol_Skill_3");
    PlayEffect(Hero::kJaeyeol, 2, *party);
    party->Buff->DefUp(party->Buff->DefUp() + 5);
    BuffText(*party, true, "防禦上升");
    co_await eng::wait(1.0);
    HandBack();
}

}  // namespace jq
