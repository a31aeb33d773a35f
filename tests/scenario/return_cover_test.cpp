// The way back from a battle takes no touch below its cover: each way home tapped twice
// at the button's point on the screen, through the same hit-testing a finger goes
// through, reports the battle once and leaves no quiz behind.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "game/battle/BattleController.h"
#include "game/battle/Party.h"
#include "game/enemies/Enemy.h"
#include "tests/scenario/battle_driver.h"

namespace {

using jq::BattlePhase;

struct ReturnCover : battle_test::BattleDriver {
    ReturnCover() : BattleDriver(7, {{"DoubleCheck", 1}}) {}

    std::optional<eng::Vec2> canvas_point(const std::string& path) { return h.tap_point(path); }
    int right_answer_reports() {
        int n = 0;
        for (const std::string& line : h.engine().log().lines())
            n += line.rfind("成就回報-4,", 0) == 0 ? 1 : 0;
        return n;
    }
    int32_t challenge() { return h.store().get_int("Challenge"); }
};

struct WayHome {
    const char* name;
    // Plays the battle to the point where the way home is on the screen.
    std::function<void(ReturnCover&)> reach;
    const char* button;
};

const WayHome kWaysHome[] = {
    {"the retreat", [](ReturnCover& r) { ASSERT_TRUE(r.wait_for([&] { return r.hero_turn(); }, 30.0)); },
     "BattleCanvas/Command/Main/Retreat"},
    {"the result's way home",
     [](ReturnCover& r) {
         ASSERT_TRUE(r.wait_for([&] { return r.hero_turn(); }, 30.0));
         r.battle->current_enemy->hp(1);
         r.normal_attack(true);
         ASSERT_TRUE(r.wait_for([&] { return r.shown("BattleCanvas/Victory/Card/Body/GoHome/Home"); }, 30.0));
     },
     "BattleCanvas/Victory/Card/Body/GoHome/Home"},
    {"the defeat panel's way home",
     [](ReturnCover& r) {
         // The enemy's turn does not always hurt: weak again at each turn until it does.
         for (int turn = 0; turn < 20 && !r.shown("BattleCanvas/Defeat"); ++turn) {
             ASSERT_TRUE(r.wait_for([&] { return r.hero_turn() || r.shown("BattleCanvas/Defeat"); }, 30.0));
             if (r.shown("BattleCanvas/Defeat")) break;
             r.battle->hero_party->hp(1);
             r.normal_attack(false);
             r.h.seconds(0.5);
         }
         ASSERT_TRUE(r.wait_for([&] { return r.shown("BattleCanvas/Defeat/Card/Body/Home"); }, 30.0));
     },
     "BattleCanvas/Defeat/Card/Body/Home"},
};

TEST(ReturnCover, EachWayHomeTappedTwiceCountsTheBattleOnce) {
    for (const WayHome& way : kWaysHome) {
        SCOPED_TRACE(way.name);
        ReturnCover r;
        r.open_first_stage();
        // One right answer the way home reports (the enemy survives it).
        r.battle->current_enemy->max_hp = 100000;
        r.battle->current_enemy->hp(100000);
        r.normal_attack(true);
        r.h.seconds(0.5);
        // A win or a loss credits the answers as its panel opens, a retreat on its way home.
        const int32_t challenge_before = r.challenge();
        way.reach(r);
        const int right = r.battle->quiz_panel->score.right_in_battle;
        ASSERT_GT(right, 0);
        r.h.frames(2);  // the frame the taps hit-test against shows the button at rest
        const std::optional<eng::Vec2> at = r.canvas_point(way.button);
        ASSERT_TRUE(at.has_value()) << way.button << " takes no tap";
        const std::optional<eng::Vec2> attack = r.canvas_point("BattleCanvas/Command/Main/Attack");

        r.h.engine().tap(*at);
        r.h.frames(1);
        ASSERT_EQ(r.battle->phase(), BattlePhase::kReturning) << "the first tap starts the way home";
        r.h.engine().tap(*at);
        r.h.frames(1);
        // The attack beside the retreat, where a second finger lands under the cover.
        if (attack) {
            r.h.engine().tap(*attack);
            r.h.frames(1);
        }
        EXPECT_FALSE(r.canvas_point(way.button).has_value()) << "the button is covered from the first frame";
        ASSERT_TRUE(r.wait_for([&] { return r.battle->phase() == BattlePhase::kIdle; }, 10.0));
        r.h.seconds(1.0);

        EXPECT_EQ(r.right_answer_reports(), 1) << "the right answers reported once";
        EXPECT_EQ(r.h.log_count("成就回報-4,+" + std::to_string(right)), 1);
        EXPECT_EQ(r.challenge() - challenge_before, right) << "the challenge counts them once";
        EXPECT_FALSE(r.shown("BattleCanvas/Quiz")) << "no quiz over the camp";
        EXPECT_FALSE(r.shown("BattleCanvas/Command/Skill")) << "no skill list over the camp";
        EXPECT_EQ(r.battle->hero_party->node().scale().x, 1.0f) << "the party rests at its own size";
        EXPECT_EQ(r.battle->hero_party->node().scale().y, 1.0f);
    }
}

}  // namespace
