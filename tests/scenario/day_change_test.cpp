// The day's missions against the device clock: which dates count as a new day (each of
// year, month and day compared on its own with the stored date of the last draw), and a
// game left open across midnight.
#include <gtest/gtest.h>

#include <string>

#include "tests/scenario/lobby_fixture.h"

namespace {

using lobby::Lobby;
using lobby::Preset;

// A player on 2024-05-20 who collected slot 1 and took the free chests, ten free
// rewards toward the gold chest.
Preset collected_day() {
    // Every case in this file starts from these entries, which follow the veteran's own in the
    // list.
    Preset p = lobby::veteran();
    const int ids[] = {19, 6, 13, 0, 9};
    for (int i = 0; i < 5; ++i) p.emplace_back("missions" + std::to_string(i), ids[i]);
    // Slot 0 stands at 1 and slot 1 at 10 with its reward taken, so a draw that clears them can be
    // told from a start that leaves them alone.
    p.insert(p.end(), {{"missions0_Scale", 1},
                       {"missions1_Scale", 10},
                       {"missions1_Get", 1},
                       {"FreeCopper", 0},
                       {"FreeSilver", 0},
                       {"FreeGold", 10}});
    return p;
}

bool drew_missions_for(Lobby& l, const eng::Date& d) {
    // The date is written without zero padding, as in 2024/5/21. The count must be exactly 1, so a
    // repeated draw gives false just as a missing one does.
    return l.log_count("儲存日期=" + std::to_string(d.year) + "/" + std::to_string(d.month) + "/" +
                       std::to_string(d.day)) == 1;
}

TEST(DayChange, TheStartOfTheGameDrawsOnADateWithAnyPartBeyondTheStoredOne) {
    struct Case {
        const char* what;
        eng::Date today;
        bool new_day;
    };
    // Stored date is 2024/5/20 and one larger part is enough. 2024/4/25 draws because 25 > 20
    // although 4 < 5, while 2023/5/20 has no larger part and does not.
    const Case cases[] = {
        {"the same day", {2024, 5, 20}, false},
        {"the next day", {2024, 5, 21}, true},
        {"the next month, on an earlier day", {2024, 6, 1}, true},
        {"a year later, on the same day", {2025, 5, 20}, true},
        {"the clock set back a day", {2024, 5, 19}, false},
        {"the clock set back a year", {2023, 5, 20}, false},
        {"set back to an earlier month but a later day number", {2024, 4, 25}, true},
        {"set back to the end of last year (month 12 beyond 5)", {2023, 12, 31}, true},
    };
    for (const Case& c : cases) {
        // A fresh lobby for each case keeps one draw's writes out of the next. No frames are run
        // before the checks, so the draw must be finished once the lobby is built.
        Lobby l(collected_day(), c.today);
        EXPECT_EQ(drew_missions_for(l, c.today), c.new_day) << c.what;
        if (c.new_day) {
            EXPECT_EQ(l.get("missions0"), 19) << c.what;
            for (int i = 0; i < 5; ++i) {
                EXPECT_EQ(l.get("missions" + std::to_string(i) + "_Scale"), 0) << c.what << " slot " << i;
                EXPECT_EQ(l.get("missions" + std::to_string(i) + "_Get"), 0) << c.what << " slot " << i;
            }
            EXPECT_EQ(l.get("year"), c.today.year) << c.what;
            EXPECT_EQ(l.get("month"), c.today.month) << c.what;
            EXPECT_EQ(l.get("day"), c.today.day) << c.what;
            // Both counters were preset to 0, so 1 and 10 can only come from the draw refilling
            // them.
            EXPECT_EQ(l.get("FreeCopper"), 1) << c.what;
            EXPECT_EQ(l.get("FreeSilver"), 10) << c.what;
            EXPECT_TRUE(l.shown("Canvas/FunctionBtn/Missions/Complete_icon")) << c.what;
        } else {
            EXPECT_EQ(l.get("missions1_Get"), 1) << c.what;
            EXPECT_EQ(l.get("missions1_Scale"), 10) << c.what;
            EXPECT_EQ(l.get("missions0_Scale"), 1) << c.what;
            EXPECT_EQ(l.get("FreeCopper"), 0) << c.what;
            EXPECT_EQ(l.get("FreeSilver"), 0) << c.what;
        }
        // Checked in both branches: a draw refills copper and silver but must leave gold progress
        // at 10.
        EXPECT_EQ(l.get("FreeGold"), 10) << c.what << ": the gold track counts across days";
    }
}

TEST(DayChange, AGameLeftOpenAcrossMidnightDrawsTheNewDayAtOnce) {
    Lobby l(collected_day());
    // Guards the premise: had the start already drawn, slot 1 would read 0 and the later checks
    // would prove nothing.
    ASSERT_EQ(l.get("missions1_Get"), 1);
    ASSERT_EQ(l.h.press("Canvas/FunctionBtn/Missions"), "");
    l.h.frames(2);
    EXPECT_TRUE(l.shown("Windows/Mission_Page/Card/Body/Mission_1/Complete"));

    const eng::Date tomorrow{2024, 5, 21};
    // Only the date changes here. The scene is not reloaded, so the running game has to notice it
    // within the single frame that follows.
    l.h.engine().set_date_override(tomorrow);
    l.h.frames(1);
    EXPECT_TRUE(drew_missions_for(l, tomorrow));
    EXPECT_EQ(l.get("missions1_Get"), 0);
    EXPECT_EQ(l.get("FreeSilver"), 10);
    // The open window shows the new day's rows.
    EXPECT_FALSE(l.shown("Windows/Mission_Page/Card/Body/Mission_1/Complete"));
    EXPECT_EQ(l.h.text("Windows/Mission_Page/Card/Body/Mission_0/Theme"), "完成  0 / 4 個日常任務！");
    // Sixty further frames on the same date must add no second draw, which holds only if the first
    // one moved the stored date forward.
    l.h.frames(60);
    EXPECT_EQ(l.log_count("儲存日期=2024/5/21"), 1) << "one draw for the day";
}

}  // namespace
