/*
 * Gains mana, then bites, blasts or awakens, with low life tilting the choice. The awakening's
 * speed rounds feed back into choose(): while they last, low life no longer forces it and the draw
 * decides alone. Both skills cost the 3 mana tested there.
 */
#include "game/enemies/E8_FoxFire.h"

#include "game/combat/BattleContext.h"
#include "game/combat/ScreenShake.h"
#include "game/combat/StatusCounters.h"

namespace jq {

E8_FoxFire::Sequence E8_FoxFire::choose(int mp, bool silenced, int hp, int max_hp, int own_speed_up,
                                        const std::function<int(int, int)>& draw) {
    // Strictly below half: 49 of 100 counts as low, 50 does not.
    const bool low = static_cast<float>(hp) < static_cast<float>(max_hp) * 0.5f && own_speed_up <= 0;
    if (mp < 3 || silenced) return Sequence::kNormal;
    const int d = draw(0, 2);
    return (d == 1 || low) ? Sequence::kSkill1 : Sequence::kSkill0;
}

void E8_FoxFire::action() {
    begin_turn();
    play_sequence(choose(mp(), is_silenced(), hp(), max_hp, counters->speed_up(),
                         [this](int a, int b) { return draw_between(a, b); }));
}

eng::Task E8_FoxFire::normal_attack() { co_await melee_attack("Enemy_8/Attack"); }

eng::Task E8_FoxFire::skill_0() {
    const int a = attack_damage(0.5f);
    // Drawn before the wind-up, so the random numbers are taken in a fixed order: the choice
    // first, then the injury.
    const bool injure = draw_between(0, 2) == 0;
    co_await open_skill("狐火噴射", 3, "Skill");
    Combatant* hero = target_hero();
    play_sound("Enemy_8/Enemy_8_Skill1");
    play_effect(0, *hero);
    if (injure) {
        hero->counters->injured(hero->counters->injured() + 3);
        play_effect(2, *hero);
        show_status_text(*hero, false, "重創");
    }
    co_await eng::wait(0.25);
    // Four blows of the same value, with three waits of 0.25 s and a last one of 1.0 s, 1.75 s in
    // all.
    co_await strike_heroes("Enemy_8/Enemy_8_Boom", a, 4, 0.25, 1.0);
    close_skill();
}

eng::Task E8_FoxFire::skill_1() {
    co_await open_skill("爆燃的覺醒", 3, "Atk");
    battle_.shake().shake_critical_hit();
    play_sound("Enemy_8/Enemy_8_Skill2");
    play_effect(1, *this);
    counters->attack_up(counters->attack_up() + 5);
    show_status_text(*this, true, "攻擊上升");
    co_await eng::wait(0.15);
    counters->speed_up(counters->speed_up() + 5);
    show_status_text(*this, true, "速度上升");
    co_await eng::wait(1.0);
    close_skill();
}

}  // namespace jq
