// The game controller's services: stars and level, the counter increment and its
// mission reports, the play-time timer, the links, the key shortcut, quit and the
// debugging control.
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/core/settings_store.h"
#include "game/scenes/Scenes.h"
#include "game/scenes/SocialLinks.h"
#include "tests/scenario/lobby_fixture.h"

namespace {

using lobby::Lobby;
using lobby::Preset;

Preset with(Preset extra) {
    Preset p = lobby::veteran();
    // The extra entries go last and nothing is deduplicated, so a key that the veteran also has
    // appears twice, with the test's value second.
    p.insert(p.end(), extra.begin(), extra.end());
    return p;
}

TEST(stars, CountsClearedScoreAndBossScore) {
    struct Case {
        int stage;
        int complete;
        int score;
        int stars;
    };
    // A stage counts as cleared when Complete is greater than its index: stage 4 earns nothing at
    // Complete 4 and one star at 5. A score of 500 adds the second star, and 1500 adds a third on
    // boss stages only.
    const Case cases[] = {
        {3, 4, 1500, 3},                                  // boss stage, cleared, 1500
        {3, 4, 1499, 2},                                  // one short of the boss star
        {4, 5, 5000, 2},                                  // normal stages stop at two
        {4, 5, 499, 1},    {4, 5, 0, 1},   {4, 4, 0, 0},  // stage 4 not cleared yet
        {15, 16, 1500, 3}, {0, 1, 500, 2},
    };
    for (const Case& c : cases) {
        Lobby l(with({{"Complete", c.complete}, {"Pass_" + std::to_string(c.stage), c.score}}));
        EXPECT_EQ(l.game().stars(c.stage), c.stars) << "stage " << c.stage << " score " << c.score;
    }
    // The range runs past both ends of the stages used above, so -1, 16 and 17 must answer false
    // rather than be taken for bosses.
    for (int x = -1; x <= 17; ++x) {
        const bool boss = x == 3 || x == 6 || x == 8 || x == 11 || x == 13 || x == 15;
        EXPECT_EQ(jq::GameController::is_boss_stage(x), boss) << x;
    }
}

TEST(ReLv, SumsTheStarsOfTheClearedStagesAndShowsThem) {
    struct Case {
        const char* what;
        Preset preset;
        int level;
    };
    // In the second case stages 0 to 3 are cleared: 600 gives stage 0 two stars, stages 1 and 2
    // give one each, and boss stage 3 with 1500 gives three, 7 in all. In the third, Pass_2 is
    // ignored because Complete 2 covers only stages 0 and 1.
    const Case cases[] = {
        {"nothing cleared, scores ignored", {{"Complete", 0}, {"Pass_0", 5000}, {"Pass_3", 5000}}, 0},
        {"three stages, one boss",
         {{"Complete", 4}, {"Pass_0", 600}, {"Pass_3", 1500}},
         1 + 2 + 1 + 1 + 3 - 1},
        {"uncleared stage's score not summed", {{"Complete", 2}, {"Pass_2", 900}}, 2},
    };
    for (const Case& c : cases) {
        // Nothing asks for a refresh here, so the start of the scene itself must compute the
        // level, store it, copy it to the achievement and fill the label.
        Lobby l(with(c.preset));
        EXPECT_EQ(l.get("Lv"), c.level) << c.what;
        EXPECT_EQ(l.get("Achievement_1_Scale"), c.level) << c.what;
        EXPECT_EQ(l.h.text("Canvas/Status/Level/Value"), "等級：" + std::to_string(c.level)) << c.what;
    }
    // Recomputed on demand from what is stored now.
    Lobby l(with({{"Complete", 1}}));
    // This writes straight to the store, past the controller, so the test calls refresh_level
    // itself. Stages 0 to 6 then give one star each, bosses 3 and 6 included since they have no
    // score, which makes 7.
    l.h.store().set_int("Complete", 7);
    l.game().refresh_level();
    EXPECT_EQ(l.get("Lv"), 7);
    EXPECT_EQ(l.h.text("Canvas/Status/Level/Value"), "等級：7");
}

TEST(AddItem, WritesLogsAndReportsGoldAndCrystalGains) {
    // Slot 1 holds mission 1 (gold), slot 2 mission 2 (crystals).
    Lobby l(
        with({{"Item_0", 2000}, {"Item_1", 5}, {"missions1", 1}, {"missions2", 2}, {"missions1_Scale", 40}}));
    auto& g = l.game();

    // 2000 - 300 leaves 1700. The mission is still reported, but with 0, so its progress stays at
    // 40 instead of dropping by the amount spent.
    g.add_item(0, -300);
    EXPECT_EQ(l.get("Item_0"), 1700);
    EXPECT_EQ(l.log_count("Item_0+-300,=1700"), 1);
    EXPECT_EQ(l.log_count("日常任務回報-1,+0"), 1);  // spending reports 0
    EXPECT_EQ(l.get("missions1_Scale"), 40);
    EXPECT_EQ(l.h.text("Canvas/Status/Gold/Value"), "1,700");  // refreshed at once

    // The gain counts in full for both: 1700 + 12500 = 14200 in the wallet and 40 + 12500 = 12540
    // on the mission.
    g.add_item(0, 12500);
    EXPECT_EQ(l.get("missions1_Scale"), 12540);
    EXPECT_EQ(l.h.text("Canvas/Status/Gold/Value"), "14,200");

    // Unlike gold, crystals change in the store without touching the label, which keeps showing 5
    // until refresh_wallet runs. Code that adds crystals has to make that call.
    g.add_item(1, 25);
    EXPECT_EQ(l.get("Item_1"), 30);
    EXPECT_EQ(l.log_count("日常任務回報-2,+25"), 1);
    EXPECT_EQ(l.get("missions2_Scale"), 25);
    EXPECT_EQ(l.h.text("Canvas/Status/Crystal/Value"), "5");  // the caller refreshes it
    g.refresh_wallet();
    EXPECT_EQ(l.h.text("Canvas/Status/Crystal/Value"), "30");

    // Other items report nothing.
    const size_t lines = l.h.engine().log().lines().size();
    // The total log length grows by one, the item's own line, which rules out a mission report.
    // The count is also allowed to go below zero.
    g.add_item(6, -1);
    EXPECT_EQ(l.get("Item_6"), -1);
    EXPECT_EQ(l.h.engine().log().lines().size(), lines + 1);

    // A huge count saturates instead of overflowing.
    l.h.store().set_int("Item_0", 2147483000);
    // The plain sum would be 2147484000, 353 above the largest 32-bit int, so the stored count
    // must stop at 2147483647 and not wrap to a negative number.
    g.add_item(0, 1000);
    EXPECT_EQ(l.get("Item_0"), 2147483647);
}

TEST(with_thousands, GroupsThousands) {
    struct Case {
        int64_t value;
        const char* text;
    };
    // The sign must not count as a digit, or -300 would come out with a comma after the minus. The
    // last value has a magnitude that does not fit a 32-bit int, so negating it in that width
    // would overflow.
    const Case cases[] = {{0, "0"},
                          {999, "999"},
                          {1000, "1,000"},
                          {12500, "12,500"},
                          {-300, "-300"},
                          {-1234567, "-1,234,567"},
                          {2147483647, "2,147,483,647"},
                          {-2147483648LL, "-2,147,483,648"}};
    for (const Case& c : cases) EXPECT_EQ(jq::GameController::with_thousands(c.value), c.text) << c.value;
}

TEST(OnlineMinute, ReportsEachFullMinuteOfPlay) {
    Lobby l(with({{"missions3", 7}}));
    // The timer began with the scene's start, in its first frame.
    const double started = 1.0 / 60.0;
    // The argument is measured from the timer's start, not from the previous call, so successive
    // calls take growing totals such as 59, 60 and 119.9.
    auto play_until = [&](double since_start) {
        while (l.h.engine().clock().time() < started + since_start) l.h.frames(1);
    };
    auto minutes = [&] { return l.log_count("任務-上線1分鐘"); };
    play_until(59.0);
    EXPECT_EQ(minutes(), 0);
    play_until(60.0);
    // One more frame lets the report arrive just after the clock reaches the full minute, so the
    // check does not hang on exact floating-point equality.
    l.h.frames(1);
    EXPECT_EQ(minutes(), 1);
    EXPECT_EQ(l.get("missions3_Scale"), 1);
    EXPECT_EQ(l.get("Achievement_10_Scale"), 1);
    // Just short of the second minute the count must still be 1, which shows that the timer waits
    // a whole minute again after its first report.
    play_until(119.9);
    EXPECT_EQ(minutes(), 1);
    play_until(120.0);
    l.h.frames(1);
    EXPECT_EQ(minutes(), 2);
    EXPECT_EQ(l.get("missions3_Scale"), 2);
    EXPECT_EQ(l.get("Achievement_10_Scale"), 2);
}

TEST(SocialLinks, CountTheMissionOnEveryPressAndOpenThePage) {
    Lobby l(with({{"missions1", 16}, {"missions2", 17}}));
    // Slot 1 holds the mission for this button and slot 2 the one for Instagram. Two presses must
    // count 2 and open the page twice, since repeats are not merged.
    ASSERT_EQ(l.h.press("Canvas/FunctionBtn/Facebook"), "");
    ASSERT_EQ(l.h.press("Canvas/FunctionBtn/Facebook"), "");
    ASSERT_EQ(l.h.press("Canvas/FunctionBtn/Instagram"), "");
    EXPECT_EQ(l.get("missions1_Scale"), 2);
    EXPECT_EQ(l.get("missions2_Scale"), 1);
    const std::vector<std::string> urls = {jq::kDefaultFacebookLink, jq::kDefaultFacebookLink,
                                           jq::kDefaultInstagramLink};
    EXPECT_EQ(l.h.platform().opened_urls(), urls);
}

TEST(SocialLinks, ARefusalIsLoggedAfterTheMissionCounted) {
    Lobby l(with({{"missions4", 17}}));
    // With the platform refusing, the mission still moves to 1: progress does not depend on the
    // page opening.
    l.h.platform().set_refuse_urls(true);
    ASSERT_EQ(l.h.press("Canvas/FunctionBtn/Instagram"), "");
    EXPECT_EQ(l.get("missions4_Scale"), 1);
    EXPECT_TRUE(l.h.engine().log().contains(std::string("無法開啟連結：") + jq::kDefaultInstagramLink));
}

TEST(SocialLinks, EnvironmentOverridesTheAddresses) {
    ::setenv("JAMOQUEST_LINK_FB", "https://example.org/fb-page", 1);
    ::setenv("JAMOQUEST_LINK_IG", "", 1);  // empty keeps the default
    // The variables are set before the lobby is built and stay set through both presses, so the
    // test holds whether the addresses are read at start or at the press.
    Lobby l(lobby::veteran());
    ASSERT_EQ(l.h.press("Canvas/FunctionBtn/Facebook"), "");
    ASSERT_EQ(l.h.press("Canvas/FunctionBtn/Instagram"), "");
    ::unsetenv("JAMOQUEST_LINK_FB");
    ::unsetenv("JAMOQUEST_LINK_IG");
    const std::vector<std::string> urls = {"https://example.org/fb-page", jq::kDefaultInstagramLink};
    EXPECT_EQ(l.h.platform().opened_urls(), urls);
}

TEST(KeyT, ReportsTheThreeAchievementsOncePerPress) {
    // Starting achievement 6 at 1 shows that the key adds to stored progress: 1 + 3 = 4, where
    // overwriting would leave 3.
    Lobby l(with({{"Achievement_6_Scale", 1}}));
    l.h.engine().input().push_key("T");
    l.h.frames(1);
    EXPECT_EQ(l.get("Achievement_5_Scale"), 5);
    EXPECT_EQ(l.get("Achievement_6_Scale"), 4);
    EXPECT_EQ(l.get("Achievement_7_Scale"), 10);
    l.h.frames(5);  // held or not, only the press counts
    EXPECT_EQ(l.get("Achievement_7_Scale"), 10);
}

TEST(Quit, AsksTheEngineToEnd) {
    Lobby l(lobby::veteran());
    // Checked before the press so that the later true can only come from the button.
    EXPECT_FALSE(l.h.engine().quit_requested());
    ASSERT_EQ(l.h.press("Canvas/FunctionBtn/Quit"), "");
    EXPECT_TRUE(l.h.engine().quit_requested());
}

TEST(DebugControl, ExistsOnlyWithTheDebugOption) {
    Lobby plain(lobby::veteran());
    EXPECT_EQ(plain.h.find("Canvas/Debug"), nullptr);

    test::EngineFixture f;
    jq::GameOptions options;
    options.debug = true;
    // The scenes are registered by hand because the debug option has to be given at registration,
    // before the lobby is loaded.
    jq::register_scenes(f.engine(), options);
    f.store().set_int("Teaching", 999);
    f.engine().load_scene("Lobby");
    f.frames(2);
    eng::Node* button = f.engine().root().find("Canvas/Debug/TestBattle");
    // This must be an ASSERT, since the next line dereferences the pointer and a missing button
    // would crash the test program.
    ASSERT_NE(button, nullptr);
    ASSERT_TRUE(f.engine().click(*button));
    EXPECT_TRUE(f.engine().log().contains("測試戰鬥"));
}

}  // namespace
