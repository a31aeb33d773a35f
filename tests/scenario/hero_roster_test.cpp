// The hero roster page in the real main scene: pictures and buttons by the stored
// unlocks, page turning, the leader, Jaeyeol's hat, the rounded values and the team
// skills.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/widgets.h"
#include "game/progression/HeroRosterPage.h"
#include "tests/scenario/lobby_fixture.h"

namespace {

// Ends in a slash so that at() can join it directly to a path relative to the page's content.
// Nodes outside the content, such as the tabs, need their full path.
constexpr const char* kPage = "Canvas/PageGroup/Page_Character/Content/";

std::string at(const std::string& rest) { return std::string(kPage) + rest; }

// A lobby with the roster page open and Jieun (hero 0) unlocked. The stored values have to go in
// through the constructor, because Lobby writes them before it loads the scene.
struct Roster : lobby::Lobby {
    explicit Roster(const lobby::Preset& extra = {}) : Lobby(with(extra)) {
        EXPECT_EQ(h.press("Canvas/HomeBtn/Tabs/Tab_0"), "");
        h.seconds(0.2);
    }
    // Static because it runs before the Lobby base exists. The extras go last and Lobby stores the
    // pairs in order, so an extra with the same key wins: {"UnlockChar_0", 2} replaces the 1 set
    // here.
    static lobby::Preset with(const lobby::Preset& extra) {
        lobby::Preset p = lobby::veteran();
        p.emplace_back("UnlockChar_0", 1);
        p.insert(p.end(), extra.begin(), extra.end());
        return p;
    }
    // The page's component itself, for calls that no button on show can make.
    jq::HeroRosterPage& page() {
        return *h.find("Canvas/PageGroup/Page_Character")->get<jq::HeroRosterPage>();
    }
    // A text as stored, tags included.
    std::string raw(const std::string& rest) { return h.find(at(rest))->get<eng::Text>()->text(); }
    std::string sprite(const std::string& rest) { return h.find(at(rest))->get<eng::Image>()->sprite(); }
    // Pages forward, with a frame after each press. A failed ASSERT here leaves only this
    // function, so the calling test goes on from whatever page was reached.
    void turn(int times) {
        for (int i = 0; i < times; ++i) {
            ASSERT_EQ(h.press(at("Hero/Right")), "");
            h.frames(1);
        }
    }
};

TEST(HeroRoster, OnlyJieunUnlockedShowsTheOthersLockedWithTheirUnlockButton) {
    Roster r;
    EXPECT_EQ(r.h.text(at("Hero/Page_Text")), "1 / 6");
    EXPECT_EQ(r.sprite("Hero/Char_img"), "Character/Jieun");
    EXPECT_TRUE(r.shown(at("Skills/Actions/LeaderStar")));
    EXPECT_FALSE(r.h.touchable(at("Skills/Actions/LeaderStar"))) << "she leads already";
    EXPECT_EQ(r.h.text(at("Skills/Actions/UnLockBtn/Label")), "被動技");
    const char* names[] = {"Jaeyeol", "Yelim", "Nora", "Queen", "NineTail"};
    // Each pass turns one page further, so the hero's index is always one less than the page
    // number: hero 1 is on "2 / 6". The names start at hero 1, hence hero - 1.
    for (int hero = 1; hero < 6; ++hero) {
        r.turn(1);
        EXPECT_EQ(r.h.text(at("Hero/Page_Text")), std::to_string(hero + 1) + " / 6");
        EXPECT_EQ(r.sprite("Hero/Char_img"), std::string("Character/") + names[hero - 1] + "_Lock");
        EXPECT_FALSE(r.shown(at("Skills/Actions/LeaderStar"))) << hero;
        EXPECT_FALSE(r.shown(at("Skills/Actions/HatSet"))) << hero;
        EXPECT_EQ(r.h.text(at("Skills/Actions/UnLockBtn/Label")), "解鎖角色") << hero;
        EXPECT_EQ(r.sprite("Skills/Own/Skill_Btn3"), "Skill/" + std::to_string(hero) + "/Skill_4_Lock");
    }
}

TEST(HeroRoster, PagesWrapAroundBothWaysAndEachShowingStartsAtJieun) {
    Roster r;
    ASSERT_EQ(r.h.press(at("Hero/Left")), "");
    EXPECT_EQ(r.h.text(at("Hero/Page_Text")), "6 / 6");
    EXPECT_EQ(r.sprite("Hero/Char_img"), "Character/NineTail_Lock");
    EXPECT_TRUE(r.h.sound_played("SE/SwitchPage"));
    r.turn(1);
    EXPECT_EQ(r.h.text(at("Hero/Page_Text")), "1 / 6");
    // Leaves the roster on page 3, so that reading "1 / 6" after the tab change shows a reset and
    // not a page that never moved.
    r.turn(2);
    ASSERT_EQ(r.h.press("Canvas/HomeBtn/Tabs/Tab_1"), "");
    ASSERT_EQ(r.h.press("Canvas/HomeBtn/Tabs/Tab_0"), "");
    EXPECT_EQ(r.h.text(at("Hero/Page_Text")), "1 / 6");
}

TEST(HeroRoster, OnlyAnUnlockedHeroBecomesLeader) {
    Roster r({{"UnlockChar_2", 1}});
    r.turn(1);  // Jaeyeol, locked: no star, and the choice is refused
    // Called directly since a locked hero's page has no star to press. Leader must keep 0, Jieun's
    // index.
    r.page().choose_leader();
    EXPECT_EQ(r.get("Leader"), 0);
    r.turn(1);  // Yelim
    EXPECT_EQ(r.sprite("Skills/Own/LeaderSkill_Btn"), "Skill/LeaderSkill_Lock");
    EXPECT_EQ(r.raw("Skills/Own/LeaderSkill_Btn_Label"), "<color=#C3C3C3>未觸發</color>");
    ASSERT_EQ(r.h.press(at("Skills/Actions/LeaderStar")), "");
    EXPECT_EQ(r.get("Leader"), 2);
    EXPECT_FALSE(r.h.touchable(at("Skills/Actions/LeaderStar")));
    EXPECT_EQ(r.sprite("Skills/Own/LeaderSkill_Btn"), "Skill/LeaderSkill");
    EXPECT_EQ(r.raw("Skills/Own/LeaderSkill_Btn_Label"), "隊長技");
    // Six turns pass every other hero and come back, so the label has to survive being shown again
    // and not just the moment of choosing.
    r.turn(6);  // back on Yelim after a full turn: still her page's leader skill
    EXPECT_EQ(r.raw("Skills/Own/LeaderSkill_Btn_Label"), "隊長技");
}

TEST(HeroRoster, JaeyeolsHatComesOffAndBackOnInThePictureAndAtTheCampfire) {
    Roster r({{"UnlockChar_1", 1}});
    EXPECT_FALSE(r.shown(at("Skills/Actions/HatSet"))) << "only on his page";
    r.turn(1);
    ASSERT_TRUE(r.shown(at("Skills/Actions/HatSet")));
    EXPECT_EQ(r.sprite("Hero/Char_img"), "Character/Jaeyeol");
    // The stored flag is inverted: 0 means the hat is worn and 1 means it is off. The same node is
    // checked after each press, so the campfire must follow without reloading the scene.
    eng::Node* hat = r.game().jaeyeols_hat;
    ASSERT_TRUE(hat->active_self());
    ASSERT_EQ(r.h.press(at("Skills/Actions/HatSet")), "");
    EXPECT_EQ(r.get("Jaeyeol_Hat"), 1);
    EXPECT_EQ(r.sprite("Hero/Char_img"), "Character/Jaeyeol_noHat");
    EXPECT_FALSE(hat->active_self());
    ASSERT_EQ(r.h.press(at("Skills/Actions/HatSet")), "");
    EXPECT_EQ(r.get("Jaeyeol_Hat"), 0);
    EXPECT_EQ(r.sprite("Hero/Char_img"), "Character/Jaeyeol");
    EXPECT_TRUE(hat->active_self());
}

// The two exact halves settle the rule together: 55.5 goes up to the even 56 and 66.5 goes down to
// the even 66, where rounding halves up would give 67.
TEST(HeroRoster, ValuesAreRoundedHalfToEvenOnThePage) {
    struct Case {
        int level;
        int group;
        const char* text;
    };
    // The party level is the stars of the cleared stages: one for a clear, one more for
    // a score of 500.
    auto stars = [](int level) -> lobby::Preset {
        // Level 1 is one clear; level 2 adds the star for stage 0's score of 500; level 3 is two
        // clears plus that one score star.
        if (level == 1) return {{"Complete", 1}};
        if (level == 2) return {{"Complete", 1}, {"Pass_0", 500}};
        return {{"Complete", 2}, {"Pass_0", 500}};
    };
    // Jieun: 55.5 and 23.6 round up at L = 1; 10.6 shows 11 at L = 2; 66.5 goes to 66 at L = 3.
    const Case cases[] = {{1, 0, "<color=#99ffcc>體質：</color>56"},
                          {1, 1, "<color=#99ffcc>攻擊：</color>24"},
                          {1, 2, "<color=#99ffcc>速度：</color>111"},
                          {2, 3, "<color=#99ffcc>暴擊：</color>11%"},
                          {3, 0, "<color=#99ffcc>體質：</color>66"}};
    for (const Case& c : cases) {
        Roster r(stars(c.level));
        // Stops here if the stars did not give the intended level, since the values compared below
        // would then belong to another one.
        ASSERT_EQ(r.get("Lv"), c.level);
        EXPECT_EQ(r.raw("About/Values/Value_" + std::to_string(c.group)), c.text) << c.level;
    }
}

TEST(HeroRoster, EachUnlockedPassiveOpensOneMoreTeamSkill) {
    struct Case {
        lobby::Preset unlocks;
        int open;
    };
    // An unlock value of 2 counts as an open passive; the 1 that Roster gives Jieun does not, so
    // the first case opens nothing. The number of passives decides, not whose they are: hero 2
    // alone opens team skill 0.
    const Case cases[] = {{{}, 0},
                          {{{"UnlockChar_2", 2}}, 1},
                          {{{"UnlockChar_2", 2}, {"UnlockChar_0", 2}}, 2},
                          {{{"UnlockChar_2", 2}, {"UnlockChar_0", 2}, {"UnlockChar_4", 2}}, 3}};
    for (const Case& c : cases) {
        Roster r(c.unlocks);
        // Team skills open from 0 upwards: with two open, 0 and 1 show their plain pictures and 2
        // keeps its locked one.
        for (int j = 0; j < 3; ++j) {
            EXPECT_EQ(r.sprite("Skills/Team/TeamSkill_Btn" + std::to_string(j)),
                      "Skill/Team/TeamSkill_" + std::to_string(j) + (j < c.open ? "" : "_Lock"))
                << c.open << " " << j;
        }
    }
}

TEST(HeroRoster, ASkillIconOpensItsDescriptionWithoutAUseButton) {
    Roster r;
    ASSERT_EQ(r.h.press(at("Skills/Own/Skill_Btn1")), "");
    r.h.seconds(0.3);
    EXPECT_TRUE(r.shown("BattleCanvas/ItemDec"));
    EXPECT_FALSE(r.shown("BattleCanvas/ItemDec/Card/Body/UseSkill"));
    // Closed before the next icon is pressed, so that the last check speaks for the team skill and
    // not for a window left open by the hero's own.
    ASSERT_EQ(r.h.press("BattleCanvas/ItemDec/Card/Close"), "");
    ASSERT_EQ(r.h.press(at("Skills/Team/TeamSkill_Btn0")), "");
    r.h.seconds(0.3);
    EXPECT_TRUE(r.shown("BattleCanvas/ItemDec"));
}

}  // namespace
