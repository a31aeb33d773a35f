// The help window: its topics, refused while the tutorial runs, and the enemy's values
// with the drop factor as a percentage.
#include <gtest/gtest.h>

#include <string>

#include "game/presentation/HelpWindow.h"
#include "game/presentation/TapFlowers.h"
#include "tests/scenario/lobby_fixture.h"

namespace {

using lobby::Lobby;

const std::string kWindow = "Windows/Description_Page";

jq::HelpWindow& help(Lobby& l) { return *l.h.find(kWindow)->get<jq::HelpWindow>(); }

TEST(HelpWindow, ShowsTheTopicChosenOnceTheTutorialIsOver) {
    Lobby l(lobby::veteran());
    ASSERT_EQ(l.h.press("Canvas/FunctionBtn/Help"), "");
    ASSERT_TRUE(l.shown(kWindow));
    EXPECT_EQ(l.h.text(kWindow + "/Card/Body/Heading"), "角色能力");
    ASSERT_EQ(l.h.press(kWindow + "/Card/Body/Topics/Topic_8"), "");
    EXPECT_EQ(l.h.text(kWindow + "/Card/Body/Heading"), "關卡評分");
    EXPECT_FALSE(l.h.text(kWindow + "/Card/Body/Detail").empty());
    EXPECT_EQ(l.h.text(kWindow + "/Card/Body/Topics/Topic_8/Label"), "關卡評分");
}

TEST(HelpWindow, RefusesToOpenDuringTheTutorial) {
    Lobby l;  // a fresh save: the tutorial runs
    help(l).open_topic(2);
    help(l).open_enemy_values(1, 60, 60, 5, 10, 1.0);
    l.h.frames(1);
    EXPECT_FALSE(l.shown(kWindow));
    EXPECT_FALSE(l.h.touchable("Canvas/FunctionBtn/Help"));
}

TEST(HelpWindow, DropFactorsReadAsPercentagesWithAtMostOneDecimal) {
    const std::pair<double, const char*> cases[] = {{0.85, "85%"},    {1.2, "120%"},     {1.0, "100%"},
                                                    {0.855, "85.5%"}, {0.8555, "85.6%"}, {0.0, "0%"}};
    for (const auto& [factor, shown] : cases)
        EXPECT_EQ(jq::HelpWindow::percent_text(factor), shown) << factor;
    Lobby l(lobby::veteran());
    help(l).open_enemy_values(7, 41, 90, 12, 15, 0.85);
    ASSERT_TRUE(l.shown(kWindow));
    EXPECT_EQ(l.h.text(kWindow + "/Card/Body/Heading"), "敵方能力");
    EXPECT_EQ(l.h.text(kWindow + "/Card/Body/Detail"),
              "等級：7\n\n生命：41/90\n\n攻擊：12\n\n速度：15\n\n等差掉寶修正：85%");
}

}  // namespace

namespace {

// Taps make flowers while the tutorial runs; four at once grow the pool of three to
// four, and each goes after 1.2 s.
TEST(TapFlowers, BlossomWhereTouchedAndGoBackToThePool) {
    lobby::Lobby l;  // a fresh save: the tutorial's dialogue is on show
    auto* flowers = l.h.find("Flower")->get<jq::TapFlowers>();
    ASSERT_NE(flowers, nullptr);
    EXPECT_EQ(flowers->made(), 3);
    const eng::Vec2 points[] = {{-300, 100}, {0, 0}, {300, -100}, {500, 200}};
    for (eng::Vec2 p : points) {
        l.h.engine().tap(p);
        l.h.frames(1);
    }
    EXPECT_EQ(flowers->made(), 4);
    EXPECT_EQ(flowers->ready(), 0);
    eng::Node* last = l.h.find("Flower/Flower_3");
    ASSERT_NE(last, nullptr);
    EXPECT_TRUE(last->active_in_hierarchy());
    EXPECT_FLOAT_EQ(last->position().x, 500.0f);
    l.h.seconds(1.3);
    EXPECT_EQ(flowers->ready(), 4);
    EXPECT_FALSE(last->active_in_hierarchy());
}

// A button that can't be used does not shrink under a finger; a usable one does.
TEST(ButtonShrink, OnlyAUsableButtonShrinksWhilePressed) {
    lobby::Lobby l(lobby::veteran());
    ASSERT_EQ(l.h.press("Canvas/HomeBtn/Tabs/Tab_4"), "");
    ASSERT_EQ(l.h.press("Canvas/PageGroup/Page_KoreanForm/Content/OpenTable"), "");
    l.h.frames(2);
    const std::string pages = "KoreanChart/KoreanTable/Card/Body/Pages/";
    for (const auto& [button, shrinks] : {std::pair{"Previous", false}, std::pair{"Next", true}}) {
        eng::Node* n = l.h.find(pages + button);
        ASSERT_NE(n, nullptr);
        const std::optional<eng::Rect> rect = l.h.engine().button_rect(*n);
        ASSERT_TRUE(rect.has_value()) << button;
        const std::optional<eng::Vec2> at = rect->center;
        ASSERT_TRUE(at.has_value()) << button;
        l.h.engine().input().push_pointer(eng::PointerPhase::kDown, *at);
        l.h.frames(1);
        EXPECT_EQ(n->press_scale() < 1.0f, shrinks) << button;
        l.h.engine().input().push_pointer(eng::PointerPhase::kUp, *at);
        l.h.frames(1);
        EXPECT_FLOAT_EQ(n->press_scale(), 1.0f) << button;
    }
}

}  // namespace
