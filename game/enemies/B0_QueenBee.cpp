/*
 * Plays a boss's turn: action() starts the turn, passes mana, life and her own ailment rounds to
 * the static choose(), and hands the result to play_sequence(). Each skill is a coroutine that
 * fixes its numbers before its first co_await, then spaces hits, counters and texts with waits.
 * The party gauge in battle_ is shared state: skill_1 reads it for damage and then pushes it down.
 */
#include "game/enemies/B0_QueenBee.h"

#include <algorithm>
#include <cmath>

#include "engine/core/engine.h"
#include "engine/core/tween.h"
#include "game/combat/BattleContext.h"
#include "game/combat/StatusCounters.h"

namespace jq {

B0_QueenBee::Sequence B0_QueenBee::choose(int mp, int hp, int max_hp, int own_harm,
                                          const std::function<int(int, int)>& draw) {
    // Both parts are needed: 49 of 100 life with one poison round counts as low, while exactly 50
    // of 100, or no ailment at all, does not.
    const bool low = static_cast<float>(hp) < static_cast<float>(max_hp) * 0.5f && own_harm > 0;
    if (mp < 5) return Sequence::kNormal;
    switch (draw(0, 3)) {
        case 0:
            return Sequence::kSkill0;
        case 1:
            return Sequence::kSkill1;
        default:
            if (low) return Sequence::kSkill2;
            // A draw of 2 without the low condition is split by a second draw between the two
            // attacks, so the jelly is not spent when there is little to heal or nothing to clear.
            return draw(0, 2) == 1 ? Sequence::kSkill1 : Sequence::kSkill0;
    }
}

int B0_QueenBee::guard_hit(float open_hero_commands) const {
    const Combatant* hero = target_hero();
    // The counters hold rounds, not strength: one round already reaches the 0.25 cap, and further
    // rounds only last longer.
    const float u = std::min(0.25f, static_cast<float>(counters->attack_up()));
    const float g = std::min(0.25f, static_cast<float>(hero->counters->defence_up()));
    // The floor applies up to a gauge of 125. With gauge 100, attack 100, one attack-up round and
    // no defence-up, 25 x 1.25 = 31.25 becomes 32.
    const float f = std::max(0.25f, open_hero_commands * 0.002f);
    const float a = f * static_cast<float>(attack);
    return static_cast<int>(std::ceil(a * ((u + 1.0f) - g)));
}

void B0_QueenBee::action() {
    begin_turn();
    const int harm = counters->poison() + counters->silence() + counters->injured();
    play_sequence(choose(mp(), hp(), max_hp, harm, [this](int a, int b) { return draw_between(a, b); }));
}

eng::Task B0_QueenBee::normal_attack() { co_await melee_attack("Queen/Queen_Skill_0"); }

eng::Task B0_QueenBee::skill_0() {
    const int a = attack_damage(1.5f);
    co_await open_skill("莊嚴懲擊", 3, "Skill");
    Combatant* hero = target_hero();
    play_sound("Queen/Queen_Skill_1");
    play_effect(0, *hero);
    hero->counters->silence(hero->counters->silence() + 1);
    hero->take_plain_hit(a);
    co_await eng::wait(0.15);
    show_status_text(*hero, false, "沉默");
    co_await eng::wait(1.5);
    close_skill();
}

eng::Task B0_QueenBee::skill_1() {
    // Read before the first push, so all five hits share one value although the gauge drops during
    // the skill.
    const int a = guard_hit(battle_.party_gauge());
    co_await open_skill("蜂后禁衛軍", 4, "Skill");
    Combatant* hero = target_hero();
    play_sound("Queen/Queen_Skill_2");
    play_effect(1, *hero);
    // One push comes before the loop and one after each of the first four hits, 75 in all,
    // stopping at 0: a gauge of 40 goes 25, 10, 0, 0, 0.
    battle_.party_gauge() = std::max(0.0f, battle_.party_gauge() - 15.0f);
    co_await eng::wait(0.3);
    for (int k = 1; k <= 5; ++k) {
        play_sound("Queen/Queen_Skill_0");
        hero->take_plain_hit(a);
        engine().tweens().to(battle_.party_marker(), eng::Tweens::Target::kPosition,
                             {battle_.party_gauge() - 150.0f, 0.0f}, 0.2);
        // Each hit knocks the hero 0.05 further back, from x -1.75 to -1.95; the tween after the
        // loop returns the node to -1.7.
        engine().tweens().to(hero->node(), eng::Tweens::Target::kPosition,
                             {-1.7f - 0.05f * static_cast<float>(k), hero->node().position().y}, 0.2);
        if (k < 5) {
            battle_.party_gauge() = std::max(0.0f, battle_.party_gauge() - 15.0f);
            co_await eng::wait(0.3);
        } else {
            co_await eng::wait(1.0);
        }
    }
    engine().tweens().to(hero->node(), eng::Tweens::Target::kPosition, {-1.7f, hero->node().position().y},
                         0.2);
    co_await eng::wait(0.8);
    close_skill();
}

eng::Task B0_QueenBee::skill_2() {
    // Rounded up per heal: 1010 life gives 30.3, so 31, and 93 over the three heals.
    const int c = static_cast<int>(std::ceil(static_cast<float>(max_hp) * 0.03f));
    co_await open_skill("蜂王蜜", 4, "Skill");
    play_sound("Queen/Queen_Skill_3");
    play_effect(2, *this);
    counters->silence(0);
    counters->injured(0);
    counters->poison(0);
    show_status_text(*this, true, "淨化");
    co_await eng::wait(0.1);
    for (int k = 0; k < 3; ++k) {
        heal(c);
        co_await eng::wait(0.3);
    }
    co_await eng::wait(1.5);
    set_skill_dim(false);
    co_await eng::wait(0.5);
    end_action();
}

}  // namespace jq
