// The battle result: the score, the reward roll and the panel's stars and payments,
// on the real result panel of the main scene (no battle is fought here).
#include <gtest/gtest.h>

#include <array>
#include <functional>

#include "engine/core/random.h"
#include "engine/core/widgets.h"
#include "game/battle/BattleResult.h"
#include "tests/support/harness.h"

namespace {

using jq::BattleResult;

// The reward roll draws, in order: chance A, chance B, chance C (each 0..99), then the
// gold multiplier c. Finds a seed whose first four draws are as wanted.
uint64_t seed_for(int coin_lo, int coin_hi, const std::function<bool(int a, int b, int c, int coin)>& want) {
    // Each candidate gets a fresh generator that repeats the panel's four draws with the same
    // bounds. The upper bound is exclusive, so 5 and 10 give multipliers 5 to 9. If the roll ever
    // draws in another order or takes an extra number, the seeds found here no longer steer it.
    for (uint64_t s = 1; s < 200000; ++s) {
        eng::Random r(s);
        const int a = r.range(0, 100);
        const int b = r.range(0, 100);
        const int c = r.range(0, 100);
        const int coin = r.range(coin_lo, coin_hi);
        if (want(a, b, c, coin)) return s;
    }
    // ADD_FAILURE does not stop the test, so a seed must still be returned. The expectations after
    // it then fail as well, and this message is the one to read first.
    ADD_FAILURE() << "no seed gives these draws";
    return 1;
}

// Every test gets a freshly loaded scene and its own store settings. Tests call the panel
// directly, then step the harness clock to the moment they want to look at.
struct Result : ::testing::Test {
    test::GameHarness h{"Lobby", 3};
    BattleResult* v = nullptr;

    void SetUp() override {
        // The component belongs to the scene held by the harness, so the pointer is just borrowed.
        // If it is null, the fatal assertion in SetUp keeps the test body from running.
        v = h.find("BattleCanvas/Victory")->get<BattleResult>();
        ASSERT_NE(v, nullptr);
        h.frames(1);
        // 999 stands for a finished tutorial and leader 0 for no hero bonus. Tests that need a
        // hero or a tutorial step overwrite these before they open the panel.
        h.store().set_int("Teaching", 999);
        h.store().set_int("Leader", 0);
    }
    std::string shown(eng::Node* banner) { return banner->child(0)->get<eng::Text>()->shown_text(); }
    // The second child of a star is the image whose colour and fill amount show progress.
    eng::Image& fill(int star) { return *v->stars[static_cast<size_t>(star)]->child(1)->get<eng::Image>(); }
    // Slots are indexed by item: 0 gold, 1 crystals, 2 Ginseng, 3 Honey, 6 Kimchi, 7 Spicy Fried
    // Rice Cake, 8 Bibimbap.
    int food(int item) { return v->item_quantity[static_cast<size_t>(item)]; }
};

TEST_F(Result, ScoreOfTheWorkedBattles) {
    struct Case {
        int correct, wrong, props, score;
    };
    // Without items or bonuses the score is ceil((right - 1.4 x wrong) x 8 x 1.3). Five right and
    // five wrong give 5 - 7 = -2, which is held at 0. Twelve right and two wrong would give
    // ceil(9.2 x 8 x 1.3) = 96, and the one item brings that down to 91.
    const Case cases[] = {
        {10, 0, 0, 144},   // both perfect bonuses
        {3, 0, 0, 37},     // the faultless bonus alone
        {12, 2, 1, 91},    // a wrong answer: no bonus
        {5, 5, 0, 0},      // wrong answers cost more than right ones give, never below 0
        {20, 0, 10, 134},  // ten items: the item factor at its floor 0.6
        {20, 0, 14, 134},  // and it stays there
    };
    for (const Case& c : cases) {
        EXPECT_EQ(v->experience_for(c.correct, c.wrong, c.props), c.score)
            << c.correct << " right, " << c.wrong << " wrong, " << c.props << " items";
    }
    EXPECT_TRUE(h.engine().log().contains("完美答題-且答對數在10題以上！評分+20%"));
}

TEST_F(Result, DropFactorFollowsTheLevelDifference) {
    // Indexed by the absolute level difference. From 2 on, each level costs 0.15, so 8 gives 1.0 -
    // 6 x 0.15 = 0.1. A difference of 9 would fall to -0.05 and is held at 0.1.
    const std::array<float, 10> factor = {1.2f, 1.1f, 1.0f, 0.85f, 0.7f, 0.55f, 0.4f, 0.25f, 0.1f, 0.1f};
    for (int d = 0; d < 10; ++d) {
        // The arguments are party level, enemy, enemy level and boss flag. No seed is needed,
        // because the factor depends on the two levels and not on the draws.
        v->reset_rewards(20, 0, 20 - d, false);
        EXPECT_FLOAT_EQ(v->level_gap_factor, factor[static_cast<size_t>(d)]) << "enemy " << d << " below";
        v->reset_rewards(20, 0, 20 + d, false);
        EXPECT_FLOAT_EQ(v->level_gap_factor, factor[static_cast<size_t>(d)]) << "enemy " << d << " above";
    }
}

TEST_F(Result, EqualLevelsWithoutPiecesPayConsolationGold) {
    // Factor 1.2: A needs a draw below 42, B below 18. Neither comes; c = 5.
    h.engine().random().seed(
        seed_for(5, 10, [](int a, int b, int, int coin) { return a >= 42 && b >= 18 && coin == 5; }));
    v->reset_rewards(7, 0, 7, false);
    EXPECT_EQ(food(0), 117) << "ceil(1.2 x 35 + 30) + 30 + 15";
    EXPECT_EQ(food(1), 3);
    for (int i = 2; i < BattleResult::kRewardKinds; ++i) EXPECT_EQ(food(i), 0) << "item " << i;
    // Stolen gold goes into the same slot as the rolled gold, so it must be added after
    // reset_rewards, which starts the slot again.
    v->add_extra_coins(40);
    EXPECT_EQ(food(0), 157) << "stolen gold is paid with the rest";
    v->reset_rewards(7, 0, 7, false);
    // This holds for any draw, so the second roll is left unseeded: with the top multiplier 9 it
    // gives at most ceil(1.2 x 63 + 30) + 30 + 15 = 151.
    EXPECT_LT(food(0), 157) << "the next opening rolls afresh";
}

TEST_F(Result, FarBelowTheEnemyTheChancesShrinkToATenth) {
    // Party 20, enemy 5: factor 0.1, so A for draws 0..3 and B for 0..1. Enemy 4
    // gives Honey for A and Ginseng for B; c = 9 makes ceil(0.1 x 45 + 30) = 35.
    struct Case {
        int a, b;
        bool drop_a, drop_b;
        int gold;
    };
    // A missed A pays 30 gold and a missed B pays 15. The draws sit on both sides of each limit:
    // 35 x 0.1 = 3.5 lets 3 through but not 4, and 15 x 0.1 = 1.5 lets 1 through but not 2.
    const Case cases[] = {
        {3, 2, true, false, 35 + 15},
        {4, 1, false, true, 35 + 30},
        {0, 0, true, true, 35},
        {4, 2, false, false, 35 + 30 + 15},
    };
    for (const Case& c : cases) {
        // Exact values for A, B and the multiplier match about one seed in 100 x 100 x 5 = 50,000,
        // which is why the search range is as wide as 200,000.
        h.engine().random().seed(
            seed_for(5, 10, [&](int a, int b, int, int coin) { return a == c.a && b == c.b && coin == 9; }));
        v->reset_rewards(20, 4, 5, false);
        EXPECT_EQ(v->first_drop, c.drop_a) << "draw " << c.a;
        EXPECT_EQ(v->second_drop, c.drop_b) << "draw " << c.b;
        EXPECT_EQ(food(3), c.drop_a ? 1 : 0) << "Honey";
        EXPECT_EQ(food(2), c.drop_b ? 1 : 0) << "Ginseng";
        EXPECT_EQ(food(0), c.gold);
        EXPECT_EQ(food(1), 1) << "crystals never below 1";
    }
}

TEST_F(Result, BossRowWithQueensHoney) {
    h.store().set_int("UnlockChar_4", 1);  // only an unlocked hero leads
    h.store().set_int("Leader", 4);
    // Factor 1.2 against boss 4 at level 5: both chances, C below 24, c = 20.
    h.engine().random().seed(seed_for(
        15, 30, [](int a, int b, int c, int coin) { return a < 42 && b < 18 && c < 24 && coin == 20; }));
    v->reset_rewards(5, 4, 5, true);
    // The float sum lands on exactly 270. In double precision the stored 1.2f is slightly above
    // 1.2, so the sum would be just over 270 and ceil would make it 271.
    EXPECT_EQ(food(0), 270) << "ceil(1.2 x 100 + 150) in single precision, no consolation";
    EXPECT_EQ(food(1), 6);
    EXPECT_EQ(food(6), 1) << "Kimchi in any case";
    EXPECT_EQ(food(7), 1) << "Spicy Fried Rice Cake for A";
    EXPECT_EQ(food(8), 1) << "Bibimbap for B";
    EXPECT_EQ(food(3), 1) << "Queen's honey";

    h.store().set_int("Leader", 0);
    h.engine().random().seed(
        seed_for(15, 30, [](int a, int b, int c, int) { return a >= 42 && b >= 18 && c < 24; }));
    // Three levels apart the factor is 0.85, so the limits for A and B drop to 29.75 and 12.75.
    // Draws of at least 42 and 18 therefore still miss.
    v->reset_rewards(5, 4, 8, true);
    EXPECT_EQ(food(3), 0) << "no honey unless Queen leads";
    EXPECT_EQ(food(6), 1);
    EXPECT_EQ(food(7) + food(8), 0);
    EXPECT_EQ(food(1), 3) << "boss crystals never below 3";
}

TEST_F(Result, NineTailRaisesTheScoreAddedToTheStage) {
    h.store().set_int("UnlockChar_5", 1);
    h.store().set_int("Leader", 5);
    h.store().set_int("Lv", 10);
    h.store().set_int("Complete", 6);
    // A non-zero start shows that the win adds to the stage's total and does not replace it.
    h.store().set_int("Pass_4", 20);
    v->show_victory(4, "2 - 1", 10, 0, 0);
    h.seconds(2.5);
    // The banner keeps the base score and the hero's bonus apart, while the store and the log take
    // their sum, 166.
    EXPECT_EQ(shown(v->score_banner), "獲得 144+22 評分");
    EXPECT_EQ(h.store().get_int("Pass_4"), 20 + 166);
    EXPECT_TRUE(h.engine().log().contains("關卡4獲得166評分"));
}

TEST_F(Result, WinningAnEarlierStageOpensNothing) {
    h.store().set_int("Complete", 5);
    // 999 is a marker: if the win wrote this key at all, the check below would see it.
    h.store().set_int("New", 999);
    v->show_victory(2, "1 - 3", 10, 0, 0);
    EXPECT_EQ(h.store().get_int("Complete"), 5);
    EXPECT_EQ(h.store().get_int("New"), 999);
    h.seconds(2.5);
    EXPECT_EQ(h.store().get_int("Pass_2"), 144) << "the score is still added";

    // Complete holds the index of the newest open stage. Stage 5 equals it and moves it to 6,
    // while stage 2 above was below it and left it alone.
    v->show_victory(5, "2 - 2", 3, 0, 0);
    EXPECT_EQ(h.store().get_int("Complete"), 6) << "the newest stage opens the next at once";
    EXPECT_EQ(h.store().get_int("New"), 6);
}

TEST_F(Result, TheWinStoresEveryRewardAtOnceAndThePanelOnlyShowsThem) {
    h.engine().random().seed(seed_for(5, 10, [](int a, int b, int, int) { return a < 42 && b >= 18; }));
    v->reset_rewards(7, 4, 7, false);  // gold, crystals and Honey
    ASSERT_GT(food(0), 0);
    ASSERT_EQ(food(3), 1);
    auto stored = [&](const char* key) { return h.store().get_int(key); };
    const int gold = stored("Item_0");
    const int crystals = stored("Item_1");
    const int honey = stored("Item_3");
    const int beaten = stored("Achievement_2_Scale");
    const int scored = stored("Achievement_9_Scale");
    ASSERT_EQ(stored("Complete"), 0);
    // One frame commits what the setup has written, so that a pending write seen later can come
    // only from the win.
    h.frames(1);
    ASSERT_FALSE(h.store().has_pending());

    v->show_victory(0, "1 - 1", 7, 2, 0);
    // In the frame of the win, before the panel has shown anything: 7 right and 2 wrong
    // answers score ceil((7 - 2 x 1.4) x 8 x 1.3) = 44.
    EXPECT_EQ(stored("Complete"), 1);
    EXPECT_EQ(stored("New"), 1);
    EXPECT_EQ(stored("Pass_0"), 44);
    EXPECT_EQ(stored("Achievement_9_Scale"), scored + 44);
    EXPECT_EQ(stored("Item_0"), gold + food(0));
    EXPECT_EQ(stored("Item_1"), crystals + food(1));
    EXPECT_EQ(stored("Item_3"), honey + 1);
    EXPECT_EQ(stored("Achievement_2_Scale"), beaten + 1) << "the enemy beaten";
    h.frames(1);
    EXPECT_FALSE(h.store().has_pending()) << "committed with the frame";
    // Snapshot of the whole store, compared again once the panel has finished. A payment made
    // during the animation would show up as a difference.
    const auto at_the_win = h.store().entries();

    // The paid slots come in one by one, in ItemIndex order.
    eng::Node* slots = v->item_banner->child(0);
    struct Step {
        double at;  // seconds after the win
        bool gold, crystals, honey;
    };
    const Step steps[] = {
        {1.7, false, false, false},
        {1.95, true, false, false},
        {2.25, true, true, false},
        {2.55, true, true, true},
    };
    // The harness advances by a duration, but the table gives absolute times, so each step runs
    // just the difference, such as 1.95 - 1.7 = 0.25. The single frame run for the commit is not
    // counted.
    double now = 0;
    for (const Step& s : steps) {
        h.seconds(s.at - now);
        now = s.at;
        EXPECT_EQ(slots->child(0)->active_self(), s.gold) << "at " << s.at;
        EXPECT_EQ(slots->child(1)->active_self(), s.crystals) << "at " << s.at;
        EXPECT_EQ(slots->child(3)->active_self(), s.honey) << "at " << s.at;
    }
    EXPECT_FALSE(slots->child(2)->active_self()) << "no Ginseng this time";
    EXPECT_EQ(slots->child(3)->child(1)->get<eng::Text>()->text(), "1");
    h.seconds(1.5);
    ASSERT_TRUE(v->go_home->active_self());
    EXPECT_EQ(shown(v->correct_banner), "答對 7 題");
    EXPECT_EQ(shown(v->wrong_banner), "答錯 2 題");
    EXPECT_EQ(shown(v->score_banner), "獲得 44 評分");
    EXPECT_EQ(h.store().entries(), at_the_win) << "the panel writes nothing of its own";
}

TEST_F(Result, APanelCutShortByTheNextKeepsItsRewards) {
    // A second win before the first panel has finished: each is paid in full once.
    h.engine().random().seed(seed_for(5, 10, [](int a, int b, int, int) { return a >= 42 && b >= 18; }));
    v->reset_rewards(7, 0, 7, false);
    const int paid = food(0);
    const int gold = h.store().get_int("Item_0");
    v->show_victory(0, "1 - 1", 10, 0, 0);
    // Half a second is before the first reward slot appears. If payment hung on the animation, the
    // first win's share would be lost here.
    h.seconds(0.5);
    v->show_victory(0, "1 - 1", 10, 0, 0);
    h.seconds(3.5);
    EXPECT_EQ(h.store().get_int("Item_0"), gold + 2 * paid);
    EXPECT_EQ(h.store().get_int("Pass_0"), 2 * 144);
    EXPECT_EQ(h.store().get_int("Achievement_2_Scale"), 2);
}

TEST_F(Result, StarsOfNormalAndBossStages) {
    struct Case {
        int stage;
        int pass_before;  // the win adds 144
        bool third_shown;
        std::array<bool, 3> earned;
        std::array<float, 3> fill;
    };
    // The second star needs 500 points and the third 1500; fill is the total over that limit,
    // capped at 1. Stage 3 ends at 1144, so its third star is 1144 / 1500 full, and stage 8 ends
    // at 1544, which counts as full.
    const Case cases[] = {
        {4, 400, false, {true, true, false}, {1.0f, 1.0f, 544.0f / 1500.0f}},  // 500 reached on this panel
        {1, 0, false, {true, false, false}, {1.0f, 144.0f / 500.0f, 0.096f}},
        {3, 1000, true, {true, true, false}, {1.0f, 1.0f, 1144.0f / 1500.0f}},  // boss: the third star
        {8, 1400, true, {true, true, true}, {1.0f, 1.0f, 1.0f}},
    };
    for (const Case& c : cases) {
        h.store().set_int("Complete", c.stage);
        h.store().set_int("Pass_" + std::to_string(c.stage), c.pass_before);
        v->show_victory(c.stage, "stage", 10, 0, 0);
        h.seconds(2.2);
        EXPECT_FALSE(v->go_home->active_self()) << "the way home waits for the stars";
        h.seconds(1.0);
        ASSERT_TRUE(v->go_home->active_self()) << "stage " << c.stage;
        EXPECT_EQ(v->stars[2]->active_self(), c.third_shown) << "stage " << c.stage;
        for (int i = 0; i < 3; ++i) {
            // A hidden third star is not checked for colour or fill, so its table values on normal
            // stages have no effect.
            if (i == 2 && !c.third_shown) continue;
            const eng::Color col = fill(i).color();
            // An earned star is drawn at full colour and opacity; an unearned one is black at 0.3
            // alpha.
            EXPECT_EQ(col.r == 1.0f && col.a == 1.0f, c.earned[static_cast<size_t>(i)])
                << "stage " << c.stage << " star " << i;
            if (!c.earned[static_cast<size_t>(i)]) {
                EXPECT_FLOAT_EQ(col.r, 0.0f);
                EXPECT_FLOAT_EQ(col.a, 0.3f);
            }
            EXPECT_NEAR(fill(i).fill_amount(), c.fill[static_cast<size_t>(i)], 1e-5)
                << "stage " << c.stage << " star " << i;
        }
        EXPECT_TRUE(h.sound_played("SE/StarAdd"));
    }
}

TEST_F(Result, CrystalOfferComesOnceInFourAfterTheTutorial) {
    int offers = 0;
    constexpr int kWins = 40;
    for (int i = 0; i < kWins; ++i) {
        v->show_victory(0, "1 - 1", 1, 0, 0);
        h.seconds(3.3);
        ASSERT_TRUE(v->go_home->active_self());
        offers += v->crystal_offer->active_self() ? 1 : 0;
    }
    // One in four of 40 wins means about 10 offers. The wide limits, 3 to 19, leave room for
    // chance but still catch an offer that comes nearly never or at every other win.
    EXPECT_GT(offers, 2);
    EXPECT_LT(offers, 20);

    h.store().set_int("Teaching", 5);
    // At one in four, eight wins without an offer would happen by chance about one time in ten, so
    // a single win would prove little.
    for (int i = 0; i < 8; ++i) {
        v->show_victory(0, "1 - 1", 1, 0, 0);
        h.seconds(3.3);
        EXPECT_FALSE(v->crystal_offer->active_self()) << "never during the tutorial";
    }
    EXPECT_TRUE(h.engine().log().contains("教學說明-第5步")) << "the tutorial's explanation opens instead";
}

}  // namespace
