// Every daily mission id 0..19 and achievement id 0..13 with the reporters that move it
// and their amounts, each driven through the real flow that reports it: the lobby's
// timers, links and reward windows, and battles won (a normal stage and a boss), lost
// and abandoned. Reports made inside a battle's single operations (critical hits,
// poison, mana, items, Jieun's skills) are driven one by one in the fight and skill
// tests named in the table.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "game/battle/BattleResult.h"
#include "game/battle/Party.h"
#include "game/enemies/Enemy.h"
#include "tests/scenario/battle_driver.h"

namespace {

enum class Flow {
    kStart,     // the lobby starting on a save with stars and heroes
    kMinute,    // a minute of play
    kFacebook,  // the two links
    kInstagram,
    kCollectDaily,     // a complete daily row collected
    kChallengeChest,   // the challenge chest, a free reward
    kFreeSilver,       // a free silver chest, a free reward
    kCrystalGift,      // the crystal offer after a win, a free reward
    kWin,              // stage 0 won with right answers only
    kBossWin,          // the first boss (stage 3) won
    kLoss,             // stage 0 lost
    kRetreat,          // stage 0 abandoned after right answers
    kBuyWithGold,      // kimchi bought in the shop (2,000 gold)
    kBuyWithCrystals,  // fried chicken and beer bought in the shop (50 crystals)
    kElsewhere,        // a battle operation, driven in the test named
    kNotInGame,        // the flow that reports it is not in the game yet
};

// What a flow did, for the amounts that depend on it.
struct Outcome {
    int answers = 0, attacks = 0, score = 0, gold = 0, crystals = 0, stars = 0, heroes = 0;
};

struct Row {
    char track;  // 'M' daily mission, 'A' achievement
    int id;
    const char* reporter;
    Flow flow;
    // The amount reported, from the flow's outcome.
    std::function<int(const Outcome&)> amount;
    // How many reports of that amount the flow makes.
    std::function<int(const Outcome&)> times;
};

int one(const Outcome&) { return 1; }
int zero(const Outcome&) { return 0; }

const std::vector<Row>& table() {
    static const std::vector<Row> kRows = {
        {'M', 0, "the battle's win", Flow::kWin, one, one},
        {'M', 1, "the gold won, with the result", Flow::kWin, [](const Outcome& o) { return o.gold; }, one},
        {'M', 2, "the crystals won, with the result", Flow::kWin, [](const Outcome& o) { return o.crystals; },
         one},
        {'M', 3, "the shop, after a purchase with gold", Flow::kBuyWithGold, one, one},
        {'M', 3, "the shop, after a purchase with crystals", Flow::kBuyWithCrystals, one, one},
        {'M', 4, "an item used in battle (Fight.OperationsReportToTheirMissionsAndAchievements)",
         Flow::kElsewhere, one, one},
        {'M', 5, "a free reward: the challenge chest", Flow::kChallengeChest, one, one},
        {'M', 5, "a free reward: a free silver chest", Flow::kFreeSilver, one, one},
        {'M', 5, "a free reward: the crystal gift", Flow::kCrystalGift, one, one},
        {'M', 6, "every right answer", Flow::kWin, one, [](const Outcome& o) { return o.answers; }},
        {'M', 7, "a minute of play", Flow::kMinute, one, one},
        {'M', 8, "the stage score, with the result", Flow::kWin, [](const Outcome& o) { return o.score; },
         one},
        {'M', 9, "a critical hit (Fight.OperationsReportToTheirMissionsAndAchievements)", Flow::kElsewhere,
         one, one},
        {'M', 10, "Jieun's fire (HeroSkills.EveryHeroUsesEachOfItsSkillsInBattle)", Flow::kElsewhere, one,
         one},
        {'M', 11, "Jieun's thunder (HeroSkills.EveryHeroUsesEachOfItsSkillsInBattle)", Flow::kElsewhere, one,
         one},
        {'M', 12, "Jieun's water (HeroSkills.EveryHeroUsesEachOfItsSkillsInBattle)", Flow::kElsewhere, one,
         one},
        {'M', 13, "mana spent by either side (Fight.OperationsReportToTheirMissionsAndAchievements)",
         Flow::kElsewhere, one, one},
        {'M', 14, "every normal attack, at its end", Flow::kWin, one,
         [](const Outcome& o) { return o.attacks; }},
        {'M', 15, "a battle led by Jieun", Flow::kWin, one, one},
        {'M', 16, "the Facebook link", Flow::kFacebook, one, one},
        {'M', 17, "the Instagram link", Flow::kInstagram, one, one},
        {'M', 18, "a syllable voice played from the chart's cells", Flow::kNotInGame, one, one},
        {'M', 19, "a daily reward collected", Flow::kCollectDaily, one, one},
        {'A', 0, "a daily reward collected", Flow::kCollectDaily, one, one},
        {'A', 1, "the star total, written, then reported as 0", Flow::kStart, zero, one},
        {'A', 2, "a normal enemy beaten", Flow::kWin, one, one},
        {'A', 3, "a boss beaten", Flow::kBossWin, one, one},
        {'A', 4, "the right answers of a battle won", Flow::kWin, [](const Outcome& o) { return o.answers; },
         one},
        {'A', 4, "the right answers of a battle lost", Flow::kLoss, zero, one},
        {'A', 4, "the right answers of a battle abandoned", Flow::kRetreat,
         [](const Outcome& o) { return o.answers; }, one},
        {'A', 5, "the heroes unlocked, set", Flow::kStart, [](const Outcome& o) { return o.heroes; }, one},
        {'A', 6, "a free reward: the challenge chest", Flow::kChallengeChest, one, one},
        {'A', 6, "a free reward: a free silver chest", Flow::kFreeSilver, one, one},
        {'A', 6, "a free reward: the crystal gift", Flow::kCrystalGift, one, one},
        {'A', 7, "a battle lost", Flow::kLoss, one, one},
        {'A', 8, "the price of a purchase with gold", Flow::kBuyWithGold, [](const Outcome&) { return 2000; },
         one},
        {'A', 8, "the price of a purchase with crystals", Flow::kBuyWithCrystals,
         [](const Outcome&) { return 50; }, one},
        {'A', 9, "the stage score, with the result", Flow::kWin, [](const Outcome& o) { return o.score; },
         one},
        {'A', 10, "a minute of play", Flow::kMinute, one, one},
        {'A', 11, "poison dealt or taken (Fight.OperationsReportToTheirMissionsAndAchievements)",
         Flow::kElsewhere, one, one},
        {'A', 12, "a kimchi eaten in battle (Fight.OperationsReportToTheirMissionsAndAchievements)",
         Flow::kElsewhere, one, one},
        {'A', 13, "a critical hit (Fight.OperationsReportToTheirMissionsAndAchievements)", Flow::kElsewhere,
         one, one},
    };
    return kRows;
}

using Stored = std::vector<std::pair<std::string, int>>;

// A player past the tutorial on the fixture's date, with today's slots set (slot 1 a
// complete mission 6).
Stored veteran() {
    return {
        {"Teaching", 999},  {"year", 2024},          {"month", 5},      {"day", 20},        {"missions0", 19},
        {"missions1", 6},   {"missions1_Scale", 10}, {"missions2", 1},  {"missions3", 2},   {"missions4", 3},
        {"FreeSilver", 10}, {"FreeCopper", 1},       {"Challenge", 40}, {"DoubleCheck", 1}, {"Item_0", 2500},
        {"Item_1", 60}};
}

struct Driven : battle_test::BattleDriver {
    Outcome outcome;
    explicit Driven(const Stored& stored) : BattleDriver(7, stored) {
        // On the stored date, so the game sees no new day and keeps the slots set here.
        h.engine().set_date_override(eng::Date{2024, 5, 20});
        for (const auto& [key, value] : stored) h.store().set_int(key, value);
        h.frames(1);
        h.engine().log().clear();
    }

    void win_stage(int stage) {
        ASSERT_TRUE(battle->start_battle(stage));
        ASSERT_TRUE(wait_for([&] { return hero_turn(); }, 30.0));
        const int gold_before = h.store().get_int("Item_0");
        while (!shown("BattleCanvas/Victory") && outcome.attacks < 30) {
            if (battle->current_enemy && outcome.attacks == 3) battle->current_enemy->hp(1);
            normal_attack(true);
            ++outcome.attacks;
            ++outcome.answers;
            ASSERT_TRUE(wait_for([&] { return hero_turn() || shown("BattleCanvas/Victory"); }, 40.0));
        }
        ASSERT_TRUE(wait_for([&] { return shown("BattleCanvas/Victory/Card/Body/GoHome"); }, 26.0));
        const auto* victory = h.find("BattleCanvas/Victory")->get<jq::BattleResult>();
        outcome.gold = victory->item_quantity[0];
        outcome.crystals = victory->item_quantity[1];
        outcome.score = h.store().get_int("Pass_" + std::to_string(stage));
        EXPECT_EQ(h.store().get_int("Item_0") - gold_before, outcome.gold);
    }
    void go_home(const std::string& panel) {
        press("BattleCanvas/" + panel + "/Card/Body/" + (panel == "Victory" ? "GoHome/Home" : "Home"));
        h.seconds(2.5);
    }

    void drive(Flow flow) {
        switch (flow) {
            case Flow::kStart:
                break;
            case Flow::kMinute:
                h.seconds(60.5);
                break;
            case Flow::kFacebook:
                press("Canvas/FunctionBtn/Facebook");
                break;
            case Flow::kInstagram:
                press("Canvas/FunctionBtn/Instagram");
                break;
            case Flow::kCollectDaily:
                press("Canvas/FunctionBtn/Missions");
                h.frames(2);
                press("Windows/Mission_Page/Card/Body/Mission_1/ReceiveBtn");
                break;
            case Flow::kChallengeChest:
                press("Canvas/FunctionBtn/Challenge");
                h.frames(2);
                press("Windows/Challenge_Page/Card/Body/Mission/ReceiveBtn");
                break;
            case Flow::kFreeSilver:
                press("Canvas/FunctionBtn/FreeChest");
                h.frames(2);
                press("Windows/Advertise_Page/Card/Body/FreeSilver");
                break;
            case Flow::kCrystalGift: {
                win_stage(0);
                // The offer comes with one win in four; this one is made to show it.
                h.find("BattleCanvas/Victory/Card/Body/GoHome/Crystal")->set_active(true);
                h.frames(1);
                h.engine().log().clear();
                press("BattleCanvas/Victory/Card/Body/GoHome/Crystal");
                h.frames(1);
                EXPECT_FALSE(shown("BattleCanvas/Victory/Card/Body/GoHome/Crystal")) << "taken once";
                break;
            }
            case Flow::kWin:
                win_stage(0);
                go_home("Victory");
                break;
            case Flow::kBossWin:
                win_stage(3);
                go_home("Victory");
                break;
            case Flow::kLoss:
                ASSERT_TRUE(battle->start_battle(0));
                ASSERT_TRUE(wait_for([&] { return hero_turn(); }, 30.0));
                battle->hero_party->hp(1);
                normal_attack(false);
                ASSERT_TRUE(wait_for([&] { return shown("BattleCanvas/Defeat"); }, 30.0));
                go_home("Defeat");
                break;
            case Flow::kRetreat:
                ASSERT_TRUE(battle->start_battle(0));
                ASSERT_TRUE(wait_for([&] { return hero_turn(); }, 30.0));
                normal_attack(true);
                ++outcome.answers;
                ++outcome.attacks;
                ASSERT_TRUE(wait_for([&] { return hero_turn(); }, 40.0));
                press("BattleCanvas/Command/Main/Retreat");
                h.seconds(4.0);
                break;
            case Flow::kBuyWithGold:
            case Flow::kBuyWithCrystals:
                press("Canvas/HomeBtn/Tabs/Tab_3");
                h.frames(2);
                press(std::string("Canvas/PageGroup/Page_Shop/Content/TouchBar/isItem_") +
                      (flow == Flow::kBuyWithGold ? "1" : "5") + "/Buy");
                break;
            case Flow::kElsewhere:
            case Flow::kNotInGame:
                break;
        }
    }
};

std::string line(char track, int id, int amount) {
    return std::string(track == 'M' ? "日常任務回報-" : "成就回報-") + std::to_string(id) + ",+" +
           std::to_string(amount);
}

TEST(ReporterTable, EveryIdHasItsReportersAndEachFlowReportsItsAmount) {
    std::set<std::pair<char, int>> listed;
    for (const Row& r : table()) listed.insert({r.track, r.id});
    for (int id = 0; id < 20; ++id) EXPECT_TRUE(listed.count({'M', id})) << "daily mission " << id;
    for (int id = 0; id < 14; ++id) EXPECT_TRUE(listed.count({'A', id})) << "achievement " << id;

    std::map<Flow, std::vector<const Row*>> by_flow;
    for (const Row& r : table()) by_flow[r.flow].push_back(&r);
    for (const auto& [flow, rows] : by_flow) {
        if (flow == Flow::kElsewhere || flow == Flow::kNotInGame) continue;
        Stored stored = veteran();
        // Stars on two cleared stages and two heroes unlocked, for the start's reports.
        if (flow == Flow::kStart) {
            stored.insert(stored.end(),
                          {{"Complete", 2}, {"Pass_0", 600}, {"UnlockChar_1", 1}, {"UnlockChar_3", 2}});
        }
        if (flow == Flow::kBossWin) stored.emplace_back("Complete", 4);
        if (flow == Flow::kStart) {
            // The start's reports come before the log is cleared: read them from a fresh lobby.
            test::GameHarness h("Lobby", 7);
            for (const auto& [k, v] : stored) h.store().set_int(k, v);
            h.engine().load_scene("Lobby");
            h.frames(2);
            const Outcome o{0, 0, 0, 0, 0, 0, 2};
            for (const Row* r : rows)
                EXPECT_GE(h.log_count(line(r->track, r->id, r->amount(o))), r->times(o)) << r->reporter;
            // Stage 0 cleared with 600 (two stars), stage 1 cleared (one star).
            EXPECT_EQ(h.store().get_int("Achievement_1_Scale"), 3) << "the star total, written";
            continue;
        }
        Driven d(stored);
        d.drive(flow);
        if (::testing::Test::HasFatalFailure()) return;
        for (const Row* r : rows) {
            EXPECT_EQ(d.h.log_count(line(r->track, r->id, r->amount(d.outcome))), r->times(d.outcome))
                << r->reporter << " (" << r->track << r->id << ")";
        }
    }
}

}  // namespace
