// Yelim's poisons. The antidote heals 7 per poison round on the party and clears them;
// the poison mist hits for 0.7 and lays 0, 1, 3 or 5 poison rounds for 0..3 right
// answers; the poison burst turns the enemy's poison rounds into one poison hit.
#include <algorithm>
#include <string>

#include "engine/core/engine.h"
#include "game/combat/BattleContext.h"
#include "game/combat/Buff_Group.h"
#include "game/combat/Character.h"
#include "game/quiz/Scoreboard.h"
#include "game/skills/HeroSkillValues.h"
#include "game/skills/PlayerSkill.h"

namespace jq {

namespace {
constexpr float kBattleX = -1.7f;
}

eng::Task PlayerSkill::_YelimSkill_1() {
    Character* party = Party();
    // Read before the counter is cleared below; taken afterwards, the heal would always be 1.
    // Three poison rounds give 21, and none still gives 1.
    const int heal = std::max(1, 7 * party->Buff->Posion());
    SkillIn();
    co_await eng::wait(0.7);
    PayCost(Hero::kYelim, 1, "Skill");
    co_await eng::wait(0.25);
    Sound("Yelim/Yelim_Skill_1");
    PlayEffect(Hero::kYelim, 0, *party);
    party->Buff->Posion(0);
    BuffText(*party, true, "淨化中毒");
    co_await eng::wait(0.1);
    party->CURE_HIT(heal);
    co_await eng::wait(1.0);
    HandBack();
}

eng::Task PlayerSkill::_YelimSkill_2(float mag) {
    const int value = AttackValue(mag, 0.7f);
    const bool critical = RollCritical();
    const int n = hero_skill::YelimStacks(battle_.score().Round_Correct);
    // The rounds share 1.7 seconds, so 5 of them land 0.34 s apart. With n at 0 the division is
    // skipped and a plain 1 second wait stands in.
    const double spacing = n > 0 ? 1.7 / n : 1.0;
    SkillIn();
    co_await eng::wait(0.7);
    PayCost(Hero::kYelim, 2, "Atk");
    Dash(1.0f);
    co_await eng::wait(0.25);
    Character* foe = Foe();
    Sound("Yelim/Yelim_Skill_2");
    PlayEffect(Hero::kYelim, 1, *foe);
    foe->DAMAGE(value, critical);
    co_await eng::wait(0.3);
    Dash(kBattleX);
    co_await eng::wait(spacing);
    for (int k = 1; k <= n; ++k) {
        // Life is checked again for each round, so an enemy felled by the hit gets no poison,
        // while the waits still run their full length.
        if (foe->HP() > 0) {
            Sound("Yelim/Poisoning");
            foe->Buff->Posion(foe->Buff->Posion() + 1);
            BuffText(*foe, false, "中毒");
            foe->HitAnim(false);
        }
        co_await eng::wait(k < n ? spacing : 1.0);
    }
    HandBack();
}

eng::Task PlayerSkill::_YelimSkill_3(float mag) {
    Character* foe = Foe();
    // Fixed from the poison rounds present at the start. It takes Atk directly instead of going
    // through AttackValue, and no critical is rolled for this skill.
    const int burst = hero_skill::YelimBurst(mag, Atk, foe->Buff->Posion());
    SkillIn();
    co_await eng::wait(0.7);
    PayCost(Hero::kYelim, 3, "Skill");
    co_await eng::wait(0.25);
    Sound("Enemy_5/Poison_Explode_A");
    co_await eng::wait(0.15);
    PlayEffect(Hero::kYelim, 2, *foe);
    // Six hits of 1 lead up to the burst, taking 5 x 0.2 + 0.4 = 1.4 seconds.
    for (int k = 1; k <= 6; ++k) {
        foe->DAMAGE_HIT(1);
        co_await eng::wait(k < 6 ? 0.2 : 0.4);
    }
    foe->POISON_HIT(burst);
    Sound("Enemy_5/Poison_Explode_B");
    co_await eng::wait(0.15);
    // Clearing the rounds here cannot change the burst, whose amount was computed before the first
    // wait.
    foe->Buff->Posion(0);
    co_await eng::wait(1.0);
    HandBack();
}

}  // namespace jq
