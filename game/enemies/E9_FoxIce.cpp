/*
 * Borrows the fire fox's decision and supplies its own two skills. Since the result is only a
 * sequence number, kSkill0 must stay the blast and kSkill1 the awakening in both classes. A change
 * to that rule changes both foxes.
 */
#include "game/enemies/E9_FoxIce.h"

#include "game/combat/BattleContext.h"
#include "game/combat/ScreenShake.h"
#include "game/combat/StatusCounters.h"
#include "game/enemies/E8_FoxFire.h"

namespace jq {

E9_FoxIce::Sequence E9_FoxIce::choose(int mp, bool silenced, int hp, int max_hp, int own_speed_up,
                                      const std::function<int(int, int)>& draw) {
    // Both classes inherit Sequence from Enemy, so the cast leaves the value as it is.
    return static_cast<Sequence>(E8_FoxFire::choose(mp, silenced, hp, max_hp, own_speed_up, draw));
}

void E9_FoxIce::action() {
    begin_turn();
    play_sequence(choose(mp(), is_silenced(), hp(), max_hp, counters->speed_up(),
                         [this](int a, int b) { return draw_between(a, b); }));
}

eng::Task E9_FoxIce::normal_attack() { co_await melee_attack("Enemy_8/Attack"); }

eng::Task E9_FoxIce::skill_0() {
    const int a = attack_damage(0.65f);
    const bool silence = draw_between(0, 2) == 0;
    co_await open_skill("霜雷呼喚", 3, "Skill");
    Combatant* hero = target_hero();
    if (silence) {
        hero->counters->silence(hero->counters->silence() + 3);
        play_effect(2, *hero);
        show_status_text(*hero, false, "沉默");
    }
    play_sound("Enemy_9/Enemy_9_Skill1");
    play_effect(0, *hero);
    co_await eng::wait(0.25);
    // 30 attack without buffs gives 19.5, so three blows of 20; a silence drawn above is already
    // set when the first lands.
    co_await strike_heroes("Enemy_9/Enemy_9_Freeze", a, 3, 0.25, 1.5);
    close_skill();
}

eng::Task E9_FoxIce::skill_1() {
    co_await open_skill("霜凍的野性", 3, "Atk");
    battle_.shake().shake_critical_hit();
    play_sound("Enemy_9/Enemy_9_Skill2");
    play_effect(1, *this);
    // attack_damage() takes only attack-up from its owner's counters, so unlike the fire fox's
    // awakening this does not raise its own hits.
    counters->defence_up(counters->defence_up() + 5);
    show_status_text(*this, true, "防禦上升");
    co_await eng::wait(0.15);
    counters->speed_up(counters->speed_up() + 5);
    show_status_text(*this, true, "速度上升");
    co_await eng::wait(1.0);
    close_skill();
}

}  // namespace jq
