// The four reward windows played through their buttons in the lobby: what each row
// shows, when its chest can be collected, which chest opens, and that no reward pays
// twice.
#include <gtest/gtest.h>

#include <string>

#include "tests/scenario/lobby_fixture.h"

namespace {

using lobby::Lobby;
using lobby::Preset;

// Collects rewards by pressing row buttons under these four path prefixes and checks the outcome
// in three places: the row's text and touchability, the stored counters, and the log lines that
// name the opened chest. Each test presets progress, opens a window from the lobby and collects
// through one helper, which also dismisses the chest window so the next press can land. A frame is
// run after a collection before the row is read again. Chest counts are running totals over the
// whole test, so later expectations include earlier chests.
const std::string kDaily = "Windows/Mission_Page/Card/Body/Mission_";
const std::string kAchievement = "Windows/Achievement_Page/Card/Body/TouchBar/Row_";
const std::string kChallenge = "Windows/Challenge_Page/Card/Body/Mission";
const std::string kFree = "Windows/Advertise_Page/Card/Body/";

// Log line for one chest kind: the tests below treat 3 as bronze, 2 as silver and 1 as gold.
std::string chest_line(int kind) { return "開啟寶箱-種類" + std::to_string(kind); }

// Presses a reward's button and, when it opens the chest window, taps the window through
// entry by entry as a player does: the window lies over everything until it closes.
std::string take(Lobby& l, const std::string& path) {
    // Returns an empty string on success, otherwise the reason the press was refused, so callers
    // can compare with "" and see the cause on failure. A reward that opens no chest window also
    // succeeds.
    std::string why = l.h.press(path);
    if (!why.empty()) return why;
    l.h.frames(1);
    // Bounded at 40 taps, 16 seconds of game time, so a window that never closes is reported below
    // instead of hanging the test.
    for (int taps = 0; taps < 40 && l.shown("Windows/GetTreasure"); ++taps) {
        l.h.seconds(0.4);
        // Checked again because the window may have closed during the 0.4 s just run. The result
        // of the tap is ignored; what counts is whether the window is gone at the end.
        if (l.shown("Windows/GetTreasure")) l.h.press("Windows/GetTreasure/Next");
    }
    l.h.frames(1);
    return l.shown("Windows/GetTreasure") ? "the chest window stays open" : "";
}

Preset with(Preset p, const Preset& extra) {
    // Appends without merging: a key present in both lists stays twice, with the extra entry last.
    p.insert(p.end(), extra.begin(), extra.end());
    return p;
}

// Today's missions 19, 6, 13, 0, 9 with the given progress in slots 0..4.
Preset day(int s0, int s1, int s2, int s3, int s4) {
    Preset p = lobby::veteran();
    const int ids[] = {19, 6, 13, 0, 9};
    const int scales[] = {s0, s1, s2, s3, s4};
    for (int i = 0; i < 5; ++i) {
        // Two keys per slot, the mission id and its progress: slot 1 with progress 12 gives
        // missions1 = 6 and missions1_Scale = 12.
        p.emplace_back("missions" + std::to_string(i), ids[i]);
        p.emplace_back("missions" + std::to_string(i) + "_Scale", scales[i]);
    }
    return p;
}

TEST(DailyMissionWindow, CompleteRowsCollectOnceAndCountForTheFixedMission) {
    // Slot 2 (mana, target 20) is short; the others are at or beyond their targets.
    Lobby l(day(0, 12, 19, 1, 2));
    ASSERT_TRUE(l.h.press("Canvas/FunctionBtn/Missions").empty());
    l.h.frames(2);
    EXPECT_TRUE(l.shown("Canvas/FunctionBtn/Missions/Complete_icon"));
    // Progress beyond the target is shown capped.
    EXPECT_EQ(l.h.text(kDaily + "1/Theme"), "答對題目  10 / 10  題！");
    // Slot 0 is the fixed mission, which counts collected missions and needs 4; nothing has been
    // collected yet.
    EXPECT_FALSE(l.h.touchable(kDaily + "0/ReceiveBtn"));
    EXPECT_FALSE(l.h.touchable(kDaily + "2/ReceiveBtn"));

    for (int slot : {1, 3, 4}) {
        EXPECT_EQ(take(l, kDaily + std::to_string(slot) + "/ReceiveBtn"), "") << slot;
        l.h.frames(1);
        EXPECT_EQ(l.get("missions" + std::to_string(slot) + "_Get"), 1);
        EXPECT_TRUE(l.shown(kDaily + std::to_string(slot) + "/Complete"));
        EXPECT_FALSE(l.h.touchable(kDaily + std::to_string(slot) + "/ReceiveBtn")) << "collected once";
    }
    EXPECT_EQ(l.log_count(chest_line(3)), 3);
    EXPECT_EQ(l.get("Achievement_0_Scale"), 3);
    // Nothing is left to collect: the fixed mission stands at 3 of 4 and slot 2 at 19 of 20.
    EXPECT_FALSE(l.shown("Canvas/FunctionBtn/Missions/Complete_icon"));

    // The fourth reward completes the fixed mission; its own collection counts as a fifth.
    l.game().reports().report(jq::DailyMission::kManaSpent, 1);
    l.h.frames(1);
    ASSERT_EQ(take(l, kDaily + "2/ReceiveBtn"), "");
    l.h.frames(1);
    EXPECT_EQ(l.h.text(kDaily + "0/Theme"), "完成  4 / 4 個日常任務！");
    ASSERT_EQ(take(l, kDaily + "0/ReceiveBtn"), "");
    l.h.frames(1);
    // The stored count goes on past the target, 4 + 1 = 5, while the row's text stays capped at 4
    // / 4.
    EXPECT_EQ(l.get("missions0_Scale"), 5);
    EXPECT_EQ(l.h.text(kDaily + "0/Theme"), "完成  4 / 4 個日常任務！");
    EXPECT_EQ(l.log_count(chest_line(3)), 4);
    EXPECT_EQ(l.log_count(chest_line(2)), 1);
    // Counts all five collections, the fixed mission included: 3 in the loop, then slot 2, then
    // slot 0.
    EXPECT_EQ(l.get("Achievement_0_Scale"), 5);
    EXPECT_NE(l.h.press(kDaily + "0/ReceiveBtn"), "") << "a collected row refuses the press";
    EXPECT_EQ(l.log_count(chest_line(2)), 1);
}

TEST(AchievementWindow, StagesCollectOneByOneWithTheirChests) {
    // Critical hits (25, 50, 125, 250, 500) far ahead: four stages are waiting.
    Lobby l(with(lobby::veteran(), {{"Achievement_0_Scale", 5}, {"Achievement_13_Scale", 260}}));
    ASSERT_EQ(l.h.press("Canvas/FunctionBtn/Achievements"), "");
    l.h.frames(2);
    EXPECT_TRUE(l.shown("Canvas/FunctionBtn/Achievements/Complete_icon"));
    ASSERT_EQ(take(l, kAchievement + "0/ReceiveBtn"), "");
    l.h.frames(1);
    // The number in brackets is the stage now being worked on, counted from 1: the first is
    // collected, so the row shows stage 2 with its target of 10.
    EXPECT_EQ(l.h.text(kAchievement + "0/Theme"), "完成日常任務  5 / 10  次(2)");
    EXPECT_FALSE(l.h.touchable(kAchievement + "0/ReceiveBtn"));

    const int kinds[] = {3, 3, 2, 2};
    // Bronze starts at 1 because the row 0 reward just collected has already logged one. After
    // each turn the totals are 2, 3, 3, 3 bronze and 0, 0, 1, 2 silver.
    int bronze = 1, silver = 0;
    for (int kind : kinds) {
        ASSERT_EQ(take(l, kAchievement + "13/ReceiveBtn"), "");
        l.h.frames(1);
        (kind == 3 ? bronze : silver) += 1;
        EXPECT_EQ(l.log_count(chest_line(3)), bronze);
        EXPECT_EQ(l.log_count(chest_line(2)), silver);
    }
    // Stores the number of stages collected, so it is one less than the stage shown in the text: 4
    // stored, (5) shown.
    EXPECT_EQ(l.get("Achievement_13"), 4);
    EXPECT_EQ(l.h.text(kAchievement + "13/Theme"), "觸發暴擊  260 / 500  次(5)");
    EXPECT_FALSE(l.h.touchable(kAchievement + "13/ReceiveBtn"));

    // The last stage pays gold; a finished row shows its marker and the final target.
    l.game().reports().report(jq::Achievement::kCriticalHits, 300);
    l.h.frames(1);
    ASSERT_EQ(take(l, kAchievement + "13/ReceiveBtn"), "");
    l.h.frames(1);
    EXPECT_EQ(l.log_count(chest_line(1)), 1);
    EXPECT_EQ(l.get("Achievement_13"), 5);
    // Progress is now 260 + 300 = 560 and is shown capped at 500; the stage number in brackets is
    // gone once no stage remains.
    EXPECT_EQ(l.h.text(kAchievement + "13/Theme"), "觸發暴擊  500 / 500  次");
    EXPECT_TRUE(l.shown(kAchievement + "13/Complete"));
    EXPECT_FALSE(l.shown("Canvas/FunctionBtn/Achievements/Complete_icon"));
}

TEST(FreeRewards, ChallengeAndSilverChestsCountAsFreeRewardsAndFillTheGoldTrack) {
    // Daily mission 5 (a free reward) sits in slot 1.
    Preset p = with(lobby::veteran(), {{"missions0", 19},
                                       {"missions1", 5},
                                       {"missions2", 1},
                                       {"missions3", 2},
                                       {"missions4", 3},
                                       {"Challenge", 47},
                                       {"FreeCopper", 1},
                                       {"FreeSilver", 10}});
    Lobby l(p);
    ASSERT_EQ(l.h.press("Canvas/FunctionBtn/Challenge"), "");
    l.h.frames(2);
    EXPECT_EQ(l.h.text(kChallenge + "/Theme"), "累積答對  40 / 40  題 (需完成關卡)");
    ASSERT_EQ(take(l, kChallenge + "/ReceiveBtn"), "");
    l.h.frames(1);
    // The preset was 47, so a carry-over would leave 7 here.
    EXPECT_EQ(l.get("Challenge"), 0) << "answers beyond 40 are not carried over";
    EXPECT_EQ(l.log_count(chest_line(2)), 1);
    // One collection moves three counters at once: the daily mission in slot 1, achievement 6 and
    // the gold track.
    EXPECT_EQ(l.get("missions1_Scale"), 1);
    EXPECT_EQ(l.get("Achievement_6_Scale"), 1);
    EXPECT_EQ(l.get("FreeGold"), 1);
    EXPECT_FALSE(l.h.touchable(kChallenge + "/ReceiveBtn"));
    ASSERT_EQ(l.h.press("Windows/Challenge_Page/Card/Close"), "");

    ASSERT_EQ(l.h.press("Canvas/FunctionBtn/FreeChest"), "");
    l.h.frames(2);
    ASSERT_EQ(take(l, kFree + "FreeCopper"), "");
    l.h.frames(1);
    EXPECT_EQ(l.get("FreeCopper"), 0);
    EXPECT_EQ(l.log_count(chest_line(3)), 1);
    EXPECT_FALSE(l.h.touchable(kFree + "FreeCopper"));
    EXPECT_EQ(l.get("FreeGold"), 1) << "the bronze chest is not a free reward";

    // Nine of the ten silver chests, which together with the challenge's one bring the gold track
    // to 1 + 9 = 10, enough to collect it. One chest is left for after the reset.
    for (int i = 0; i < 9; ++i) {
        ASSERT_EQ(take(l, kFree + "FreeSilver"), "") << i;
        l.h.frames(1);
    }
    EXPECT_EQ(l.h.text(kFree + "FreeSilver"), "觀看廣告(1)");
    EXPECT_EQ(l.get("FreeGold"), 10);
    ASSERT_EQ(take(l, kFree + "Mission/ReceiveBtn"), "");
    l.h.frames(1);
    // Collecting the gold chest empties the track.
    EXPECT_EQ(l.get("FreeGold"), 0);
    EXPECT_EQ(l.log_count(chest_line(1)), 1);
    ASSERT_EQ(take(l, kFree + "FreeSilver"), "");
    l.h.frames(1);
    EXPECT_EQ(l.get("FreeSilver"), 0);
    // One silver chest from the challenge and ten from this window.
    EXPECT_EQ(l.log_count(chest_line(2)), 11);
    EXPECT_FALSE(l.h.touchable(kFree + "FreeSilver"));
    // Also 11, so neither the bronze nor the gold chest was counted as a free reward.
    EXPECT_EQ(l.get("Achievement_6_Scale"), 11);
    EXPECT_EQ(l.get("missions1_Scale"), 11);
}

}  // namespace
