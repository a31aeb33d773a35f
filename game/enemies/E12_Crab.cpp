/*
 * Plays an enemy's turn: action() starts the turn and lets choose() weigh mana, silence, life,
 * defence rounds and one draw before play_sequence() runs the result. The hard shell raises the
 * counter that choose() tests, so it is not repeated while its rounds last.
 */
#include "game/enemies/E12_Crab.h"

#include <cmath>

#include "game/combat/StatusCounters.h"

namespace jq {

E12_Crab::Sequence E12_Crab::choose(int mp, bool silenced, int hp, int max_hp, int own_defence_up,
                                    const std::function<int(int, int)>& draw) {
    const bool low = static_cast<float>(hp) < static_cast<float>(max_hp) * 0.7f && own_defence_up <= 0;
    if (mp < 3 || silenced) return Sequence::kNormal;
    // Being low only makes the shell possible: on any draw but 0 the foam is used. The draw comes
    // first in the test, so it is made even when low is false.
    return (draw(0, 2) == 0 && low) ? Sequence::kSkill1 : Sequence::kSkill0;
}

int E12_Crab::foam_extra(int hero_hp) {
    return static_cast<int>(std::ceil(static_cast<float>(hero_hp) * 0.1f));
}

void E12_Crab::action() {
    begin_turn();
    play_sequence(choose(mp(), is_silenced(), hp(), max_hp, counters->defence_up(),
                         [this](int a, int b) { return draw_between(a, b); }));
}

eng::Task E12_Crab::normal_attack() { co_await melee_attack("Enemy_12/Attack"); }

eng::Task E12_Crab::skill_0() {
    Combatant* hero = target_hero();
    const int a = attack_damage(1.0f);
    // Taken from the hero's life before the skill opens: 45 life adds 5 to the normal hit, and
    // both land as one.
    const int b = foam_extra(hero->hp());
    co_await open_skill("泡沫化", 3, "Skill");
    play_sound("Enemy_12/Enemy_12_Skill1");
    play_effect(0, *hero);
    hero->take_plain_hit(a + b);
    co_await eng::wait(1.3);
    close_skill();
}

eng::Task E12_Crab::skill_1() {
    co_await open_skill("堅硬甲殼", 3, "Skill");
    play_sound("Enemy_12/Enemy_12_Skill2");
    play_effect(1, *this);
    counters->defence_up(counters->defence_up() + 5);
    show_status_text(*this, true, "防禦上升");
    co_await eng::wait(0.15);
    // Injury is set to 0 whatever its count, while defence above is added to the rounds left.
    counters->injured(0);
    show_status_text(*this, true, "淨化重創");
    co_await eng::wait(1.3);
    close_skill();
}

}  // namespace jq
