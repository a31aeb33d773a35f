// The autoplay bot pays for what it gets: from a save with crystals and gold it unlocks
// heroes on the roster, buys in the shop and chooses its leader, through the pages, and
// its report says what it spent and unlocked.
#include <gtest/gtest.h>

#include <string>

#include "game/autoplay/Autoplay.h"
#include "tests/scenario/lobby_fixture.h"
#include "tests/support/harness.h"

namespace {

struct BotRun : lobby::Lobby {
    explicit BotRun(const lobby::Preset& extra) : Lobby(with(extra)) {}
    static lobby::Preset with(const lobby::Preset& extra) {
        lobby::Preset p = lobby::veteran();
        p.emplace_back("UnlockChar_0", 1);
        p.insert(p.end(), extra.begin(), extra.end());
        return p;
    }
    // Plays `battles` battles with the bot, as the game's loop does; its summary.
    std::string play(int battles) {
        jq::AutoplayOptions options;
        options.battles = battles;
        options.print = false;
        jq::Autoplay bot(h.engine(), options);
        for (int frame = 0; frame < 60 * 60 * 20 && !bot.finished(); ++frame) {
            bot.tick();
            h.frames(1);
        }
        EXPECT_TRUE(bot.finished());
        EXPECT_EQ(bot.error(), "");
        return bot.summary();
    }
};

TEST(BotErrands, TheBotUnlocksAndBuysThroughThePagesPayingThePrices) {
    BotRun r({{"Item_0", 12000}, {"Item_1", 700}});
    const std::string summary = r.play(1);
    // Two heroes (250 each), then drinks: the crystals left are kept for the next hero,
    // except that three drinks are always in the bag; one soup for the gold.
    EXPECT_EQ(r.get("UnlockChar_1"), 1);
    EXPECT_EQ(r.get("UnlockChar_2"), 1);
    EXPECT_EQ(r.get("UnlockChar_3"), 0);
    EXPECT_EQ(r.get("Achievement_5_Scale"), 2);
    EXPECT_EQ(r.get("Item_10"), 3);
    EXPECT_EQ(r.get("Achievement_8_Scale"), 3 * 50 + 9999);
    EXPECT_NE(summary.find("unlocks: hero 1 after battle 0, hero 2 after battle 0"), std::string::npos)
        << summary;
    EXPECT_NE(summary.find("650 crystals spent"), std::string::npos) << summary;
    EXPECT_EQ(r.get("Leader"), 0);
}

TEST(BotErrands, TheBotMakesNineTailLeaderOnTheRosterOnceSheIsIn) {
    BotRun r({{"UnlockChar_5", 1}});
    r.play(1);
    EXPECT_EQ(r.get("Leader"), 5);
}

}  // namespace
