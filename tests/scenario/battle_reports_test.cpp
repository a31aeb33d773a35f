// What a whole battle reports to the daily missions and achievements, from the opening
// to the way home, as the pages log it.
#include <gtest/gtest.h>

#include <string>

#include "game/battle/BattleResult.h"
#include "game/battle/Party.h"
#include "game/enemies/Enemy.h"
#include "tests/scenario/battle_driver.h"

namespace {

// Stage 0 during the tutorial (the grass slime at level 1, Jieun leading); the tutorial
// is switched off once the battle has begun.
struct BattleReports : ::testing::Test, battle_test::BattleDriver {
    BattleReports() : BattleDriver(7, {{"DoubleCheck", 1}}) {}
    // Counts log lines for this mission with exactly this amount, so a report with another amount
    // does not show up in the result.
    int mission(int id, int amount) {
        return h.log_count("日常任務回報-" + std::to_string(id) + ",+" + std::to_string(amount));
    }
    int achievement(int id, int amount) {
        return h.log_count("成就回報-" + std::to_string(id) + ",+" + std::to_string(amount));
    }
};

TEST_F(BattleReports, AWonBattle) {
    open_first_stage();
    int attacks = 0;
    // The enemy is destroyed only on the way home, so it can be read here without a null test.
    while (battle->current_enemy->hp() > 0 && attacks < 20) {
        ASSERT_TRUE(wait_for([&] { return hero_turn() || shown("BattleCanvas/Victory"); }, 30.0));
        if (shown("BattleCanvas/Victory")) break;
        normal_attack(true);
        ++attacks;
        h.seconds(0.5);
    }
    // Long enough for both waits in one: the panel itself and then the counting of the stars.
    ASSERT_TRUE(wait_for([&] { return shown("BattleCanvas/Victory/Card/Body/GoHome"); }, 26.0));
    const auto* victory = h.find("BattleCanvas/Victory")->get<jq::BattleResult>();
    // The score is not fixed by the test, so the value the win stored is used as the expected
    // amount in the reports below.
    const int score = h.store().get_int("Pass_0");
    // One report carries the total, while mission 6 is reported once per answer: three attacks
    // give one line with +3 here and three lines with +1 there.
    EXPECT_EQ(achievement(4, attacks), 1) << "the right answers, with the panel";
    EXPECT_EQ(h.store().get_int("Challenge"), attacks);
    press("BattleCanvas/Victory/Card/Body/GoHome/Home");
    h.seconds(2.5);

    // With no attacks, the per-answer counts below would be compared with 0 and pass without
    // showing anything.
    ASSERT_GT(attacks, 0);
    EXPECT_EQ(mission(15, 1), 1) << "Jieun led the battle";
    EXPECT_EQ(mission(6, 1), attacks) << "every right answer";
    EXPECT_EQ(mission(14, 1), attacks) << "every normal attack, at its end";
    EXPECT_EQ(mission(0, 1), 1) << "the win";
    EXPECT_EQ(mission(8, score), 1) << "the stage score";
    EXPECT_EQ(achievement(9, score), 1) << "the stage score";
    EXPECT_EQ(mission(1, victory->item_quantity[0]), 1) << "the gold won";
    EXPECT_EQ(mission(2, victory->item_quantity[1]), 1) << "the crystals won";
    EXPECT_EQ(achievement(2, 1), 1) << "a normal enemy beaten";
    EXPECT_EQ(achievement(3, 1), 0) << "no boss";
    EXPECT_EQ(achievement(7, 1), 0) << "no loss";
    // Counted again after the way home, which must not send the total a second time; the challenge
    // counter below is checked for the same reason.
    EXPECT_EQ(achievement(4, attacks), 1) << "the right answers, once";
    EXPECT_EQ(h.store().get_int("Challenge"), attacks);
}

TEST_F(BattleReports, ALostBattle) {
    open_first_stage();
    battle->hero_party->hp(1);
    normal_attack(false);
    ASSERT_TRUE(wait_for([&] { return shown("BattleCanvas/Defeat"); }, 30.0));
    // The amount is 0 but the line is still logged, so the count is 1.
    EXPECT_EQ(achievement(4, 0), 1) << "no right answers, reported with the panel all the same";
    press("BattleCanvas/Defeat/Card/Body/Home");
    h.seconds(2.5);

    EXPECT_EQ(achievement(7, 1), 1) << "the loss";
    EXPECT_EQ(mission(0, 1), 0) << "no win";
    EXPECT_EQ(mission(6, 1), 0) << "no right answer";
    // Counts cannot be negative, so a sum of 0 rules out the normal enemy and the boss together.
    EXPECT_EQ(achievement(2, 1) + achievement(3, 1), 0) << "no enemy beaten";
    EXPECT_EQ(achievement(4, 0), 1) << "once";
}

}  // namespace
