/*
 * Takes a turn by gaining mana, letting choose() pick from the state after that gain, and starting
 * a sequence that ends the turn itself.
 */
#include "game/enemies/E13_Mermaid.h"

#include "game/combat/StatusCounters.h"

namespace jq {

E13_Mermaid::Sequence E13_Mermaid::choose(int mp, bool silenced, int own_speed_up,
                                          const std::function<int(int, int)>& draw) {
    if (mp < 3 || silenced) return Sequence::kNormal;
    // The draw is made even when speed rounds already force kSkill0, so a turn with the mana and
    // no silence uses one random number here either way.
    const int d = draw(0, 2);
    return (own_speed_up > 0 || d == 1) ? Sequence::kSkill0 : Sequence::kSkill1;
}

void E13_Mermaid::action() {
    begin_turn();
    play_sequence(choose(mp(), is_silenced(), counters->speed_up(),
                         [this](int a, int b) { return draw_between(a, b); }));
}

eng::Task E13_Mermaid::normal_attack() { co_await ranged_attack(1.0); }

eng::Task E13_Mermaid::skill_0() {
    // Fixed before the wind-up, so attack-up or defence-up rounds that change during open_skill()
    // do not alter this hit.
    const int a = attack_damage(1.5f);
    co_await open_skill("巫術：水", 3, "Skill");
    Combatant* hero = target_hero();
    play_sound("Jieun/Jieun_Skill_3");
    play_effect(1, *hero);
    hero->take_plain_hit(a);
    if (hero->counters->speed_up() > 0) {
        co_await eng::wait(0.15);
        hero->counters->speed_up(0);
        show_status_text(*hero, false, "速度下降");
    }
    co_await eng::wait(1.3);
    close_skill();
}

eng::Task E13_Mermaid::skill_1() {
    co_await open_skill("衝浪", 3, "Skill");
    play_sound("Enemy_13/Enemy_13_Skill2");
    play_effect(2, *this);
    counters->speed_up(counters->speed_up() + 5);
    show_status_text(*this, true, "速度上升");
    co_await eng::wait(1.3);
    close_skill();
}

}  // namespace jq
