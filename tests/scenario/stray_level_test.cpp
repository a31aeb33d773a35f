// A stored "Lv" the game never writes, changed during a session (the lobby's start-up
// already summed the stars): the next battle reads it within the levels there are, so the
// party's life, the heroes' values and the rewards stay in range, and the battle is won
// as usual. Under the sanitizers an extreme level used to overflow the party's life.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "game/battle/BattleController.h"
#include "game/battle/Party.h"
#include "tests/scenario/battle_driver.h"

namespace {

struct LevelCase {
    int32_t stored;
    int party_life;  // the six heroes' battle VIT at the level it reads as, summed
};

class StrayLevel : public ::testing::TestWithParam<LevelCase> {};

TEST_P(StrayLevel, ReadsWithinTheLevelsThereAreAndTheBattleGoesOn) {
    battle_test::BattleDriver d(7, {{"DoubleCheck", 1}});
    d.h.store().set_int("Lv", GetParam().stored);
    d.open_first_stage();
    EXPECT_EQ(d.battle->hero_party->max_hp, GetParam().party_life);
    EXPECT_TRUE(d.h.engine().log().contains("玩家最大生命=" + std::to_string(GetParam().party_life)));
    EXPECT_GT(d.battle->hero_party->attack, 0);
    for (int attacks = 0; attacks < 20 && !d.battle->decided(); ++attacks) {
        ASSERT_TRUE(d.wait_for([&] { return d.hero_turn() || d.battle->decided(); }, 30.0));
        if (d.battle->decided()) break;
        d.normal_attack(true);
        d.h.seconds(0.5);
    }
    ASSERT_TRUE(d.wait_for([&] { return d.shown("BattleCanvas/Victory"); }, 20.0));
    d.h.seconds(4.0);  // the rewards counted up and stored
    for (const char* key : {"Item_0", "Item_1", "Pass_0"}) EXPECT_GE(d.h.store().get_int(key), 0) << key;
}

// Level 0: 6 x 50. Level 48 (three stars on each of the 16 stages):
// 314 + 482 + 410 + 338 + 410 + 338.
INSTANTIATE_TEST_SUITE_P(Table, StrayLevel,
                         ::testing::Values(LevelCase{INT32_MAX, 2292}, LevelCase{INT32_MIN, 300},
                                           LevelCase{49, 2292}, LevelCase{-1, 300}, LevelCase{48, 2292}));

}  // namespace
