// The stage map of the adventure page in the real main scene: the open stages, the
// new-stage marker, the description panel, the boss requirements and the letters.
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "game/battle/BattleController.h"
#include "game/presentation/ToastPool.h"
#include "game/progression/StageMapPage.h"
#include "tests/scenario/lobby_fixture.h"

namespace {

// Drives the stage list and its card through object paths under one page: a test fills the store,
// opens a card, then reads texts, sprites, sounds, log lines or the battle state. Cards are opened
// through Map's open(), so one can follow another without a close in between. A press goes by path
// and returns an empty string on success or the reason it was refused; the last test taps screen
// points instead, because it asks what lies on top. Values written to the store of a running scene
// count without a restart, which lets one Map serve a whole table of cases.
constexpr const char* kPage = "Canvas/PageGroup/Page_Battle";

// The part passed in has no leading slash, since one is added here: "Dec" becomes
// "Canvas/PageGroup/Page_Battle/Dec".
std::string at(const std::string& rest) { return std::string(kPage) + "/" + rest; }
std::string stage(int s) { return at("TouchBar/Stage" + std::to_string(s)); }

struct Map : lobby::Lobby {
    using Lobby::Lobby;
    jq::StageMapPage& page() { return *h.find(kPage)->get<jq::StageMapPage>(); }
    // Opens a stage's card, closing the one on show first (it lies over the list).
    void open(int s) {
        if (shown(at("Dec"))) {
            ASSERT_EQ(h.press(at("Dec/Card/Close")), "");
        }
        // A failed ASSERT leaves only open(), not the test that called it, so the caller's later
        // checks still run and may fail as a consequence.
        ASSERT_EQ(h.press(stage(s)), "") << s;
    }
    std::string description_text() { return h.find(at("Dec/Card/Text"))->get<eng::Text>()->shown_text(); }
    std::string battle_label() { return h.text(at("Dec/Card/Battle/Label")); }
    bool battle_usable() { return h.find(at("Dec/Card/Battle"))->get<eng::Button>()->interactable(); }
};

TEST(StageMap, NewGameShowsStageZeroMarkedNewUntilOpened) {
    Map m;  // a fresh install: the first-run step has just run
    lobby::read_tutorial_dialogue(m.h);
    EXPECT_TRUE(m.shown(stage(0)));
    EXPECT_FALSE(m.shown(stage(1)));
    EXPECT_TRUE(m.shown(stage(0) + "/New")) << "the marker sits on stage 0";
    m.open(0);
    EXPECT_TRUE(m.shown(at("Dec")));
    // "New" holds the number of the marked stage, and 999 matches none. Refreshing the list below
    // redraws it from the store, which shows that the marker is gone there and not just hidden on
    // screen.
    EXPECT_EQ(m.get("New"), 999);
    EXPECT_FALSE(m.shown(stage(0) + "/New"));
    m.page().refresh_stages();
    EXPECT_FALSE(m.shown(stage(0) + "/New")) << "seen for good";
}

TEST(StageMap, OpenStagesWithTheirStarsAndTheNewestMarked) {
    auto preset = lobby::veteran();
    // "Complete" 3 means that stages 0 to 2 are won and stage 3 is the next to win, so four stages
    // are open and stage 4 is not. The 600 points lie above the second star's 500, while stage 1
    // is given no score here and keeps just the star for winning.
    preset.insert(preset.end(), {{"Complete", 3}, {"New", 3}, {"Pass_0", 600}, {"Pass_3", 0}});
    Map m(preset);
    for (int s = 0; s <= 3; ++s) EXPECT_TRUE(m.shown(stage(s))) << s;
    EXPECT_FALSE(m.shown(stage(4)));
    EXPECT_TRUE(m.shown(stage(3) + "/New"));
    EXPECT_TRUE(m.shown(at("Glow/Complete_icon")));
    auto star = [&](int s, int i) {
        return m.h.find(stage(s) + "/Stars/Star" + std::to_string(i))->get<eng::Image>()->sprite();
    };
    EXPECT_EQ(star(0, 0), "Image/UI/Star");
    EXPECT_EQ(star(0, 1), "Image/UI/Star") << "a score of 500 gives the second star";
    EXPECT_EQ(star(1, 1), "Image/UI/Star_Empty");
    EXPECT_EQ(star(3, 0), "Image/UI/Star_Empty") << "the boss stage is open, not yet won";
    EXPECT_NE(m.h.find(stage(3) + "/Stars/Star2"), nullptr) << "boss stages have three";
}

TEST(StageMap, BossButtonsFollowTheirRequirements) {
    struct Case {
        int stage, level, heroes;
        bool may;
    };
    // Rows sit on either side of a gate. Stage 3 is refused at level 3 and accepted at 4; stage 11
    // at level 19 is refused with one hero and accepted with two. Five heroes do not make up for
    // level 13 on stage 8, which needs 14. Stages 2 and 14 are no boss stages and pass at level 0.
    const Case cases[] = {
        {3, 3, 0, false},   {3, 4, 0, true},    {6, 9, 0, false},  {6, 9, 1, true},    {8, 13, 5, false},
        {8, 14, 1, true},   {11, 19, 1, false}, {11, 19, 2, true}, {13, 23, 2, false}, {13, 23, 3, true},
        {15, 26, 3, false}, {15, 25, 4, false}, {15, 26, 4, true}, {2, 0, 0, true},    {14, 0, 0, true},
    };
    auto preset = lobby::veteran();
    preset.emplace_back("Complete", 16);
    Map m(preset);
    for (const Case& c : cases) {
        m.h.store().set_int("Lv", c.level);
        // Unlocked heroes get 2 and 1 in turn, so a sum would differ from a head count: one hero
        // on stage 11 stores 2 and must still be refused where two are needed. All five keys are
        // written each time because the scene is shared, and heroes from an earlier row would
        // otherwise stay unlocked.
        for (int n = 1; n <= 5; ++n)
            m.h.store().set_int("UnlockChar_" + std::to_string(n), n <= c.heroes ? (n % 2) + 1 : 0);
        m.open(c.stage);
        EXPECT_EQ(m.battle_label(), c.may ? "戰鬥" : "挑戰限制")
            << "stage " << c.stage << " level " << c.level;
        EXPECT_EQ(m.battle_usable(), c.may) << "stage " << c.stage;
    }
}

TEST(StageMap, ATouchOnAClosedBossGateSaysWhatIsMissing) {
    struct Case {
        int stage, level, heroes;
        const char* toast;
    };
    // The toast gives the shortfall, not the requirement, and names only the parts that are short.
    // Stage 11 needs level 19 and two heroes, so level 15 with none reads 4 stars and 2 heroes;
    // stage 6 at level 9 lacks just the hero.
    const Case cases[] = {
        {3, 2, 0, "挑戰限制：還需獲得2顆星星。"},
        {6, 9, 0, "挑戰限制：還需解鎖1角色。"},
        {11, 15, 0, "挑戰限制：還需獲得4顆星星並解鎖2角色。"},
    };
    auto preset = lobby::veteran();
    preset.emplace_back("Complete", 16);
    Map m(preset);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stage);
        m.h.store().set_int("Lv", c.level);
        for (int n = 1; n <= 5; ++n)
            m.h.store().set_int("UnlockChar_" + std::to_string(n), n <= c.heroes ? 1 : 0);
        m.open(c.stage);
        const std::string battle = at("Dec/Card/Battle");
        // The refusal is the expected result here: the press reports a disabled button, yet the
        // touch must still reach the code that shows the toast.
        EXPECT_EQ(m.h.press(battle), battle + " is not interactable");
        EXPECT_EQ(m.h.find("PushPool")->get<jq::ToastPool>()->shown_text(), c.toast);
        EXPECT_EQ(m.h.log_count(std::string("提示訊息：") + c.toast), 1);
        EXPECT_FALSE(m.h.find("GameControl/BattleControl")->get<jq::BattleController>()->in_battle());
    }
    // The toast fades away on its own.
    m.h.seconds(jq::ToastPool::kShownFor + 0.1);
    EXPECT_EQ(m.h.find("PushPool")->get<jq::ToastPool>()->shown_text(), "");
}

TEST(StageMap, DescriptionShowsTheScoreCappedAndTheLetters) {
    auto preset = lobby::veteran();
    // 12345 is above the highest score the card shows, 9999, and 700 is below it, so both the
    // capped and the plain reading are covered.
    preset.insert(preset.end(), {{"Complete", 16}, {"Pass_9", 12345}, {"Pass_0", 700}, {"CV", 0}});
    Map m(preset);
    m.open(9);
    EXPECT_NE(m.description_text().find("(累積評分：9999)"), std::string::npos) << m.description_text();
    EXPECT_NE(m.description_text().find("炎之煉獄"), std::string::npos);
    EXPECT_EQ(m.h.find(at("Dec/Card/Emblem"))->get<eng::Image>()->sprite(), "Image/Map/maplogo_3");
    for (int k = 0; k < 5; ++k)
        EXPECT_EQ(m.shown(at("Dec/Card/Voices/Letter" + std::to_string(k))), k < 4) << k;
    EXPECT_EQ(m.h.text(at("Dec/Card/Voices/Letter0/Label")), "가");
    ASSERT_EQ(m.h.press(at("Dec/Card/Voices/Letter0")), "");
    EXPECT_TRUE(m.h.sound_played("Voice/Vos/kaga")) << "the name without its /";
    ASSERT_EQ(m.h.press(at("Dec/Card/Voices/Letter3")), "");
    EXPECT_TRUE(m.h.sound_played("Voice/Vos/lara"));

    ASSERT_EQ(m.h.press(at("Dec/Card/Close")), "");
    EXPECT_FALSE(m.shown(at("Dec")));
    m.open(0);
    EXPECT_NE(m.description_text().find("(累積評分：700)"), std::string::npos);
    // Stage 0's card is still up at this point; open() closes it first, so letters left over from
    // another card would show up in the loop below.
    m.open(11);
    for (int k = 0; k < 5; ++k)
        EXPECT_FALSE(m.shown(at("Dec/Card/Voices/Letter" + std::to_string(k)))) << "boss stage";
}

TEST(StageMap, BattleButtonStartsTheStageWithItsMusic) {
    struct Case {
        int stage;
        const char* music;
    };
    // Each case gets its own scene, since the first one ends inside a battle.
    for (const Case& c : {Case{0, "Music/Battle"}, Case{3, "Music/OVER"}}) {
        auto preset = lobby::veteran();
        // "Complete" 4 opens both stages, and level 5 clears the boss gate of stage 3, which asks
        // for 4.
        preset.insert(preset.end(), {{"Complete", 4}, {"Lv", 5}});
        Map m(preset);
        auto* battle = m.h.find("GameControl/BattleControl")->get<jq::BattleController>();
        m.open(c.stage);
        ASSERT_EQ(m.h.press(at("Dec/Card/Battle")), "");
        EXPECT_TRUE(battle->in_battle());
        EXPECT_EQ(battle->level_number, c.stage);
        EXPECT_FALSE(m.shown(at("Dec")));
        m.h.seconds(1.5);
        EXPECT_TRUE(m.h.sound_played(c.music)) << c.stage;
    }
}

TEST(StageMap, TutorialKeepsThePanelAndOnlyTheFirstLetter) {
    Map m;  // "Teaching" 0
    lobby::read_tutorial_dialogue(m.h);
    EXPECT_EQ(m.get("Teaching"), 1);
    m.open(0);
    EXPECT_TRUE(m.h.engine().log().contains("教學說明-第1步")) << "stage 0 at step 1 opens the explanation";
    lobby::read_tutorial_dialogue(m.h);
    ASSERT_EQ(m.h.press(at("Dec/Card/Close")), "");
    // The press on the close button succeeded, so only the card's state can tell that it had no
    // effect. The card stays open for the rest of this test, which never opens it again.
    EXPECT_TRUE(m.shown(at("Dec"))) << "the close button waits for the tutorial's end";
    m.h.store().set_int("Teaching", 2);
    ASSERT_EQ(m.h.press(at("Dec/Card/Voices/Letter1")), "");
    EXPECT_FALSE(m.h.sound_played("Voice/Vos/eo"));
    ASSERT_EQ(m.h.press(at("Dec/Card/Voices/Letter0")), "");
    EXPECT_TRUE(m.h.sound_played("Voice/Vos/a"));
    EXPECT_TRUE(m.h.engine().log().contains("教學說明-第2步"));
    lobby::read_tutorial_dialogue(m.h);
    // Sets the step again after the dialogue, so that the next check rests on step 2 whatever step
    // the reading left in the store.
    m.h.store().set_int("Teaching", 2);
    // The button accepts the press at step 2 as well as at step 3; the difference shows only in
    // in_battle().
    ASSERT_EQ(m.h.press(at("Dec/Card/Battle")), "");
    auto* battle = m.h.find("GameControl/BattleControl")->get<jq::BattleController>();
    EXPECT_FALSE(battle->in_battle()) << "at step 2 the battle waits";
    m.h.store().set_int("Teaching", 3);
    ASSERT_EQ(m.h.press(at("Dec/Card/Battle")), "");
    EXPECT_TRUE(battle->in_battle());
}

// The card's shade takes every touch outside the card: the top bar, the tabs and the
// function buttons drawn above the pages too, tapped where a finger would.
TEST(StageMap, TheCardCoversTheWholeScreen) {
    Map m(lobby::veteran());
    const char* const below[] = {"Canvas/FunctionBtn/Settings", "Canvas/FunctionBtn/Quit",
                                 "Canvas/HomeBtn/Tabs/Tab_3"};
    // The points must be taken before the card opens, because tap_point gives no value for a
    // covered object. They stay in the order of the paths, as the loop below uses one index for
    // both.
    std::vector<eng::Vec2> points;
    for (const char* path : below) {
        const std::optional<eng::Vec2> p = m.h.tap_point(path);
        ASSERT_TRUE(p.has_value()) << path << " takes a tap before the card opens";
        points.push_back(*p);
    }
    m.open(0);
    m.h.frames(1);
    for (size_t i = 0; i < points.size(); ++i) {
        EXPECT_FALSE(m.h.tap_point(below[i]).has_value()) << below[i] << " is covered";
        // A tap at a bare position goes to whatever is on top there, while a press by path names
        // its target and could not show that the card is in the way.
        m.h.engine().tap(points[i]);
        m.h.frames(1);
    }
    EXPECT_FALSE(m.shown("Windows/System_Page")) << "no settings over the card";
    EXPECT_FALSE(m.h.engine().quit_requested());
    EXPECT_TRUE(m.shown(kPage)) << "still on the adventure page";
    EXPECT_TRUE(m.shown(at("Dec")));
    ASSERT_TRUE(m.h.tap_point(at("Dec/Card/Close")).has_value()) << "the card's own buttons stay live";
    m.h.engine().tap(*m.h.tap_point(at("Dec/Card/Close")));
    m.h.frames(1);
    EXPECT_FALSE(m.shown(at("Dec")));
    EXPECT_TRUE(m.h.tap_point(below[0]).has_value()) << "live again once the card is closed";
}

}  // namespace
