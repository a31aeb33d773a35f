// Page navigation of the main screen and the function buttons' windows.
#include <gtest/gtest.h>

#include "engine/core/widgets.h"
#include "game/scenes/PageNavigator.h"
#include "tests/scenario/lobby_fixture.h"

namespace {

using lobby::Lobby;

// The index ties three things together: entry i is the page that Tab_i opens and the value
// current_page holds while it is shown. Reordering the array breaks the tests that pass these
// indexes around.
const char* const kPages[] = {"Page_Character", "Page_Bag", "Page_Battle", "Page_Shop", "Page_KoreanForm"};

std::string tab(int i) { return "Canvas/HomeBtn/Tabs/Tab_" + std::to_string(i); }

// Counts over the whole recording, so tests that press something compare a count taken before with
// one taken after. The match is exact: "SE/Touch1" and "SE/Touch2", the window sounds, do not
// count.
int touches(Lobby& l) {
    int n = 0;
    for (const auto& r : l.h.platform().recorder().requests()) n += r.resource == "SE/Touch" ? 1 : 0;
    return n;
}

// Checks both halves of the state for all five indexes: one page visible, and its tab ten units
// lower than the others. The tab heights hold only once the slide has ended, so let that time pass
// before calling this after a switch.
void expect_only_page(Lobby& l, int shown) {
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(l.shown(std::string("Canvas/PageGroup/") + kPages[i]), i == shown) << "page " << i;
        const float y = l.h.find(tab(i))->position().y;
        EXPECT_FLOAT_EQ(y, i == shown ? -55.0f : -45.0f) << "tab " << i;
    }
}

TEST(PageControl, StartsOnTheAdventurePageSilently) {
    Lobby l(lobby::veteran());
    expect_only_page(l, 2);
    EXPECT_EQ(touches(l), 0);
    auto* control = l.h.find("GameControl/PageControl")->get<jq::PageNavigator>();
    EXPECT_EQ(control->current_page, 2);
}

TEST(PageControl, TabsSwitchPagesWithASoundAndSlideTheSelectedTabDown) {
    Lobby l(lobby::veteran());
    // The lobby starts on page 2, and no index here equals the one before it, so each press is a
    // real change. A repeated index would make no sound and fail the count.
    for (int x : {0, 4, 1, 3, 2}) {
        const int before = touches(l);
        // press() gives back an empty string when the press went through; anything else stops the
        // test here and is printed.
        ASSERT_EQ(l.h.press(tab(x)), "");
        EXPECT_EQ(touches(l), before + 1) << x;
        // The pages switch at once; the tabs slide over a tenth of a second.
        EXPECT_TRUE(l.shown(std::string("Canvas/PageGroup/") + kPages[x]));
        l.h.seconds(0.12);
        expect_only_page(l, x);
    }
}

TEST(PageControl, TheTabOfThePageShownDoesNothing) {
    Lobby l(lobby::veteran());
    // Moving to page 0 first shows that the rule follows the current page and not just the
    // starting one. The 0.2 seconds let the slide finish before the second press.
    ASSERT_EQ(l.h.press(tab(0)), "");
    l.h.seconds(0.2);
    // The panel serves as a probe: a real page switch hides it, so finding it still open proves
    // that the second press did not run the switch.
    l.h.find("BattleCanvas/ItemDec")->set_active(true);
    const int before = touches(l);
    ASSERT_EQ(l.h.press(tab(0)), "");
    l.h.frames(2);
    EXPECT_EQ(touches(l), before);
    EXPECT_TRUE(l.shown("BattleCanvas/ItemDec"));  // not even the description panel closes
    expect_only_page(l, 0);
}

TEST(PageControl, SwitchingHidesTheDescriptionPanelAndAllControlHidesTheInterface) {
    Lobby l(lobby::veteran());
    auto* control = l.h.find("GameControl/PageControl")->get<jq::PageNavigator>();
    l.h.find("BattleCanvas/ItemDec")->set_active(true);
    ASSERT_EQ(l.h.press(tab(3)), "");
    EXPECT_FALSE(l.shown("BattleCanvas/ItemDec"));
    l.h.seconds(0.12);

    // The tab press above has just hidden the panel, so it is opened again; otherwise the check
    // for it below would pass without show_navigation(false) doing anything.
    l.h.find("BattleCanvas/ItemDec")->set_active(true);
    control->show_navigation(false);
    for (const char* path :
         {"Canvas/FunctionBtn", "Canvas/PageGroup", "Canvas/HomeBtn", "BattleCanvas/ItemDec"}) {
        EXPECT_FALSE(l.shown(path)) << path;
    }
    control->show_navigation(true);
    for (const char* path : {"Canvas/FunctionBtn", "Canvas/PageGroup", "Canvas/HomeBtn"}) {
        EXPECT_TRUE(l.shown(path)) << path;
    }
    // Hiding and showing are not symmetric: the three interface groups come back, while the
    // description panel stays closed.
    EXPECT_FALSE(l.shown("BattleCanvas/ItemDec"));
    expect_only_page(l, 3);  // the page shown before comes back
}

TEST(FunctionButtons, OpenTheirWindowsWhichCloseAgain) {
    struct Case {
        const char* button;
        const char* window;
        const char* title;
    };
    const Case cases[] = {
        {"Missions", "Mission_Page", "每日任務"}, {"Achievements", "Achievement_Page", "成就"},
        {"Challenge", "Challenge_Page", "挑戰"},  {"FreeChest", "Advertise_Page", "免費寶箱"},
        {"Settings", "System_Page", "設定"},      {"Help", "Description_Page", "說明"},
    };
    // One lobby serves all six cases, so each window has to be closed before the next button is
    // pressed.
    Lobby l(lobby::veteran());
    for (const Case& c : cases) {
        const std::string window = std::string("Windows/") + c.window;
        EXPECT_FALSE(l.shown(window)) << c.window;
        ASSERT_EQ(l.h.press(std::string("Canvas/FunctionBtn/") + c.button), "");
        EXPECT_TRUE(l.shown(window)) << c.window;
        EXPECT_EQ(l.h.text(window + "/Card/Title"), c.title);
        EXPECT_TRUE(l.h.sound_played("SE/Touch1"));
        // The backdrop takes the touches meant for the screen below.
        l.h.frames(1);
        l.h.engine().tap({0, -455});  // where the adventure tab is
        l.h.frames(1);
        EXPECT_TRUE(l.shown("Canvas/PageGroup/Page_Battle"));
        ASSERT_EQ(l.h.press(window + "/Card/Close"), "");
        EXPECT_FALSE(l.shown(window)) << c.window;
        EXPECT_TRUE(l.h.sound_played("SE/Touch2"));
    }
}

TEST(Layout, TouchTargetsAreLargeEnoughAndClearOfThePhoneEdges) {
    // A tall phone shows more canvas at the sides; the edge-anchored controls follow.
    for (eng::Vec2 window : {eng::Vec2{1280, 720}, eng::Vec2{2340, 1080}}) {
        Lobby l(lobby::veteran());
        l.h.platform().set_window_size(window);
        ASSERT_EQ(l.h.press("Canvas/FunctionBtn/Settings"), "");
        // The new window size and the opened Settings window need frames to reach the layout and
        // the draw list that are read below.
        l.h.frames(2);
        // Canvas x runs from the centre, so the visible edges lie at -half_w and +half_w.
        const float half_w = l.h.engine().viewport().visible.x * 0.5f;
        int buttons = 0;
        for (const eng::DrawCmd& cmd : l.h.engine().draw_list().cmds) {
            if (cmd.kind != eng::DrawKind::kText) continue;
            EXPECT_GE(cmd.font_size, 24) << cmd.text;
        }
        // The lambda calls itself, which is why it is a std::function captured by reference. An
        // inactive node ends the walk for its whole subtree, so buttons in closed windows are not
        // measured.
        std::function<void(eng::Node&)> visit = [&](eng::Node& n) {
            if (!n.active_in_hierarchy()) return;
            if (n.get<eng::Button>()) {
                ++buttons;
                // The size is multiplied by the node's own scale: a button 128 wide at scale 0.75
                // measures 96 and just passes.
                EXPECT_GE(n.size().x * n.scale().x, 96.0f) << n.path();
                EXPECT_GE(n.size().y * n.scale().y, 96.0f) << n.path();
            }
            for (const auto& c : n.children()) visit(*c);
        };
        visit(l.h.engine().root());
        // Guards against an empty walk, in which the size checks above would pass without having
        // looked at a button.
        EXPECT_GT(buttons, 10);
        // Edge controls: the level read-out and the quit button keep 60 units from the edges.
        auto canvas_x = [&](const std::string& path) {
            // Adds up the positions from the node to just below the root, shifting by half the
            // width at each edge-anchored step. With half_w at 640, a right-anchored node at -100
            // counts as 540. A path that is not found yields 0.
            eng::Node* n = l.h.find(path);
            float x = 0;
            for (eng::Node* p = n; p && p->parent(); p = p->parent()) {
                float px = p->position().x;
                if (p->anchor_x() == eng::AnchorX::kLeft) px -= half_w;
                if (p->anchor_x() == eng::AnchorX::kRight) px += half_w;
                x += px;
            }
            return x;
        };
        // The half unit is slack for rounding. With half_w at 640, the icon's x must be at least
        // -544.5, the quit button's at most 532.5 and the settings button's at most 455.5.
        EXPECT_GE(canvas_x("Canvas/Status/Level/Icon") - 36, -half_w + 60 - 0.5f);
        EXPECT_LE(canvas_x("Canvas/FunctionBtn/Quit") + 48, half_w - 60 + 0.5f);
        EXPECT_LE(canvas_x("Canvas/FunctionBtn/Settings") + 125, half_w - 60 + 0.5f);
    }
}

}  // namespace
