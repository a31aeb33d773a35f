// The bot on its calendar: three simulated days of four battles each. Every day draws
// its five missions, the bot's play moves them, and each one that reaches its target is
// collected by the bot the same day, with the free chests of the day. (Missions only a
// shop purchase, a social link or Jieun's skills move may stay at 0: the bot buys
// through its stand-ins, never opens the links, and Jieun's skills wait for her mana.)
#include <gtest/gtest.h>

#include <array>
#include <map>
#include <set>
#include <string>

#include "game/autoplay/Autoplay.h"
#include "tests/scenario/lobby_fixture.h"

namespace {

struct Slot {
    int id = -1;
    int progress = 0;
    bool complete = false;
    bool taken = false;
};

const std::set<int> kMovedByBattles = {0, 1, 2, 6, 7, 8, 14};
const std::set<int> kReachedByBattles = {0, 8, 14};

constexpr std::array<int, 20> kTargets = {1, 500, 10, 1, 1, 1, 10, 5, 100, 2, 3, 3, 3, 20, 3, 1, 1, 1, 10, 4};

TEST(BotCalendar, ThreeDaysDrawProgressAndCollectTheirMissions) {
    lobby::Lobby l;
    jq::AutoplayOptions options;
    options.battles = 12;
    options.battles_per_day = 4;
    options.seed = 3;
    options.print = false;
    jq::Autoplay bot(l.h.engine(), options);

    // What each day's slots went through, by the stored day number.
    std::map<int, std::array<Slot, 5>> days;
    std::map<int, int> silver_left;
    int frames = 0;
    while (!bot.finished() && frames < 12 * 20000) {
        bot.tick();
        l.h.frames(1);
        ++frames;
        auto& slots = days[l.get("day")];
        for (int i = 0; i < 5; ++i) {
            const std::string key = "missions" + std::to_string(i);
            Slot& s = slots[static_cast<size_t>(i)];
            s.id = l.get(key);
            s.progress = std::max(s.progress, l.get(key + "_Scale"));
            if (s.id >= 0 && s.id < 20)
                s.complete = s.complete || s.progress >= kTargets[static_cast<size_t>(s.id)];
            s.taken = s.taken || l.get(key + "_Get") == 1;
        }
        silver_left[l.get("day")] = l.get("FreeSilver");
    }
    ASSERT_TRUE(bot.error().empty()) << bot.error();
    ASSERT_EQ(bot.records().size(), 12u);
    EXPECT_EQ(l.log_count("儲存日期=2024/5/20"), 1);
    EXPECT_EQ(l.log_count("儲存日期=2024/5/21"), 1);
    EXPECT_EQ(l.log_count("儲存日期=2024/5/22"), 1);
    ASSERT_EQ(days.size(), 3u);

    int completed = 0;
    for (const auto& [day, slots] : days) {
        EXPECT_EQ(slots[0].id, 19) << "day " << day;
        std::set<int> drawn;
        for (int i = 1; i < 5; ++i) {
            EXPECT_GE(slots[static_cast<size_t>(i)].id, 0);
            EXPECT_LE(slots[static_cast<size_t>(i)].id, 17) << "day " << day << " slot " << i;
            drawn.insert(slots[static_cast<size_t>(i)].id);
        }
        EXPECT_EQ(drawn.size(), 4u) << "four different missions on day " << day;
        for (int i = 0; i < 5; ++i) {
            const Slot& s = slots[static_cast<size_t>(i)];
            // A complete slot is collected by the bot before the day ends; only a
            // complete one can be.
            EXPECT_EQ(s.taken, s.complete) << "day " << day << " slot " << i << " mission " << s.id;
            completed += s.complete ? 1 : 0;
            // What four battles at 0.9 always move: wins, gold, crystals, right answers,
            // minutes of play, score and normal attacks; the win, the score and three
            // normal attacks are always reached.
            if (kMovedByBattles.count(s.id)) {
                EXPECT_GT(s.progress, 0) << "day " << day << " mission " << s.id;
            }
            if (kReachedByBattles.count(s.id)) {
                EXPECT_TRUE(s.complete) << "day " << day << " mission " << s.id;
            }
        }
        // The fixed mission counts every collection of the day.
        int taken = 0;
        for (int i = 1; i < 5; ++i) taken += slots[static_cast<size_t>(i)].taken ? 1 : 0;
        EXPECT_GE(slots[0].progress, taken) << "day " << day;
        EXPECT_EQ(silver_left[day], 0) << "the ten free silver chests taken on day " << day;
    }
    EXPECT_GE(completed, 3);
}

}  // namespace
