#pragma once
// A battle in the real main scene, driven the way a player drives it: wait for the
// hero's turn, press the command menu, answer the quiz.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "game/battle/BattleController.h"
#include "game/battle/QuizPanel.h"
#include "tests/support/harness.h"

namespace battle_test {

struct BattleDriver {
    test::GameHarness h;
    jq::BattleController* battle = nullptr;

    // The main scene with `stored` written before its first frame.
    BattleDriver(uint64_t seed, const std::vector<std::pair<std::string, int>>& stored) : h("Lobby", seed) {
        for (const auto& [key, value] : stored) h.store().set_int(key, value);
        battle = h.find("GameControl/BattleControl")->get<jq::BattleController>();
        h.frames(2);
    }
    bool shown(const std::string& path) { return h.shown(path); }
    bool hero_turn() { return h.shown("BattleCanvas/Command/Main"); }
    template <class F>
    bool wait_for(F f, double seconds) {
        return h.wait_for(f, seconds);
    }
    void press(const std::string& p) { ASSERT_EQ(h.press(p), "") << p; }
    // Answers the question on show: the right slot from the quiz record, or another one.
    void answer(bool right) {
        ASSERT_TRUE(wait_for(
            [&] { return shown("BattleCanvas/Quiz") && battle->quiz_panel->score.accepting_answer; }, 10.0));
        const int slot = battle->quiz_panel->score.right_button;
        const std::string option =
            "BattleCanvas/Quiz/Options/Option" + std::to_string(right ? slot : (slot + 1) % 2);
        // The panel opens from a point: the answer is tapped once it can be seen.
        ASSERT_TRUE(wait_for([&] { return h.touchable(option); }, 5.0)) << option;
        press(option);
        if (!right) {
            ASSERT_TRUE(wait_for([&] { return h.touchable("BattleCanvas/Quiz/Wrong/Next"); }, 5.0));
            press("BattleCanvas/Quiz/Wrong/Next");
        }
    }
    // Starts stage 0 while the tutorial runs (the grass slime at level 1, Jieun
    // leading), switches the tutorial off once the battle has begun and waits for the
    // first hero turn.
    void open_first_stage() {
        ASSERT_TRUE(battle->start_battle(0));
        h.seconds(4.0);
        ASSERT_NE(battle->current_enemy, nullptr);
        h.store().set_int("Teaching", 999);
        ASSERT_TRUE(wait_for([&] { return hero_turn(); }, 20.0));
    }
    void normal_attack(bool right) {
        press("BattleCanvas/Command/Main/Attack");
        press("BattleCanvas/Command/Skill/Heroes/NormalAttack");
        answer(right);
    }
};

}  // namespace battle_test
