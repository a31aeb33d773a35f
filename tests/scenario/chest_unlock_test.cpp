// Chests, unlocks and the free rewards in the real main scene: the draws of each chest
// kind, the reveal one tap per entry, chests queued behind a reveal, the unlock
// confirmation at and below its price, the guard in the unlock itself, the crystal
// offer of a won battle, and an unlock that a kill cannot split.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/random.h"
#include "engine/core/settings_store.h"
#include "engine/core/widgets.h"
#include "game/battle/BattleController.h"
#include "game/battle/BattleResult.h"
#include "game/rewards/ChestOpening.h"
#include "game/rewards/ConfirmWindow.h"
#include "tests/scenario/lobby_fixture.h"

namespace {

using jq::ChestKind;
using jq::ChestOpening;
using jq::RewardEntry;

// Scene paths of the reveal window, its tap target, the unlock question with its confirming
// button, and the hero page. kRoster ends in a slash so that callers can append a child path
// directly.
constexpr const char* kWindow = "Windows/GetTreasure";
constexpr const char* kNext = "Windows/GetTreasure/Next";
constexpr const char* kAsk = "Windows/Ask";
constexpr const char* kYes = "Windows/Ask/Card/Body/Yes_Btn";
constexpr const char* kRoster = "Canvas/PageGroup/Page_Character/Content/";

// The extra entries go in after the veteran save and the unlocked hero 0. Where the list is stored
// in order, as the kill test does, an extra value for a key already present is therefore the one
// that stays.
lobby::Preset with(const lobby::Preset& extra) {
    lobby::Preset p = lobby::veteran();
    p.emplace_back("UnlockChar_0", 1);
    p.insert(p.end(), extra.begin(), extra.end());
    return p;
}

struct Rewards : lobby::Lobby {
    explicit Rewards(const lobby::Preset& extra = {}) : Lobby(with(extra)) {}
    ChestOpening& chests() { return *game().chest_opening; }
    std::string caption() {
        return h.find("Windows/GetTreasure/Card/Body/GetText")->get<eng::Text>()->text();
    }
    // Taps the window until it closes; the number of taps.
    int tap_through() {
        // The count includes the closing tap. The first entry is shown without a tap, so a chest
        // of N entries takes N-1 taps to reveal the rest and one more to close: N in all.
        int taps = 0;
        // The cap keeps a window that won't close from hanging the test. A result of 20 then fails
        // the caller's comparison, since no test here expects more than 4.
        while (shown(kWindow) && taps < 20) {
            EXPECT_EQ(h.press(kNext), "");
            h.frames(1);
            ++taps;
        }
        return taps;
    }
    // The roster page on hero `hero`, and its unlock button pressed.
    void ask_for(int hero) {
        // A failed ASSERT leaves only this helper, not the test that called it, so callers still
        // check for themselves what the press should have opened.
        ASSERT_EQ(h.press("Canvas/HomeBtn/Tabs/Tab_0"), "");
        h.seconds(0.2);
        // The page is taken to open on hero 0, so hero 2 is reached by two presses of Right. Each
        // press gets its own frame before the next one.
        for (int i = 0; i < hero; ++i) {
            ASSERT_EQ(h.press(std::string(kRoster) + "Hero/Right"), "");
            h.frames(1);
        }
        ASSERT_EQ(h.press(std::string(kRoster) + "Skills/Actions/UnLockBtn"), "");
        h.frames(1);
    }
};

TEST(ChestDraws, EachKindHoldsItsEntriesInOrderWithinTheirBounds) {
    // All four limits are inclusive. Equal low and high values mean a fixed item or a fixed count.
    struct Bound {
        int item_low, item_high, count_low, count_high;
    };
    struct Case {
        ChestKind kind;
        std::vector<Bound> entries;
    };
    // The order of the entries matters, because draw() results are compared by position. The last
    // gold entry, for example, is one to three pieces of a single item numbered 7, 8 or 9.
    const Case cases[] = {
        {ChestKind::kGold, {{0, 0, 3500, 6000}, {1, 1, 40, 65}, {10, 10, 1, 3}, {7, 9, 1, 3}}},
        {ChestKind::kSilver, {{0, 0, 800, 1500}, {1, 1, 10, 15}, {2, 8, 1, 1}}},
        {ChestKind::kBronze, {{0, 0, 100, 300}, {1, 1, 2, 4}}},
        {ChestKind::kCrystalGift, {{1, 1, 25, 25}}},
    };
    // The fixed seed makes the run repeatable. The generator is shared by all kinds, so changing
    // the rounds or the order of the cases changes what the later kinds draw.
    eng::Random random(7);
    for (const Case& c : cases) {
        // Every bound is reached: both ends of each range are included.
        std::vector<std::map<int, int>> items(c.entries.size()), counts(c.entries.size());
        // The widest range, 3500 to 6000, has 2501 values, so with even draws 20000 rounds hit
        // each about 8 times. Far fewer rounds could miss an end of the range and fail the check
        // below.
        for (int round = 0; round < 20000; ++round) {
            const std::vector<RewardEntry> got = ChestOpening::draw(c.kind, random);
            ASSERT_EQ(got.size(), c.entries.size()) << jq::to_int(c.kind);
            for (size_t i = 0; i < got.size(); ++i) {
                const Bound& b = c.entries[i];
                EXPECT_EQ(got[i].kind, RewardEntry::Kind::kItem);
                EXPECT_GE(got[i].item, b.item_low);
                EXPECT_LE(got[i].item, b.item_high);
                EXPECT_GE(got[i].count, b.count_low);
                EXPECT_LE(got[i].count, b.count_high);
                ++items[i][got[i].item];
                ++counts[i][got[i].count];
            }
        }
        // Indexing the map gives 0 for a value that was never drawn, so a missed bound fails the
        // comparison instead of throwing.
        for (size_t i = 0; i < c.entries.size(); ++i) {
            const Bound& b = c.entries[i];
            for (int v : {b.item_low, b.item_high})
                EXPECT_GT(items[i][v], 0) << jq::to_int(c.kind) << " " << i;
            for (int v : {b.count_low, b.count_high})
                EXPECT_GT(counts[i][v], 0) << jq::to_int(c.kind) << " " << i;
        }
    }
    // Numbers that match none of the kinds above must draw nothing rather than fall back to some
    // chest.
    for (int other : {0, 5, -1})
        EXPECT_TRUE(ChestOpening::draw(static_cast<ChestKind>(other), random).empty());
}

TEST(ChestReveal, ABronzeChestShowsGoldThenCrystalsEachCreditedWhenShown) {
    Rewards r;
    r.chests().open_chest(ChestKind::kBronze);
    r.h.frames(1);
    ASSERT_TRUE(r.shown(kWindow));
    // The amount is random, so the credited value is read from the save and the caption is checked
    // against it. Gold is credited here before any tap.
    const int gold = r.get("Item_0");
    EXPECT_GE(gold, 100);
    EXPECT_LE(gold, 300);
    EXPECT_EQ(r.get("Item_1"), 0) << "the crystals wait for their tap";
    EXPECT_EQ(r.caption(), "獲得 <color=#9BFF81>金幣 " + std::to_string(gold) + "</color>  個");
    EXPECT_TRUE(r.h.sound_played("SE/T_Appears"));
    ASSERT_EQ(r.h.press(kNext), "");
    r.h.frames(1);
    const int crystals = r.get("Item_1");
    EXPECT_GE(crystals, 2);
    EXPECT_LE(crystals, 4);
    EXPECT_EQ(r.caption(), "獲得 <color=#9BFF81>水晶 " + std::to_string(crystals) + "</color>  個");
    EXPECT_EQ(r.h.text("Canvas/Status/Crystal/Value"), std::to_string(crystals));
    EXPECT_EQ(r.tap_through(), 1);
    EXPECT_FALSE(r.shown(kWindow));
    EXPECT_EQ(r.get("Item_1"), crystals) << "nothing more on the closing tap";
}

TEST(ChestReveal, AGoldChestShowsFourEntriesTheLastAFoodFromSevenToNine) {
    Rewards r;
    r.chests().open_chest(ChestKind::kGold);
    r.h.frames(1);
    // One of the four entries is already on show, so three wait.
    EXPECT_EQ(r.chests().waiting().size(), 3u);
    // This has to be a copy: the taps below empty the queue, and a reference into it would dangle.
    const RewardEntry last = r.chests().waiting().back();
    EXPECT_GE(last.item, 7);
    EXPECT_LE(last.item, 9);
    EXPECT_EQ(r.tap_through(), 4);
    EXPECT_EQ(r.get("Item_" + std::to_string(last.item)), last.count);
    EXPECT_GE(r.get("Item_10"), 1);
}

TEST(ChestReveal, AChestOpenedDuringARevealWaitsBehindItAndNothingIsCreditedTwice) {
    Rewards r;
    r.chests().open_chest(ChestKind::kBronze);
    r.h.frames(1);
    // The gold has left the queue by now, so this copy holds just the crystals of the bronze
    // chest.
    const std::vector<RewardEntry> first(r.chests().waiting().begin(), r.chests().waiting().end());
    r.chests().open_chest(ChestKind::kCrystalGift);  // e.g. a mission paid while the window shows
    r.h.frames(1);
    ASSERT_EQ(r.chests().waiting().size(), 2u);
    EXPECT_EQ(r.chests().waiting().front(), first.front()) << "the bronze chest's crystals come first";
    EXPECT_EQ(r.chests().waiting().back().count, 25);
    const int gold = r.get("Item_0");
    // One tap for the bronze crystals, one for the gift and one to close. With 3 bronze crystals,
    // for example, the save ends at 3 + 25 = 28.
    EXPECT_EQ(r.tap_through(), 3);
    EXPECT_EQ(r.get("Item_0"), gold);
    EXPECT_EQ(r.get("Item_1"), first.front().count + 25);
}

TEST(Unlock, TheConfirmationNeedsThePriceAndTheUnlockTakesExactlyIt) {
    struct Case {
        int hero;
        int state;  // before
        int crystals;
        bool can;
        const char* question;
    };
    // Each pair stands one crystal below the price and exactly on it. State 0 asks for the hero at
    // 250, state 1 for the passive at 180, and a paid unlock raises the state by one.
    const Case cases[] = {
        {1, 0, 249, false, "是否消耗250水晶解鎖<color=#DE5555>宰烈</color>？"},
        {1, 0, 250, true, "是否消耗250水晶解鎖<color=#DE5555>宰烈</color>？"},
        {2, 1, 179, false, "是否消耗180水晶解鎖<color=#DE5555>藝琳-被動技</color>？"},
        {2, 1, 180, true, "是否消耗180水晶解鎖<color=#DE5555>藝琳-被動技</color>？"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.hero) + " with " + std::to_string(c.crystals));
        Rewards r({{"UnlockChar_" + std::to_string(c.hero), c.state}, {"Item_1", c.crystals}});
        r.ask_for(c.hero);
        ASSERT_TRUE(r.shown(kAsk));
        EXPECT_EQ(r.h.find("Windows/Ask/Card/Body/Talk_Text")->get<eng::Text>()->text(), c.question);
        EXPECT_EQ(r.h.text("Windows/Ask/Card/Body/HaveCrystal/Value"), "x " + std::to_string(c.crystals));
        EXPECT_EQ(r.h.text(std::string(kYes) + "/Label"), c.can ? "確定" : "水晶不足");
        EXPECT_EQ(r.h.touchable(kYes), c.can);
        // A press on the disabled button returns a non-empty message. Declining must then close
        // the question and leave both the state and the crystals as they were.
        if (!c.can) {
            EXPECT_NE(r.h.press(kYes), "");
            ASSERT_EQ(r.h.press("Windows/Ask/Card/Body/No_Btn"), "");
            r.h.frames(1);
            EXPECT_FALSE(r.shown(kAsk));
            EXPECT_EQ(r.get("UnlockChar_" + std::to_string(c.hero)), c.state);
            EXPECT_EQ(r.get("Item_1"), c.crystals);
            continue;
        }
        ASSERT_EQ(r.h.press(kYes), "");
        r.h.frames(1);
        EXPECT_FALSE(r.shown(kAsk));
        EXPECT_TRUE(r.shown(kWindow));
        EXPECT_EQ(r.get("UnlockChar_" + std::to_string(c.hero)), c.state + 1);
        // The save held exactly the price, so zero shows that neither more nor less was taken.
        EXPECT_EQ(r.get("Item_1"), 0);
        EXPECT_EQ(r.tap_through(), 1);
    }
}

TEST(Unlock, AHeroUnlockRedrawsTheRosterSeatsTheHeroAndCountsForTheAchievement) {
    Rewards r({{"Item_1", 300}});
    // Checked first, so that the seat found at the end is known to come from the unlock.
    EXPECT_FALSE(r.seated("Jaeyeol"));
    r.ask_for(1);
    ASSERT_EQ(r.h.press(kYes), "");
    r.h.frames(1);
    EXPECT_EQ(r.caption(), "解鎖 <color=#9BFF81>宰烈</color>");
    EXPECT_EQ(r.h.find(std::string(kRoster) + "Hero/Char_img")->get<eng::Image>()->sprite(),
              "Character/Jaeyeol");
    // The same button now offers the next step for this hero, the passive.
    EXPECT_EQ(r.h.text(std::string(kRoster) + "Skills/Actions/UnLockBtn/Label"), "被動技");
    EXPECT_TRUE(r.shown(std::string(kRoster) + "Skills/Actions/HatSet"));
    EXPECT_EQ(r.get("Achievement_5_Scale"), 1);
    r.tap_through();
    r.h.frames(2);
    EXPECT_TRUE(r.seated("Jaeyeol"));
    // 300 crystals less the price of 250.
    EXPECT_EQ(r.h.text("Canvas/Status/Crystal/Value"), "50");
}

TEST(Unlock, APassiveUnlockOpensATeamSkillAndHidesTheUnlockButton) {
    // State 1 makes the button ask for the passive instead of the hero, and 180 crystals are
    // exactly its price.
    Rewards r({{"UnlockChar_2", 1}, {"Item_1", 180}});
    r.ask_for(2);
    ASSERT_EQ(r.h.press(kYes), "");
    r.h.frames(1);
    EXPECT_EQ(r.caption(), "解鎖 <color=#9BFF81>藝琳-被動</color>");
    EXPECT_EQ(r.get("UnlockChar_2"), 2);
    EXPECT_EQ(r.h.find(std::string(kRoster) + "Skills/Own/Skill_Btn3")->get<eng::Image>()->sprite(),
              "Skill/2/Skill_4");
    EXPECT_EQ(r.h.find(std::string(kRoster) + "Skills/Team/TeamSkill_Btn0")->get<eng::Image>()->sprite(),
              "Skill/Team/TeamSkill_0");
    EXPECT_FALSE(r.shown(std::string(kRoster) + "Skills/Actions/UnLockBtn"));
}

TEST(Unlock, TheUnlockItselfRefusesWhatTheCrystalsCannotPayOrIsUnlockedAlready) {
    struct Case {
        int hero;
        bool passive;
        int state;
        int crystals;
    };
    // Below the price, and a second unlock of what a first one (queued earlier) opened.
    const Case cases[] = {{3, false, 0, 249}, {3, true, 1, 179}, {3, false, 1, 999}, {3, true, 2, 999}};
    for (const Case& c : cases) {
        Rewards r({{"UnlockChar_3", c.state}, {"Item_1", c.crystals}});
        // The call goes past the confirmation window, so only the checks inside unlock() can
        // refuse.
        r.chests().unlock(c.hero, c.passive);
        r.h.frames(1);
        EXPECT_EQ(r.get("UnlockChar_3"), c.state) << c.crystals;
        EXPECT_EQ(r.get("Item_1"), c.crystals);
        // A refused unlock still brings up the reveal window, which takes one tap to close.
        EXPECT_EQ(r.tap_through(), 1);
    }
}

TEST(FreeRewards, TheCrystalOfferPaysTwentyFiveThroughTheWindowAndCloses) {
    Rewards r;
    jq::BattleResult& victory = *r.game().battle->result_panel;
    // The offer sits below these nodes, so they are switched on by hand instead of winning a
    // battle first.
    r.h.find("BattleCanvas/Victory")->set_active(true);
    victory.go_home->set_active(true);
    victory.crystal_offer->set_active(true);
    r.h.seconds(1.0);
    const char* offer = "BattleCanvas/Victory/Card/Body/GoHome/Crystal";
    ASSERT_EQ(r.h.press(offer), "");
    r.h.frames(1);
    EXPECT_FALSE(r.shown(offer));
    EXPECT_TRUE(r.shown(kWindow));
    EXPECT_EQ(r.get("Item_1"), 25);
    EXPECT_EQ(r.get("Achievement_6_Scale"), 1);
    EXPECT_EQ(r.tap_through(), 1);
    // The 25 crystals were credited when the window appeared, and the closing tap must not add
    // them again.
    EXPECT_EQ(r.get("Item_1"), 25);
}

// An unlock is paid and credited in one frame: a kill at any moment leaves the save
// before it (locked, 250 crystals) or after it (unlocked, none), never between.
TEST(Unlock, AKillDuringAnUnlockLeavesTheSaveBeforeOrAfterIt) {
    test::TempDir dir;
    const std::filesystem::path file = dir.path() / "settings.sqlite3";
    // An ordinary variable would be copied by fork(), and the parent would never see the child's
    // write. A shared mapping keeps one flag for both processes.
    void* shared =
        mmap(nullptr, sizeof(std::atomic<int>), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    ASSERT_NE(shared, MAP_FAILED);
    auto* confirmed = new (shared) std::atomic<int>(0);
    int before = 0;
    int after = 0;
    // The short delays aim at the moments around the save, while the last one, 0.3 s, leaves ample
    // time for the unlock to reach the disk.
    const int delays_us[] = {0, 0, 200, 500, 1000, 2000, 4000, 8000, 16000, 300000};
    for (int delay : delays_us) {
        std::filesystem::remove_all(dir.path());
        std::filesystem::create_directories(dir.path());
        {
            // The inner block closes this store before fork(), because an open SQLite connection
            // must not be carried into a child process.
            eng::SettingsStore seed(file);
            for (const auto& [k, v] : with({{"Item_1", 250}})) seed.set_int(k, v);
            seed.commit();
        }
        // Reset before the fork; a 1 left from the previous round would end the wait below at
        // once.
        confirmed->store(0);
        const pid_t pid = fork();
        ASSERT_NE(pid, -1);
        // The child plays the same taps as ask_for(1) and then runs frames until it is killed. It
        // must never return into the test runner, hence the catch-all and _exit, which also skips
        // the exit handlers inherited from the parent.
        if (pid == 0) {
            try {
                test::GameHarness game("", 1, file);
                game.engine().set_date_override(lobby::kToday);
                game.engine().load_scene("Lobby");
                game.frames(2);
                game.press("Canvas/HomeBtn/Tabs/Tab_0");
                game.seconds(0.2);
                game.press(std::string(kRoster) + "Hero/Right");
                game.frames(1);
                game.press(std::string(kRoster) + "Skills/Actions/UnLockBtn");
                game.frames(1);
                game.press(kYes);
                // Set before the next frame runs, so a kill with no delay can land before, during
                // or after the frame that handles the press.
                confirmed->store(1);
                for (;;) game.frames(1);
            } catch (...) {
            }
            _exit(3);
        }
        // The limit keeps a child that died early from blocking the parent forever; the
        // WIFSIGNALED check then reports it.
        const auto give_up = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        while (confirmed->load() == 0 && std::chrono::steady_clock::now() < give_up) {
            std::this_thread::sleep_for(std::chrono::microseconds(50));
        }
        std::this_thread::sleep_for(std::chrono::microseconds(delay));
        kill(pid, SIGKILL);
        int status = 0;
        // The child must be gone before its file is opened, since SIGKILL takes effect
        // asynchronously.
        ASSERT_EQ(waitpid(pid, &status, 0), pid);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the child stopped by itself";
        // A new store sees only what reached the disk, not what the child still held in memory.
        eng::SettingsStore store(file);
        const int state = store.get_int("UnlockChar_1");
        const int crystals = store.get_int("Item_1");
        SCOPED_TRACE("killed " + std::to_string(delay) + " us after the confirmation");
        EXPECT_TRUE((state == 0 && crystals == 250) || (state == 1 && crystals == 0))
            << "state " << state << ", crystals " << crystals;
        (state == 0 ? before : after) += 1;
    }
    // Without this check the test would also pass if no child ever got as far as saving. No such
    // demand is made of the kills before the save, as they depend on timing.
    EXPECT_GT(after, 0) << "the last child ran long enough to save the unlock";
    munmap(shared, sizeof(std::atomic<int>));
    std::printf("unlock kills: %d before, %d after\n", before, after);
}

}  // namespace
