// The reading rule of each stored key, on an in-memory store written with the raw keys
// (they are the save format).
#include "game/save/Save.h"

#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/settings_store.h"

namespace jq {
namespace {

using Stored = std::vector<std::pair<std::string, int32_t>>;

// Each row writes its raw keys to a store, reads one value through a Save on that store and
// compares it. Yes/no reads are turned into 1 or 0 so that one table of ints can hold flags,
// levels and counts alike.
TEST(SaveRules, EachKeyReadsByItsRule) {
    struct Case {
        const char* what;
        // A list of pairs, because some reads depend on more than one key: the leader counts only
        // if that hero's UnlockChar key says unlocked. An empty list tests a key that is absent.
        Stored stored;
        std::function<int(const Save&)> read;
        int expected;
    };
    auto actor = [](const Save& s) { return s.voice_actor(); };
    auto kind = [](const Save& s) { return s.question_kind(); };
    auto music = [](const Save& s) { return s.volume_level(VolumeChannel::kMusic); };
    auto se = [](const Save& s) { return s.volume_level(VolumeChannel::kSe); };
    auto column = [](const Save& s) { return s.text_column(); };
    auto cleared = [](const Save& s) { return s.stages_cleared(); };
    auto level = [](const Save& s) { return s.level(); };
    auto done = [](const Save& s) { return s.tutorial_done() ? 1 : 0; };
    auto step = [](const Save& s) { return s.tutorial_step(); };
    auto leader = [](const Save& s) { return s.leader(); };
    // The hero number is captured by value, since the inner lambda runs long after this call has
    // returned and its parameter is gone.
    auto unlocked = [](int h) { return [h](const Save& s) { return s.hero_unlocked(h) ? 1 : 0; }; };
    auto passive = [](int h) { return [h](const Save& s) { return s.hero_passive(h) ? 1 : 0; }; };
    // Counts the heroes whose stored state is above 1: states 2, 5 and 1 give 2.
    auto team = [](const Save& s) { return s.team_skill_count(); };
    auto heroes = [](const Save& s) { return s.unlocked_heroes(); };
    // Stray values follow different rules by key. CV, Questions, Music and SE fall back to 0, so
    // Music 4 reads 0 and not 3. Lv and Complete go to the nearest bound, so 49 reads 48 and 99
    // reads 16. Teaching is in progress at 0 to 8 and finished at any other value tried here, on
    // either side.
    const Case cases[] = {
        {"CV in range", {{"CV", 2}}, actor, 2},
        {"CV above", {{"CV", 7}}, actor, 0},
        {"CV below", {{"CV", -1}}, actor, 0},
        {"Questions in range", {{"Questions", 1}}, kind, 1},
        {"Questions above", {{"Questions", 9}}, kind, 0},
        {"Music mute", {{"Music", 3}}, music, 3},
        {"Music above", {{"Music", 4}}, music, 0},
        {"SE below", {{"SE", INT_MIN}}, se, 0},
        {"SE is its own key", {{"Music", 2}, {"SE", 1}}, se, 1},
        {"English", {{"Language", 1}}, column, 1},
        {"Japanese has no column", {{"Language", 2}}, column, 0},
        {"Lv in range", {{"Lv", 11}}, level, 11},
        {"Lv at the most stars", {{"Lv", 48}}, level, 48},
        {"Lv above the stars there are", {{"Lv", 49}}, level, 48},
        {"Lv at the top", {{"Lv", INT_MAX}}, level, 48},
        {"Lv below", {{"Lv", INT_MIN}}, level, 0},
        {"Complete below", {{"Complete", -4}}, cleared, 0},
        {"Complete above", {{"Complete", 99}}, cleared, 16},
        {"Complete in range", {{"Complete", 7}}, cleared, 7},
        {"tutorial not started", {}, done, 0},
        {"tutorial step 0", {{"Teaching", 0}}, step, 0},
        {"tutorial step 8", {{"Teaching", 8}}, done, 0},
        {"tutorial step 8 as stored", {{"Teaching", 8}}, step, 8},
        {"tutorial done", {{"Teaching", 999}}, done, 1},
        {"tutorial done step", {{"Teaching", 999}}, step, 999},
        // A value the game never writes reads as finished, step 999 included.
        {"tutorial one past the last step", {{"Teaching", 9}}, done, 1},
        {"tutorial 998", {{"Teaching", 998}}, done, 1},
        {"tutorial stray above", {{"Teaching", 1000}}, done, 1},
        {"tutorial stray above step", {{"Teaching", 1000}}, step, 999},
        {"tutorial stray below", {{"Teaching", -1}}, done, 1},
        {"tutorial stray below step", {{"Teaching", INT_MIN}}, step, 999},
        {"leader unlocked", {{"UnlockChar_3", 1}, {"Leader", 3}}, leader, 3},
        {"leader with passive", {{"UnlockChar_5", 2}, {"Leader", 5}}, leader, 5},
        {"leader locked", {{"UnlockChar_3", 0}, {"Leader", 3}}, leader, 0},
        {"leader past the roster", {{"Leader", 9}}, leader, 0},
        {"leader below", {{"Leader", -1}}, leader, 0},
        {"hero large state", {{"UnlockChar_2", 77}}, unlocked(2), 1},
        {"hero negative state", {{"UnlockChar_0", -1}}, unlocked(0), 0},
        {"hero past the roster", {{"UnlockChar_6", 1}}, unlocked(6), 0},
        {"passive 2", {{"UnlockChar_2", 2}}, passive(2), 1},
        {"passive needs exactly 2", {{"UnlockChar_2", 3}}, passive(2), 0},
        {"Jaeyeol's passive from 2 up", {{"UnlockChar_1", 3}}, passive(1), 1},
        {"unlocked is no passive", {{"UnlockChar_1", 1}}, passive(1), 0},
        {"team skills above 1", {{"UnlockChar_0", 2}, {"UnlockChar_3", 5}, {"UnlockChar_4", 1}}, team, 2},
        {"hero 0 is not counted", {{"UnlockChar_0", 1}, {"UnlockChar_1", 1}, {"UnlockChar_5", 9}}, heroes, 2},
        {"hat on", {{"Jaeyeol_Hat", 0}}, [](const Save& s) { return s.jaeyeol_hat_on() ? 1 : 0; }, 1},
        {"hat off", {{"Jaeyeol_Hat", 3}}, [](const Save& s) { return s.jaeyeol_hat_on() ? 1 : 0; }, 0},
        {"double check", {{"DoubleCheck", -2}}, [](const Save& s) { return s.double_check() ? 1 : 0; }, 1},
        {"mission claimed",
         {{"missions3_Get", 1}},
         [](const Save& s) { return s.mission_claimed(3) ? 1 : 0; },
         1},
        {"mission claim needs 1",
         {{"missions3_Get", 2}},
         [](const Save& s) { return s.mission_claimed(3) ? 1 : 0; },
         0},
        {"count as stored", {{"Item_4", 7}}, [](const Save& s) { return s.item(4); }, 7},
        {"huge count as stored", {{"Item_1", INT_MAX}}, [](const Save& s) { return s.crystals(); }, INT_MAX},
        // Counts the game never writes below 0 read 0, gold and crystals included.
        {"negative count", {{"Item_4", -7}}, [](const Save& s) { return s.item(4); }, 0},
        {"negative gold", {{"Item_0", INT_MIN}}, [](const Save& s) { return s.gold(); }, 0},
        {"negative crystals", {{"Item_1", -1}}, [](const Save& s) { return s.crystals(); }, 0},
        {"stage score as stored", {{"Pass_3", 1500}}, [](const Save& s) { return s.stage_score(3); }, 1500},
        {"negative stage score", {{"Pass_3", INT_MIN}}, [](const Save& s) { return s.stage_score(3); }, 0},
    };
    for (const Case& c : cases) {
        // A new store for each row, so that no key of an earlier row, such as an unlocked hero,
        // can change what a later one reads.
        eng::SettingsStore store;
        for (const auto& [key, value] : c.stored) store.set_int(key, value);
        EXPECT_EQ(c.read(Save(store)), c.expected) << c.what;
    }
}

// All steps share one store, and its full contents are compared at the end, so a counter that
// writes to a wrong key is caught even when its return value is right. The Save is built before
// the keys are written, so its calls have to see later changes to the store.
TEST(SaveCounters, AddAndSaturateInTheirOwnKeys) {
    eng::SettingsStore store;
    Save save(store);
    // Five below the limit: adding 1000 would overflow an int, and the sum has to stop at INT_MAX.
    store.set_int("Item_0", INT_MAX - 5);
    EXPECT_EQ(save.add_item(0, 1000), INT_MAX);
    // Item_7 is absent and counts from 0. The -3 is returned and stored as it is, although a plain
    // read of a negative count gives 0.
    EXPECT_EQ(save.add_item(7, -3), -3) << "a caller's overspending is written as it is";
    // A stray negative count or score is added to from 0, the value it reads.
    store.set_int("Item_2", -50);
    // -50 counts as 0, so the result is 1 and not -49, and the stray value is gone from the store.
    EXPECT_EQ(save.add_item(2, 1), 1);
    store.set_int("Pass_4", INT_MIN + 1);
    EXPECT_EQ(save.add_stage_score(4, 25), 25);
    EXPECT_EQ(save.add_mission_progress(2, 40), 40);
    EXPECT_EQ(save.add_achievement_progress(11, 6), 6);
    EXPECT_EQ(save.add_challenge(3), 3);
    // FreeGold differs from the item counts: its negative value is not lifted to 0 first, which
    // would give -10. The sum would pass INT_MIN by 9 and stops there.
    store.set_int("FreeGold", INT_MIN + 1);
    EXPECT_EQ(save.add_free_gold(-10), INT_MIN);
    // Assigning a mission writes its number and also sets the slot's claim flag and progress to 0.
    // The 40 already stored for slot 2 must stay.
    save.assign_mission(1, 14);
    // Sets FreeCopper to 1 and FreeSilver to 10 but leaves FreeGold alone. It runs after
    // add_free_gold, so the INT_MIN expected below proves that.
    save.restore_free_chests();
    save.mark_newest_seen();
    save.finish_tutorial();
    // Rows stand in the byte order of their keys, with capitals before small letters, so
    // "missions1" comes after "Teaching". A new key has to be put in at its sorted place.
    const std::vector<std::pair<std::string, int32_t>> expected = {
        {"Achievement_11_Scale", 6},
        {"Challenge", 3},
        {"FreeCopper", 1},
        {"FreeGold", INT_MIN},
        {"FreeSilver", 10},
        {"Item_0", INT_MAX},
        {"Item_2", 1},
        {"Item_7", -3},
        {"New", 999},
        {"Pass_4", 25},
        {"Teaching", 999},
        {"missions1", 14},
        {"missions1_Get", 0},
        {"missions1_Scale", 0},
        {"missions2_Scale", 40},
    };
    // Compares the whole list, so an extra key fails as well as a missing or wrong one.
    EXPECT_EQ(store.entries(), expected);
}

// The check looks at the stored numbers, not at the corrected reads: Lv -1 is reported although
// level() gives 0 for a value below the range.
TEST(SaveChecks, OutOfRangeNamesEachStrayValueInKeyOrder) {
    eng::SettingsStore store;
    EXPECT_TRUE(Save(store).out_of_range().empty()) << "an empty save is sound";
    // Written out of key order, so the order of the report can't come from the order of writing.
    // Challenge at 0 shows that zero is no fault.
    for (const auto& [key, value] : Stored{{"Pass_2", -5},
                                           {"Item_3", -1},
                                           {"Lv", -1},
                                           {"Challenge", 0},
                                           {"Achievement_2_Scale", -9},  // not a count the bot checks
                                           {"Complete", 17},
                                           {"Leader", 6}})
        store.set_int(key, value);
    // Two groups follow each other: negative counts in key order, then the keys with an upper
    // bound. That is why "Complete" stands after "Pass_2". 17 and 6 are each one past the highest
    // valid value, 16 stages and hero 5.
    const std::vector<std::string> expected = {
        "stored \"Item_3\" went negative: -1", "stored \"Lv\" went negative: -1",
        "stored \"Pass_2\" went negative: -5", "\"Complete\" out of range: 17", "\"Leader\" out of range: 6"};
    EXPECT_EQ(Save(store).out_of_range(), expected);
}

}  // namespace
}  // namespace jq
