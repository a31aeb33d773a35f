/*
 * Plays a boss's turn that depends on how many boost rounds the hero holds. action() sums those
 * counters once after begin_turn(), and choose() uses the sum to pick a sequence. The song needs
 * that same sum as an argument, so it is started through start_sequence(), while the other
 * sequences go through play_sequence().
 */
#include "game/enemies/B2_Mermaid.h"

#include <algorithm>
#include <cmath>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "game/combat/BattleContext.h"
#include "game/combat/StatusCounters.h"

namespace jq {

B2_Mermaid::Sequence B2_Mermaid::choose(int mp, int hero_buffs, const std::function<int(int, int)>& draw) {
    const bool full = mp >= 5;
    // This test comes before any draw: with 2 or more boost rounds she either sings or, short of
    // mana, attacks normally, and the two other skills are out of reach.
    if (hero_buffs >= 2) return full ? Sequence::kSkill2 : Sequence::kNormal;
    if (!full) return Sequence::kNormal;
    return draw(0, 2) == 1 ? Sequence::kSkill1 : Sequence::kSkill0;
}

int B2_Mermaid::voltage_hit(int hero_mp) const {
    const float u = std::min(0.25f, static_cast<float>(counters->attack_up()));
    const float g = std::min(0.25f, static_cast<float>(target_hero()->counters->defence_up()));
    const float f = (u + 1.0f) - g;
    // Damage grows in step with the hero's mana: attack 41 against 1 mana without counters gives
    // 20.5, plus 0.8 is 21.3, so 22.
    const float a = f * static_cast<float>(attack) * 0.5f * static_cast<float>(hero_mp);
    return static_cast<int>(std::ceil(a + 0.8f));
}

void B2_Mermaid::action() {
    begin_turn();
    const StatusCounters& h = *target_hero()->counters;
    const int b = h.attack_up() + h.defence_up() + h.speed_up();
    const Sequence s = choose(mp(), b, [this](int lo, int hi) { return draw_between(lo, hi); });
    // This class overrides no skill_2, so kSkill2 must be caught here and not reach
    // play_sequence().
    if (s == Sequence::kSkill2) {
        start_sequence(freezing_song(b));  // the song is told the counter sum it was chosen for
    } else {
        play_sequence(s);
    }
}

eng::Task B2_Mermaid::normal_attack() { co_await ranged_attack(1.2); }

eng::Task B2_Mermaid::skill_0() {
    const int a = attack_damage(1.5f);
    co_await open_skill("巫術：水", 4, "Skill");
    Combatant* hero = target_hero();
    play_sound("Jieun/Jieun_Skill_3");
    play_effect(1, *hero);
    hero->take_plain_hit(a);
    // Without speed-up rounds both the text and its short wait are skipped, so the skill runs 0.15
    // shorter.
    if (hero->counters->speed_up() > 0) {
        co_await eng::wait(0.15);
        hero->counters->speed_up(0);
        show_status_text(*hero, false, "速度下降");
    }
    co_await eng::wait(1.3);
    close_skill();
}

eng::Task B2_Mermaid::skill_1() {
    // The hero's mana is read before the skill opens; later changes to it do not alter the hit.
    const int a = voltage_hit(target_hero()->mp());
    co_await open_skill("深海電壓", 4, "Skill");
    Combatant* hero = target_hero();
    play_sound("Enemy_13/Enemy_13_Skill1");
    play_effect(2, *hero);
    hero->take_plain_hit(a);
    co_await eng::wait(1.5);
    close_skill();
}

eng::Task B2_Mermaid::freezing_song(int playerbuff) {
    // The frame is written out so that the counter sum is logged after the skill's name.
    log("淨化之音");
    battle_.log().line("玩家B層" + std::to_string(playerbuff));
    // Taken from the argument, so clearing the counters below cannot shrink the heal: a sum of 3
    // heals 75.
    const int c = playerbuff * 25;
    set_skill_dim(true);
    co_await eng::wait(0.7);
    if (animator) animator->play("Skill");
    change_mana(-5);
    co_await eng::wait(0.25);
    Combatant* hero = target_hero();
    play_sound("Enemy_14/Enemy_14_Skill2");
    play_effect(3, *hero);
    // Only the hit animation plays; the song itself deals no damage.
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
