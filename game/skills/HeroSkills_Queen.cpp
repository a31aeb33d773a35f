// Queen's skills. The majestic strike silences a normal enemy for a round; the royal
// guard stings five times, each sting pushing the enemy back 15 on its gauge (its value
// grows with how full that gauge was at the start); the royal jelly eats one Honey,
// clears the party's silence, injury and poison and heals four times half her VIT.
#include <algorithm>
#include <string>

#include "engine/core/engine.h"
#include "engine/core/tween.h"
#include "game/combat/BattleContext.h"
#include "game/combat/Buff_Group.h"
#include "game/enemies/Enemy.h"
#include "game/save/Save.h"
#include "game/skills/HeroSkillValues.h"
#include "game/skills/PlayerSkill.h"

namespace jq {

namespace {
constexpr float kEnemyRestX = 1.7f;
constexpr float kPush = 15.0f;
}  // namespace

eng::Task PlayerSkill::_QueenSkill_1(float mag) {
    const int value = AttackValue(mag, 1.5f);
    const bool critical = RollCritical();
    SkillIn();
    co_await eng::wait(0.7);
    PayCost(Hero::kQueen, 1, "Skill");
    co_await eng::wait(0.25);
    Character* foe = Foe();
    Sound("Queen/Queen_Skill_1");
    PlayEffect(Hero::kQueen, 0, *foe);
    foe->DAMAGE(value, critical);
    co_await eng::wait(0.15);
    if (!Target()->isBoss) {
        foe->Buff->Silence(foe->Buff->Silence() + 1);
        BuffText(*foe, false, "沉默");
    }
    co_await eng::wait(1.0);
    HandBack();
}

eng::Task PlayerSkill::_QueenSkill_2(float mag) {
    const int value = AttackValue(mag, hero_skill::QueenStingFactor(battle_.foe_gauge()));
    SkillIn();
    co_await eng::wait(0.7);
    PayCost(Hero::kQueen, 2, "Skill");
    co_await eng::wait(0.25);
    Character* foe = Foe();
    eng::Node& figure = foe->node();
    Sound("Queen/Queen_Skill_2");
    PlayEffect(Hero::kQueen, 1, *foe);
    bool critical = RollCritical();
    battle_.foe_gauge() = std::max(0.0f, battle_.foe_gauge() - kPush);
    co_await eng::wait(0.3);
    for (int h = 1; h <= 5; ++h) {
        Sound("Queen/Queen_Skill_0");
        foe->DAMAGE(value, critical);
        engine().tweens().to(battle_.foe_marker(), eng::Tweens::Target::Position,
                             {battle_.foe_gauge() - 150.0f, 0.0f}, 0.2);
        engine().tweens().to(figure, eng::Tweens::Target::Position,
                             {kEnemyRestX + 0.05f * static_cast<float>(h), figure.position().y}, 0.2);
        if (h < 5) {
            critical = RollCritical();
            battle_.foe_gauge() = std::max(0.0f, battle_.foe_gauge() - kPush);
            co_await eng::wait(0.3);
        } else {
            co_await eng::wait(1.0);
        }
    }
    engine().tweens().to(figure, eng::Tweens::Target::Position, {kEnemyRestX, figure.position().y}, 0.2);
    co_await eng::wait(0.8);
    HandBack();
}

eng::Task PlayerSkill::_QueenSkill_3() {
    Character* party = Party();
    // The menu offers this skill only with Honey in the bag; a count is never taken
    // below 0 even if it is started without one.
    if (battle_.save().item(to_int(Item::kHoney)) > 0) battle_.add_item(to_int(Item::kHoney), -1);
    const int heal = hero_skill::QueenHoneyHeal(party->PHYSICAL);
    SkillIn();
    co_await eng::wait(0.7);
    PayCost(Hero::kQueen, 3, "Skill");
    co_await eng::wait(0.25);
    Sound("Queen/Queen_Skill_3");
    PlayEffect(Hero::kQueen, 2, *party);
    party->Buff->Silence(0);
    party->Buff->Injured(0);
    party->Buff->Posion(0);
    co_await eng::wait(0.1);
    BuffText(*party, true, "淨化");
    for (int k = 1; k <= 4; ++k) {
        party->CURE_HIT(heal);
        co_await eng::wait(0.35);
    }
    co_await eng::wait(1.4);
    HandBack();
}

}  // namespace jq
