/*
 * Plays a boss's turn: action() calls begin_turn(), choose() makes one three-way draw once mana
 * suffices, and play_sequence() runs the result. Two skills turn a battle value into a multiplier,
 * pass it through scaled() and report it in the log by way of open(). The third, soul taking,
 * works from the hero's current life alone and uses the common open_skill() frame.
 */
#include "game/enemies/B5_Tamamo.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "game/combat/BattleContext.h"
#include "game/combat/StatusCounters.h"
#include "game/quiz/Scoreboard.h"

namespace jq {

B5_Tamamo::Sequence B5_Tamamo::choose(int mp, const std::function<int(int, int)>& draw) {
    if (mp < 5) return Sequence::kNormal;
    switch (draw(0, 3)) {
        case 0:
            return Sequence::kSkill0;
        case 1:
            return Sequence::kSkill1;
        default:
            return Sequence::kSkill2;
    }
}

int B5_Tamamo::soul_strike(int draw, int hero_hp) {
    // Draws 0 to 8 give the heavy share. A hero at 55 life loses 50 (49.5 rounded up) or 5 (4.95
    // rounded up).
    const float share = draw < 9 ? 0.9f : 0.09f;
    return static_cast<int>(std::ceil(share * static_cast<float>(hero_hp)));
}

std::string B5_Tamamo::format_percent(float share) {
    char buf[32];
    // Rounding to tenths of a percent removes float noise: 0.7666 becomes 767 tenths and prints as
    // 76.7.
    std::snprintf(buf, sizeof buf, "%.1f", std::round(static_cast<double>(share) * 1000.0) / 10.0);
    std::string s = buf;
    // A trailing ".0" is cut, so 0.5 gives "50%". The size test keeps size() - 2 from wrapping
    // around.
    if (s.size() > 2 && s.compare(s.size() - 2, 2, ".0") == 0) s.resize(s.size() - 2);
    return s + "%";
}

// ceil(r x ATK x (u + 1 - g)).
int B5_Tamamo::scaled(float r) const {
    // One round already reaches the 0.25 cap. With r 0.5, attack 50 and defence-up on the hero, 25
    // x 0.75 = 18.75 becomes 19.
    const float u = std::min(0.25f, static_cast<float>(counters->attack_up()));
    const float g = std::min(0.25f, static_cast<float>(target_hero()->counters->defence_up()));
    const float a = r * static_cast<float>(attack);
    return static_cast<int>(std::ceil(a * ((u + 1.0f) - g)));
}

// The skill frame of a 5-mana skill with the lines that report its values written
// right after its name: `own` under this boss's log name, `plain` without it.
eng::Task B5_Tamamo::open(std::string skill_name, std::string own, std::string plain) {
    // The strings are taken by value, so the coroutine frame holds its own copies across the
    // waits.
    log(skill_name);
    if (!own.empty()) log(own);
    if (!plain.empty()) battle_.log().line(plain);
    set_skill_dim(true);
    co_await eng::wait(0.7);
    if (animator) animator->play("Skill");
    // The cost equals the 5 mana that choose() asks for.
    change_mana(-5);
    co_await eng::wait(0.25);
}

void B5_Tamamo::action() {
    begin_turn();
    play_sequence(choose(mp(), [this](int a, int b) { return draw_between(a, b); }));
}

eng::Task B5_Tamamo::normal_attack() {
    // The melee frame, with the hit value in the log.
    log("普通攻擊");
    // Computed once, so the logged number is the very value passed to the hit.
    const int a = attack_damage(1.0f);
    battle_.log().line("九尾攻擊力=" + std::to_string(a));
    co_await eng::wait(0.7);
    if (animator) animator->play("Atk");
    lunge(-1.0f, 0.25);
    co_await eng::wait(0.25);
    play_sound("Tamamo/Tamamo_Skill_0");
    target_hero()->take_plain_hit(a);
    co_await eng::wait(0.3);
    return_to_rest();
    co_await eng::wait(1.0);
    end_action();
}

eng::Task B5_Tamamo::skill_0() {
    Combatant* hero = target_hero();
    // The divisor is at least 1, which rules out a division by zero.
    const float share = static_cast<float>(hero->hp()) / static_cast<float>(std::max(1, hero->max_hp));
    // Runs from 0.5 near no life to 1.3 at full life; half life gives 0.9. It is fixed before the
    // first hit, so the three hits do not weaken as life falls.
    const float r = share * 0.8f + 0.5f;
    const int a = scaled(r);
    co_await open("紅蓮反噬", "敵方生命造成的傷害" + format_percent(r));
    play_sound("Tamamo/Tamamo_Skill_1");
    play_effect(0, *hero);
    hero->counters->injured(hero->counters->injured() + 3);
    show_status_text(*hero, false, "重創");
    for (int k = 0; k < 3; ++k) {
        play_sound("Tamamo/Tamamo_Boom");
        hero->take_plain_hit(a);
        co_await eng::wait(0.5);
    }
    co_await eng::wait(1.0);
    close_skill();
}

eng::Task B5_Tamamo::skill_1() {
    // Each wrong answer adds 0.1 without an upper limit: 4 of them give 0.7. The log line prints
    // this multiplier.
    const float r = static_cast<float>(battle_.score().wrong_in_battle) * 0.1f + 0.3f;
    const int a = scaled(r);
    char buf[32];
    std::snprintf(buf, sizeof buf, "%g", static_cast<double>(r));
    co_await open("凜冽風雪", "", std::string("玩家瑪娜=") + buf);
    Combatant* hero = target_hero();
    play_sound("Tamamo/Tamamo_Skill_2");
    play_effect(1, *hero);
    hero->counters->injured(hero->counters->injured() + 3);
    show_status_text(*hero, false, "重創");
    co_await eng::wait(0.6);
    co_await strike_heroes("Tamamo/Tamamo_Skill_Ice", a, 5, 0.6, 1.0);
    close_skill();
}

eng::Task B5_Tamamo::skill_2() {
    Combatant* hero = target_hero();
    // Fixed from the life before the long wind-up, and neither attack nor the up counters enter
    // into it.
    const int strike = soul_strike(draw_between(0, 100), hero->hp());
    co_await open_skill("攝魂術", 3, "Skill");
    play_sound("Tamamo/Tamamo_Skill_3");
    play_effect(2, *hero);
    co_await eng::wait(2.4);
    play_sound("Tamamo/Tamamo_Skill_Die");
    hero->take_plain_hit(strike);
    co_await eng::wait(0.2);
    hero->counters->injured(hero->counters->injured() + 3);
    show_status_text(*hero, false, "重創");
    co_await eng::wait(1.5);
    close_skill();
}

}  // namespace jq
