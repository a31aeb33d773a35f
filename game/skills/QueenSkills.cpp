// Queen's skills. The majestic strike silences a normal enemy for a round; the royal
// guard stings five times, each sting pushing the enemy back 15 on its gauge (its value
// grows with how full that gauge was at the start); the royal jelly eats one Honey,
// clears the party's silence, injury and poison and heals four times half her VIT.
#include <algorithm>
#include <string>

#include "engine/core/engine.h"
#include "engine/core/tween.h"
#include "game/combat/BattleContext.h"
#include "game/combat/StatusCounters.h"
#include "game/enemies/Enemy.h"
#include "game/save/Save.h"
#include "game/skills/HeroSkillValues.h"
#include "game/skills/HeroSkills.h"

namespace jq {

namespace {
constexpr float kEnemyRestX = 1.7f;
constexpr float kPush = 15.0f;
}  // namespace

eng::Task HeroSkills::queen_skill_1(float quiz_factor) {
    const int value = attack_value(quiz_factor, 1.5f);
    const bool critical = roll_critical();
    dim_for_skill();
    co_await eng::wait(0.7);
    pay_cost(TargetHero::kQueen, 1, "Skill");
    co_await eng::wait(0.25);
    Combatant* foe = foe_side();
    play_sound("Queen/Queen_Skill_1");
    play_effect(TargetHero::kQueen, 0, *foe);
    foe->take_hit(value, critical);
    co_await eng::wait(0.15);
    if (!target()->is_boss) {
        foe->counters->silence(foe->counters->silence() + 1);
        show_status_text(*foe, false, "沉默");
    }
    co_await eng::wait(1.0);
    hand_back();
}

eng::Task HeroSkills::queen_skill_2(float quiz_factor) {
    const int value = attack_value(quiz_factor, hero_skill::queen_sting_factor(battle_.foe_gauge()));
    dim_for_skill();
    co_await eng::wait(0.7);
    pay_cost(TargetHero::kQueen, 2, "Skill");
    co_await eng::wait(0.25);
    Combatant* foe = foe_side();
    eng::Node& figure = foe->node();
    play_sound("Queen/Queen_Skill_2");
    play_effect(TargetHero::kQueen, 1, *foe);
    bool critical = roll_critical();
    battle_.foe_gauge() = std::max(0.0f, battle_.foe_gauge() - kPush);
    co_await eng::wait(0.3);
    for (int h = 1; h <= 5; ++h) {
        play_sound("Queen/Queen_Skill_0");
        foe->take_hit(value, critical);
        engine().tweens().to(battle_.foe_marker(), eng::Tweens::Target::kPosition,
                             {battle_.foe_gauge() - 150.0f, 0.0f}, 0.2);
        engine().tweens().to(figure, eng::Tweens::Target::kPosition,
                             {kEnemyRestX + 0.05f * static_cast<float>(h), figure.position().y}, 0.2);
        if (h < 5) {
            critical = roll_critical();
            battle_.foe_gauge() = std::max(0.0f, battle_.foe_gauge() - kPush);
            co_await eng::wait(0.3);
        } else {
            co_await eng::wait(1.0);
        }
    }
    engine().tweens().to(figure, eng::Tweens::Target::kPosition, {kEnemyRestX, figure.position().y}, 0.2);
    co_await eng::wait(0.8);
    hand_back();
}

eng::Task HeroSkills::queen_skill_3() {
    Combatant* party = party_side();
    // The menu offers this skill only with Honey in the bag; a count is never taken
    // below 0 even if it is started without one.
    if (battle_.save().item(to_int(Item::kHoney)) > 0) battle_.add_item(to_int(Item::kHoney), -1);
    const int heal = hero_skill::queen_honey_heal(party->vitality);
    dim_for_skill();
    co_await eng::wait(0.7);
    pay_cost(TargetHero::kQueen, 3, "Skill");
    co_await eng::wait(0.25);
    play_sound("Queen/Queen_Skill_3");
    play_effect(TargetHero::kQueen, 2, *party);
    party->counters->silence(0);
    party->counters->injured(0);
    party->counters->poison(0);
    co_await eng::wait(0.1);
    show_status_text(*party, true, "淨化");
    for (int k = 1; k <= 4; ++k) {
        party->heal(heal);
        co_await eng::wait(0.35);
    }
    co_await eng::wait(1.4);
    hand_back();
}

}  // namespace jq
