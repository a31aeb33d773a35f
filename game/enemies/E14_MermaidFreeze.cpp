/*
 * Picks its turn from the heroes' counters as they stand after its own mana gain, then starts a
 * shared sequence or the song. The song takes an argument, so action() starts it directly, while
 * the other choices go through play_sequence(). Both skills end in close_skill().
 */
#include "game/enemies/E14_MermaidFreeze.h"

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "game/combat/BattleContext.h"
#include "game/combat/StatusCounters.h"

namespace jq {

E14_MermaidFreeze::Sequence E14_MermaidFreeze::choose(int mp, int hero_buffs, int hero_silence) {
    // With a sum of 2, 5 mana still gives the song and not the avalanche; with a sum of 1, 3 mana
    // gives a normal attack.
    if (hero_buffs >= 2) return (mp >= 3 && hero_silence <= 0) ? Sequence::kSkill1 : Sequence::kNormal;
    return (mp >= 4 && hero_silence <= 0) ? Sequence::kSkill0 : Sequence::kNormal;
}

void E14_MermaidFreeze::action() {
    begin_turn();
    const StatusCounters& h = *target_hero()->counters;
    const int b = h.attack_up() + h.defence_up() + h.speed_up();
    const Sequence s = choose(mp(), b, h.silence());
    // skill_1() is not overridden here, so sending kSkill1 through play_sequence() would play a
    // normal attack.
    if (s == Sequence::kSkill1) {
        start_sequence(freezing_song(b));  // the song is told the counter sum it was chosen for
    } else {
        play_sequence(s);
    }
}

eng::Task E14_MermaidFreeze::normal_attack() { co_await ranged_attack(1.0); }

eng::Task E14_MermaidFreeze::skill_0() {
    const int a = attack_damage(0.4f);
    co_await open_skill("小雪崩", 4, "Skill");
    Combatant* hero = target_hero();
    play_sound("Enemy_14/Enemy_14_Skill1");
    play_effect(1, *hero);
    co_await eng::wait(0.35);
    co_await strike_heroes("Enemy_14/Enemy_14_Snow", a, 6, 0.35, 1.3);
    close_skill();
}

eng::Task E14_MermaidFreeze::freezing_song(int playerbuff) {
    // The frame is written out so that the counter sum is logged after the skill's name.
    log("淨化之音");
    battle_.log().line("玩家B層" + std::to_string(playerbuff));
    // The heal is fixed before the counters are cleared: 3 attack and 2 defence rounds at level 4
    // give 5 x 4 = 20.
    const int c = playerbuff * level;
    set_skill_dim(true);
    co_await eng::wait(0.7);
    if (animator) animator->play("Skill");
    change_mana(-3);
    co_await eng::wait(0.25);
    Combatant* hero = target_hero();
    play_sound("Enemy_14/Enemy_14_Skill2");
    play_effect(2, *hero);
    hero->play_hit_animation(false);
    hero->counters->attack_up(0);
    hero->counters->defence_up(0);
    hero->counters->speed_up(0);
    show_status_text(*hero, false, "解除");
    co_await eng::wait(0.15);
    heal(c);
    co_await eng::wait(1.3);
    close_skill();
}

}  // namespace jq
