/*
 * Gains mana, then plays a melee attack or one of two skills of equal cost, chosen by an even
 * draw. The second skill makes a further draw for the status it leaves on the heroes. It ends
 * through close_skill() like the first, although it writes out its opening itself.
 */
#include "game/enemies/E7_Elves.h"

#include "engine/core/sequence.h"
#include "game/combat/StatusCounters.h"

namespace jq {

E7_Elves::Sequence E7_Elves::choose(int mp, bool silenced, const std::function<int(int, int)>& draw) {
    // Returning before the draw leaves the random sequence untouched on turns that can only
    // attack.
    if (mp < 2 || silenced) return Sequence::kNormal;
    return draw(0, 2) == 1 ? Sequence::kSkill1 : Sequence::kSkill0;
}

void E7_Elves::action() {
    begin_turn();
    play_sequence(choose(mp(), is_silenced(), [this](int a, int b) { return draw_between(a, b); }));
}

eng::Task E7_Elves::normal_attack() { co_await melee_attack("Enemy_7/Attack"); }

eng::Task E7_Elves::skill_0() {
    const int a = attack_damage(1.6f);
    co_await open_skill("炸裂魔術", 2, "Atk");
    Combatant* hero = target_hero();
    play_sound("Enemy_7/Enemy_7_Skill1");
    play_effect(0, *hero);
    hero->take_plain_hit(a);
    co_await eng::wait(1.0);
    close_skill();
}

eng::Task E7_Elves::skill_1() {
    // The frame is written out here: the flight sound starts together with the state.
    log("幻想曲");
    // Gives 0, 1 or 2; the default branch below takes the 2.
    const int k = draw_between(0, 3);
    const int a = attack_damage(0.6f);
    set_skill_dim(true);
    co_await eng::wait(0.7);
    play_sound("Enemy_7/Fly");
    if (animator) animator->play("Skill");
    // Must match the 2 mana choose() asks for, as no open_skill() call pays the cost here.
    change_mana(-2);
    co_await eng::wait(0.25);
    Combatant* hero = target_hero();
    play_sound("Enemy_7/Enemy_7_Skill2");
    play_effect(1, *hero);
    hero->take_plain_hit(a);
    StatusCounters& b = *hero->counters;
    switch (k) {
        case 0:
            b.silence(b.silence() + 3);
            show_status_text(*hero, false, "沉默");
            break;
        case 1:
            b.injured(b.injured() + 3);
            show_status_text(*hero, false, "重創");
            break;
        default:
            b.poison(b.poison() + 3);
            show_status_text(*hero, false, "中毒");
            break;
    }
    co_await eng::wait(1.0);
    close_skill();
}

}  // namespace jq
