// Progress reports of the main scene: each report lands on its own stored counter through
// the real mission, achievement and challenge pages, and on no other counter.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>

#include "engine/core/audio_source.h"
#include "game/combat/FloatingTextPool.h"
#include "game/combat/HeroValues.h"
#include "game/hangul/Hangul.h"
#include "game/presentation/SoundPlayer.h"
#include "game/quiz/TextTables.h"
#include "game/save/ProgressReports.h"
#include "game/save/Services.h"
#include "game/scenes/GameController.h"
#include "tests/scenario/lobby_fixture.h"

namespace {

using jq::Achievement;
using jq::DailyMission;
using jq::ProgressReports;
using lobby::Lobby;
using lobby::Preset;

// Every counter a report may move.
std::map<std::string, int32_t> counters(Lobby& l) {
    // The snapshot holds 21 entries: five mission slots, fourteen achievements and two single
    // keys. Comparing whole maps is what catches a report that also moves a counter it should
    // leave alone.
    std::map<std::string, int32_t> out;
    for (int slot = 0; slot < 5; ++slot) {
        const std::string key = "missions" + std::to_string(slot) + "_Scale";
        out[key] = l.get(key);
    }
    for (int a = 0; a < 14; ++a) {
        const std::string key = "Achievement_" + std::to_string(a) + "_Scale";
        out[key] = l.get(key);
    }
    // No case below expects FreeGold to move; it is listed so that a stray change to it shows up.
    for (const char* key : {"Challenge", "FreeGold"}) out[key] = l.get(key);
    return out;
}

// Today's five daily missions, slot 0 the fixed one.
Preset today(int m1, int m2, int m3, int m4) {
    // The slot entries are appended to the veteran save. today(6, 13, 0, 9) stores missions0 = 19,
    // missions1 = 6, missions2 = 13, missions3 = 0 and missions4 = 9.
    Preset p = lobby::veteran();
    const int ids[] = {19, m1, m2, m3, m4};
    for (int slot = 0; slot < 5; ++slot) p.emplace_back("missions" + std::to_string(slot), ids[slot]);
    return p;
}

// The first preset is taken by value, so one base such as `drawn` can be extended for many cases
// without changing. The extra entries go last.
Preset plus(Preset p, const Preset& extra) {
    p.insert(p.end(), extra.begin(), extra.end());
    return p;
}

TEST(ProgressReports, EachReportReachesItsStoredCounterAndNoOther) {
    struct Case {
        const char* what;
        Preset preset;
        // Runs against the reports object of the live scene, so what is tested is the path from a
        // report through the pages to the store.
        std::function<void(ProgressReports&)> report;
        const char* key;  // the one counter that moves; null when none does
        // The counter's value after the report, not the step: 2 stored plus 1 reported gives 3. It
        // is ignored when the key is null.
        int32_t expected;
    };
    // Puts mission 6 in slot 1, 13 in slot 2, 0 in slot 3 and 9 in slot 4, with 19 fixed in slot
    // 0. The missionsN_Scale keys expected below follow from this order.
    const Preset drawn = today(6, 13, 0, 9);
    // Reports normally add to what is stored: 24 and 1 make 25, 31 and 12 make 43. The hero count
    // is the exception, as the reported 2 is itself the new value. Three cases expect no change: a
    // mission not drawn, a slot whose reward was taken, and an achievement already finished. The
    // kimchi case at 99 shows that the last stage still accepts a report.
    const Case cases[] = {
        {"a right answer counts for the slot holding mission 6", plus(drawn, {{"missions1_Scale", 2}}),
         [](ProgressReports& r) { r.report(DailyMission::kRightAnswer, 1); }, "missions1_Scale", 3},
        {"mana spent by its amount", drawn, [](ProgressReports& r) { r.report(DailyMission::kManaSpent, 4); },
         "missions2_Scale", 4},
        {"a won battle", drawn, [](ProgressReports& r) { r.report(DailyMission::kBattleWon, 1); },
         "missions3_Scale", 1},
        {"a critical hit, in the last slot", drawn,
         [](ProgressReports& r) { r.report(DailyMission::kCriticalHit, 1); }, "missions4_Scale", 1},
        {"the fixed mission of slot 0", drawn,
         [](ProgressReports& r) { r.report(DailyMission::kDailyRewardsCollected, 1); }, "missions0_Scale", 1},
        {"a mission not drawn today", drawn,
         [](ProgressReports& r) { r.report(DailyMission::kChartVoice, 1); }, nullptr, 0},
        {"a slot whose reward was taken", plus(drawn, {{"missions2_Get", 1}}),
         [](ProgressReports& r) { r.report(DailyMission::kManaSpent, 4); }, nullptr, 0},
        {"the same mission in two slots counts in the first", today(14, 14, 1, 2),
         [](ProgressReports& r) { r.report(DailyMission::kNormalAttack, 1); }, "missions1_Scale", 1},
        {"an achievement adds", plus(drawn, {{"Achievement_13_Scale", 24}}),
         [](ProgressReports& r) { r.report(Achievement::kCriticalHits, 1); }, "Achievement_13_Scale", 25},
        {"poison damage by its amount", drawn,
         [](ProgressReports& r) { r.report(Achievement::kPoisonDamage, 37); }, "Achievement_11_Scale", 37},
        {"the kimchi count, at its last stage",
         plus(drawn, {{"Achievement_12", 4}, {"Achievement_12_Scale", 99}}),
         [](ProgressReports& r) { r.report(Achievement::kKimchiEaten, 1); }, "Achievement_12_Scale", 100},
        {"a finished achievement takes nothing",
         plus(drawn, {{"Achievement_2", 5}, {"Achievement_2_Scale", 150}}),
         [](ProgressReports& r) { r.report(Achievement::kNormalEnemiesBeaten, 1); }, nullptr, 0},
        {"the unlocked heroes replace the count (three at the start)",
         plus(drawn, {{"UnlockChar_1", 1}, {"UnlockChar_2", 1}, {"UnlockChar_3", 2}}),
         [](ProgressReports& r) { r.report(Achievement::kHeroesUnlocked, 2); }, "Achievement_5_Scale", 2},
        {"right answers toward the challenge chest", plus(drawn, {{"Challenge", 31}}),
         [](ProgressReports& r) { r.report_challenge_answers(12); }, "Challenge", 43},
    };
    // A fresh lobby for each case keeps one case's counts and taken rewards out of the next.
    for (const Case& c : cases) {
        Lobby l(c.preset);
        // Taken after the lobby has started, so whatever starting up writes belongs to the
        // baseline and only the report can make a difference.
        std::map<std::string, int32_t> want = counters(l);
        // The key must be one that counters() collects. Any other would add an entry to `want`
        // that the second snapshot lacks, and the case would fail whatever the report did.
        if (c.key != nullptr) want[c.key] = c.expected;
        c.report(l.game().reports());
        EXPECT_EQ(counters(l), want) << c.what;
    }
}

TEST(ProgressReports, AskingBeforeThePagesAreWiredIsAnError) {
    test::GameHarness h{"Start"};
    // A root controller with the collaborators it is made with, and no pages, outside
    // the scene (in it, waking without its pages would already stop with their names).
    auto tree = std::make_unique<eng::Node>("Unwired");
    // The tree is owned here and is not attached to the engine's scene. It is declared after the
    // harness, so it is destroyed first, while the engine its components were given still exists.
    eng::Node& unwired = *tree;
    eng::Node& music = unwired.add_child("MusicControl");
    // The sound player takes its three sources by position, in the order music, effects, voice.
    // They and the other collaborators are arguments of the controller, so they have to be made
    // before it.
    auto& tune = music.add_child("Music").add<eng::AudioSource>();
    auto& effects = music.add_child("SE").add<eng::AudioSource>();
    auto& voice = music.add_child("Voice").add<eng::AudioSource>();
    auto& sound = music.add<jq::SoundPlayer>(tune, effects, voice, jq::Save(h.engine()));
    auto& texts = unwired.add_child("Language").add<jq::TextTables>();
    auto& floating = unwired.add_child("DamageTextControl").add<jq::FloatingTextPool>();
    eng::Node& tables = unwired.add_child("Tables");
    auto& values = tables.add<jq::HeroValues>();
    auto& korean = tables.add<jq::Hangul>();
    auto& game =
        unwired.add<jq::GameController>(sound, texts, floating, values, korean, jq::Services::of(h.engine()));
    // Asking too early is treated as a programming error: the call throws instead of handing out
    // reports with no pages to receive them.
    EXPECT_THROW(game.reports(), std::logic_error);
}

}  // namespace
