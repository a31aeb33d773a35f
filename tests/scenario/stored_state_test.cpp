// The stored state around a start of the main scene: first-run values, a restart
// during the tutorial, a restart after it, the calendar-day check, and stored values
// the game never writes.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <climits>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/audio_source.h"
#include "engine/core/settings_store.h"
#include "tests/scenario/lobby_fixture.h"

namespace {

using lobby::Lobby;
using lobby::Preset;

// Writes `preset` to a committed store, then starts the main scene on it: the stored
// entries as they were before the start.
std::vector<std::pair<std::string, int32_t>> start_lobby_on(test::GameHarness& h, const Preset& preset) {
    for (const auto& [k, v] : preset) h.store().set_int(k, v);
    h.store().commit();
    auto before = h.store().entries();
    h.engine().set_date_override(lobby::kToday);
    h.engine().load_scene("Lobby");
    h.frames(3);
    return before;
}

TEST(FirstRun, FreshInstallStartsWithTheStartingValuesAndTodaysMissions) {
    Lobby l;
    const Preset expected = {
        {"Questions", 0},    {"CV", 0},          {"Lv", 0},          {"Item_0", 2000},    {"Item_1", 0},
        {"Item_2", 2},       {"Item_3", 2},      {"Item_4", 2},      {"Item_6", 5},       {"Leader", 0},
        {"Jaeyeol_Hat", 0},  {"Complete", 0},    {"New", 0},         {"UnlockChar_0", 1}, {"UnlockChar_1", 0},
        {"UnlockChar_5", 0}, {"DoubleCheck", 0}, {"Teaching", 0},    {"Pass_0", 0},       {"Pass_17", 0},
        {"Language", 0},     {"FreeCopper", 1},  {"FreeSilver", 10}, {"year", 2024},      {"month", 5},
        {"day", 20},         {"missions0", 19},
    };
    for (const auto& [key, value] : expected) EXPECT_EQ(l.get(key), value) << key;

    // The first-run step writes these; the keys it leaves alone are never written.
    std::set<std::string> written;
    for (const auto& [key, value] : l.h.store().entries()) written.insert(key);
    for (int i = 0; i <= 17; ++i) EXPECT_TRUE(written.count("Pass_" + std::to_string(i))) << i;
    for (const char* untouched : {"Item_5", "Item_7", "Item_10", "Music", "SE", "VoiceWindows", "FreeGold",
                                  "Challenge", "Achievement_0"}) {
        EXPECT_FALSE(written.count(untouched)) << untouched;
    }

    // Four different missions drawn from 0..17 next to the fixed one.
    std::set<int> drawn;
    for (int slot = 1; slot <= 4; ++slot) {
        const int id = l.get("missions" + std::to_string(slot));
        EXPECT_GE(id, 0);
        EXPECT_LE(id, 17);
        drawn.insert(id);
    }
    EXPECT_EQ(drawn.size(), 4u);

    // Only hero 0 rests at the fire (the party sits down 0.2 s after it is shown), and
    // the read-outs show the starting counts.
    l.h.seconds(0.3);
    EXPECT_TRUE(l.seated("Jieun"));
    EXPECT_FALSE(l.seated("Jaeyeol"));
    EXPECT_EQ(l.h.text("Canvas/Status/Gold/Value"), "2,000");
    EXPECT_EQ(l.h.text("Canvas/Status/Level/Value"), "等級：0");
    EXPECT_TRUE(l.shown("Teaching"));
}

TEST(FirstRun, RestartDuringTheTutorialResetsProgressAndKeepsTheRest) {
    Preset preset = {{"Teaching", 4},     {"Item_0", 35},         {"Item_1", 70},
                     {"Item_5", 7},       {"Item_9", 3},          {"Item_10", 1},
                     {"Complete", 3},     {"Pass_2", 900},        {"Pass_17", 12},
                     {"UnlockChar_3", 2}, {"Leader", 3},          {"Jaeyeol_Hat", 1},
                     {"Lv", 4},           {"Achievement_0", 2},   {"Achievement_0_Scale", 14},
                     {"missions2", 9},    {"missions2_Scale", 1}, {"Music", 2},
                     {"SE", 1},           {"VoiceWindows", 1},    {"Challenge", 31},
                     {"FreeGold", 6},     {"year", 2024},         {"month", 5},
                     {"day", 20}};
    Lobby l(preset);
    const Preset reset = {{"Teaching", 0},    {"Item_0", 2000}, {"Item_1", 0},       {"Complete", 0},
                          {"Pass_2", 0},      {"Pass_17", 0},   {"UnlockChar_3", 0}, {"Leader", 0},
                          {"Jaeyeol_Hat", 0}, {"Lv", 0}};
    for (const auto& [key, value] : reset) EXPECT_EQ(l.get(key), value) << key;
    const Preset kept = {{"Item_5", 7},
                         {"Item_9", 3},
                         {"Item_10", 1},
                         {"Achievement_0", 2},
                         {"Achievement_0_Scale", 14},
                         {"missions2", 9},
                         {"missions2_Scale", 1},
                         {"Music", 2},
                         {"SE", 1},
                         {"VoiceWindows", 1},
                         {"Challenge", 31},
                         {"FreeGold", 6}};
    for (const auto& [key, value] : kept) EXPECT_EQ(l.get(key), value) << key;
}

TEST(FirstRun, AfterTheTutorialOnlyTheLanguageIsWritten) {
    // A consistent player: stage 0 cleared with 700 points (2 stars), heroes 0 and 2.
    Preset preset = lobby::veteran();
    preset.insert(preset.end(), {{"Language", 1},
                                 {"Complete", 1},
                                 {"Pass_0", 700},
                                 {"Lv", 2},
                                 {"Achievement_1_Scale", 2},
                                 {"Achievement_5_Scale", 1},
                                 {"UnlockChar_0", 2},
                                 {"UnlockChar_2", 1},
                                 {"Item_0", 12500},
                                 {"Item_1", 40},
                                 {"Leader", 2},
                                 {"Music", 1},
                                 {"missions0", 19},
                                 {"missions1", 3},
                                 {"missions1_Scale", 1}});
    test::GameHarness h;
    auto before = start_lobby_on(h, preset);
    auto after = h.store().entries();
    for (auto& [k, v] : before) {
        if (k == "Language") v = 0;
    }
    EXPECT_EQ(after, before);
    EXPECT_EQ(h.text("Canvas/Status/Gold/Value"), "12,500");
    EXPECT_EQ(h.text("Canvas/Status/Crystal/Value"), "40");
    EXPECT_FALSE(h.find("Teaching")->active_self());
}

TEST(FirstRun, OnlyATutorialInProgressStartsOver) {
    // A player with progress; "Teaching" 0..8 is a tutorial in progress, which starts
    // over from the first-run values. Any other value is one the game never writes: it
    // reads as finished, the tutorial stays hidden, 999 is stored over it and nothing
    // else is written but the language.
    struct Case {
        int32_t teaching;
        bool in_progress;
    };
    const Case cases[] = {{0, true},     {8, true},   {9, false},       {998, false},
                          {1000, false}, {-1, false}, {INT_MIN, false}, {INT_MAX, false}};
    for (const Case& c : cases) {
        const std::string what = "Teaching " + std::to_string(c.teaching);
        Preset preset = lobby::veteran();
        preset.insert(preset.end(), {{"Language", 1},
                                     {"Complete", 4},
                                     {"Pass_2", 900},
                                     {"Lv", 5},
                                     {"Achievement_1_Scale", 5},
                                     {"Achievement_5_Scale", 1},
                                     {"UnlockChar_0", 1},
                                     {"UnlockChar_3", 1},
                                     {"Leader", 3},
                                     {"Item_0", 12500},
                                     {"Item_1", 40},
                                     {"missions0", 19}});
        preset.front() = {"Teaching", c.teaching};
        test::GameHarness h;
        auto before = start_lobby_on(h, preset);
        EXPECT_EQ(h.find("Teaching")->active_self(), c.in_progress) << what;
        if (c.in_progress) {
            EXPECT_EQ(h.store().get_int("Teaching"), 0) << what;
            EXPECT_EQ(h.store().get_int("Item_0"), 2000) << what;
            EXPECT_EQ(h.store().get_int("Complete"), 0) << what;
            continue;
        }
        for (auto& [k, v] : before) {
            if (k == "Language") v = 0;
            if (k == "Teaching") v = 999;
        }
        EXPECT_EQ(h.store().entries(), before) << what;
        EXPECT_EQ(h.text("Canvas/Status/Gold/Value"), "12,500") << what;
    }
}

// A save whose "Teaching" row is unreadable (NULL, as another version or a damaged file
// may leave it) but which has stages won is no first run: nothing is reset and the
// tutorial stays hidden. A store with no rows at all is still a first run.
TEST(FirstRun, AnUnreadableTutorialStepOnASaveWithProgressResetsNothing) {
    test::TempDir dir;
    const auto file = dir.path() / "settings.sqlite3";
    {
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
        ASSERT_EQ(sqlite3_exec(db,
                               "CREATE TABLE settings(key TEXT PRIMARY KEY, value INTEGER);"
                               "INSERT INTO settings VALUES ('Teaching', NULL), ('Complete', 4),"
                               " ('Item_0', 12500), ('Lv', 5), ('UnlockChar_0', 1), ('UnlockChar_3', 1);",
                               nullptr, nullptr, nullptr),
                  SQLITE_OK);
        sqlite3_close(db);
    }
    test::GameHarness h("Lobby", 1, file);
    h.frames(3);
    EXPECT_FALSE(h.find("Teaching")->active_self());
    EXPECT_EQ(h.store().get_int("Complete"), 4);
    EXPECT_EQ(h.store().get_int("Item_0"), 12500);
    EXPECT_EQ(h.store().get_int("UnlockChar_3"), 1);
    EXPECT_EQ(h.store().get_int("Teaching"), 999);
}

struct DayCase {
    const char* what;
    eng::Date stored;
    eng::Date today;
    bool new_day;
};

TEST(ChangeDay, ComparesEachPartOfTheDateOnItsOwn) {
    const DayCase cases[] = {
        {"new year", {2021, 12, 31}, {2022, 1, 1}, true},
        {"new month", {2021, 1, 31}, {2021, 2, 1}, true},
        {"clock set back, larger day number", {2021, 3, 5}, {2021, 2, 10}, true},
        {"same day", {2021, 3, 15}, {2021, 3, 15}, false},
    };
    for (const DayCase& c : cases) {
        Lobby l({{"Teaching", 999},
                 {"year", c.stored.year},
                 {"month", c.stored.month},
                 {"day", c.stored.day},
                 {"FreeSilver", 3},
                 {"FreeCopper", 0},
                 {"missions0", 7}},
                c.today);
        const eng::Date expect_date = c.new_day ? c.today : c.stored;
        EXPECT_EQ(l.get("year"), expect_date.year) << c.what;
        EXPECT_EQ(l.get("month"), expect_date.month) << c.what;
        EXPECT_EQ(l.get("day"), expect_date.day) << c.what;
        EXPECT_EQ(l.get("FreeSilver"), c.new_day ? 10 : 3) << c.what;
        EXPECT_EQ(l.get("FreeCopper"), c.new_day ? 1 : 0) << c.what;
        EXPECT_EQ(l.get("missions0"), c.new_day ? 19 : 7) << c.what;
    }
}

TEST(ChangeDay, DateOverrideFromTheCommandLineIsTheDateSeen) {
    Lobby l({{"Teaching", 999}}, {2030, 2, 28});
    EXPECT_EQ(l.get("year"), 2030);
    EXPECT_EQ(l.get("month"), 2);
    EXPECT_EQ(l.get("day"), 28);
}

// Values the game never writes: the lobby still starts and shows itself, and the
// value is read by its rule, never as an index.
struct StrayCase {
    const char* key;
    int32_t value;
};

TEST(StrayValues, TheLobbyStartsAndShowsItself) {
    const StrayCase cases[] = {
        {"Language", 5},
        {"Language", -1},
        {"Leader", 9},
        {"Leader", -3},
        {"Leader", 4},  // a locked hero
        {"CV", 7},
        {"CV", -1},
        {"Music", 9},
        {"Music", -2},
        {"SE", 4},
        {"SE", INT_MIN},
        {"Questions", 42},
        {"Lv", -5},
        {"Complete", 99},
        {"Complete", -4},
        {"Pass_3", INT_MIN},
        {"UnlockChar_0", -1},
        {"UnlockChar_1", 77},
        {"Jaeyeol_Hat", 3},
        {"Item_0", INT_MIN},
        {"Item_1", INT_MAX},
        {"Achievement_1", 99},
        {"missions1", 500},
        {"year", INT_MAX},
        {"Teaching", 12345},
    };
    for (const StrayCase& c : cases) {
        Preset preset = lobby::veteran();
        if (std::string(c.key) == "Teaching") preset.clear();
        preset.push_back({c.key, c.value});
        Lobby l(preset);
        l.h.frames(30);
        const std::string what = std::string(c.key) + "=" + std::to_string(c.value);
        EXPECT_EQ(l.h.engine().scene_name(), "Lobby") << what;
        EXPECT_TRUE(l.shown("Canvas/HomeBtn/Tabs/Tab_2")) << what;
        EXPECT_TRUE(l.shown("Canvas/PageGroup/Page_Battle")) << what;
        EXPECT_TRUE(l.shown("Canvas/FunctionBtn/Settings")) << what;
        EXPECT_EQ(l.h.text("Canvas/Status/Level/Value").rfind("等級：", 0), 0u) << what;
        // The settings window opens on it and its buttons work.
        EXPECT_EQ(l.h.press("Canvas/FunctionBtn/Settings"), "") << what;
        EXPECT_EQ(l.h.press("Windows/System_Page/Card/Body/SoundChoose/Music"), "") << what;
        EXPECT_EQ(l.h.press("Windows/System_Page/Card/Body/VoiceChoose/Option_1"), "") << what;
        EXPECT_EQ(l.h.press("Windows/System_Page/Card/Close"), "") << what;
        l.h.frames(2);
        EXPECT_FALSE(l.shown("Windows/System_Page")) << what;
    }
}

TEST(StrayValues, NegativeCountsShowAsZero) {
    Preset preset = lobby::veteran();
    preset.insert(preset.end(), {{"Complete", 3},
                                 {"Item_0", INT_MIN},
                                 {"Item_1", -5},
                                 {"Item_3", -2},
                                 {"Item_6", 4},
                                 {"Pass_2", INT_MIN}});
    Lobby l(preset);
    EXPECT_EQ(l.h.text("Canvas/Status/Gold/Value"), "0");
    EXPECT_EQ(l.h.text("Canvas/Status/Crystal/Value"), "0");

    ASSERT_EQ(l.h.press("Canvas/HomeBtn/Tabs/Tab_1"), "");
    l.h.frames(2);
    const std::string bag = "Canvas/PageGroup/Page_Bag/Content/List/";
    EXPECT_EQ(l.h.text(bag + "Item_0/Count"), "0");
    EXPECT_EQ(l.h.text(bag + "Item_1/Count"), "0");
    EXPECT_FALSE(l.shown(bag + "Item_3")) << "an empty slot is hidden";
    EXPECT_EQ(l.h.text(bag + "Item_6/Count"), "4");

    // The stage's score reads 0: no stars beyond clearing, and the description says 0.
    EXPECT_EQ(l.game().stars(2), 1);
    ASSERT_EQ(l.h.press("Canvas/HomeBtn/Tabs/Tab_2"), "");
    ASSERT_EQ(l.h.press("Canvas/PageGroup/Page_Battle/TouchBar/Stage2"), "");
    const std::string text =
        l.h.find("Canvas/PageGroup/Page_Battle/Dec/Card/Text")->get<eng::Text>()->shown_text();
    EXPECT_NE(text.find("(累積評分：0)"), std::string::npos) << text;

    // A gain on a stray negative count starts from 0.
    l.game().add_item(jq::GameController::kCrystals, 25);
    l.game().refresh_wallet();
    EXPECT_EQ(l.h.text("Canvas/Status/Crystal/Value"), "25");
}

TEST(StrayValues, AreReadByTheirRule) {
    auto veteran_with = [](Preset extra) {
        Preset p = lobby::veteran();
        p.insert(p.end(), extra.begin(), extra.end());
        return p;
    };
    {  // "Complete" above 16 counts the sixteen stages there are.
        Lobby l(veteran_with({{"Complete", 99}, {"Pass_40", 5000}}));
        EXPECT_EQ(l.get("Lv"), 16);
        EXPECT_EQ(l.get("Achievement_1_Scale"), 16);
    }
    {  // A negative "Lv" does not survive the start.
        Lobby l(veteran_with({{"Lv", -5}}));
        EXPECT_EQ(l.get("Lv"), 0);
    }
    {  // "Music" outside 0..3 plays at level 0 and the button steps it to 1.
        Lobby l(veteran_with({{"Music", 9}}));
        auto* music = l.h.find("GameControl/MusicControl/Music")->get<eng::AudioSource>();
        EXPECT_FLOAT_EQ(music->volume(), 0.6f);
        EXPECT_FALSE(music->mute());
        ASSERT_EQ(l.h.press("Canvas/FunctionBtn/Settings"), "");
        ASSERT_EQ(l.h.press("Windows/System_Page/Card/Body/SoundChoose/Music"), "");
        EXPECT_EQ(l.get("Music"), 1);
    }
    {  // "CV" outside 0..2 shows the first actor chosen.
        Lobby l(veteran_with({{"CV", 7}}));
        ASSERT_EQ(l.h.press("Canvas/FunctionBtn/Settings"), "");
        auto tint = [&](int i) {
            return l.h.find("Windows/System_Page/Card/Body/VoiceChoose/Option_" + std::to_string(i))
                ->get<eng::Image>()
                ->color();
        };
        EXPECT_EQ(tint(0), eng::kWhite);
        EXPECT_NE(tint(1), eng::kWhite);
        EXPECT_NE(tint(2), eng::kWhite);
    }
    {  // "Leader" naming no unlocked hero seats hero 0 first; a large unlock counts as unlocked.
        Lobby l(veteran_with({{"Leader", 9}, {"UnlockChar_0", 1}, {"UnlockChar_1", 77}, {"Jaeyeol_Hat", 3}}));
        l.h.seconds(0.3);
        EXPECT_TRUE(l.seated("Jieun"));
        EXPECT_TRUE(l.seated("Jaeyeol"));
        EXPECT_FALSE(l.shown("GameControl/BattleControl/Party/Jaeyeol/Model/Hat"));
        EXPECT_EQ(l.get("Achievement_5_Scale"), 1);
    }
}

}  // namespace
