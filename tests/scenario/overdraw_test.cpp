// No screen builds a draw that cannot be seen: at each window shape, the lobby, the
// stage map with a stage's card open, the other pages and a battle's quiz are built
// headless, and no command of their draw lists may be fully painted over by a later
// opaque one (a backdrop drawn under another backdrop, a panel under a solid card).
#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <string>

#include "engine/core/overdraw.h"
#include "engine/sdl/sdl_opacity.h"
#include "tests/scenario/battle_driver.h"
#include "tests/scenario/lobby_fixture.h"

namespace {

struct Shape {
    const char* name;
    eng::Vec2 window;
};
const Shape kShapes[] = {{"16:9", {1280, 720}}, {"19.5:9", {2340, 1080}}, {"4:3", {1024, 768}}};

std::string describe(eng::Engine& e, const eng::DrawCmd& c) {
    std::ostringstream out;
    switch (c.kind) {
        case eng::DrawKind::kImage:
            out << (c.image >= 0 ? e.resources().image_path(c.image) : std::string("(missing picture)"));
            break;
        case eng::DrawKind::kText:
            out << "text \"" << c.text << "\"";
            break;
        case eng::DrawKind::kRect:
            out << "rectangle";
            break;
        case eng::DrawKind::kDot:
            out << "dot";
            break;
    }
    out << " at (" << c.dst.center.x << ", " << c.dst.center.y << ") size " << c.dst.size.x << "x"
        << c.dst.size.y;
    return out.str();
}

// Every command of the engine's current list that a later opaque one paints over.
std::string covered_report(eng::Engine& e) {
    eng::PictureOpacity pictures(e.resources());
    const eng::PictureOpaque opaque = [&](int id) { return pictures.opaque(id); };
    const eng::DrawList& list = e.draw_list();
    const std::vector<bool> covered = eng::covered_draws(list, opaque, e.viewport().visible);
    std::string report;
    for (size_t i = 0; i < list.cmds.size(); ++i) {
        if (covered[i]) report += "\n  #" + std::to_string(i) + " " + describe(e, list.cmds[i]);
    }
    return report;
}

struct Screen {
    const char* name;
    // Opens the screen in a game started in the lobby, its window already shaped.
    std::function<void(test::GameHarness&)> open;
};

void in_lobby(test::GameHarness& h) {
    h.store().set_int("Teaching", 999);
    h.engine().set_date_override(lobby::kToday);
    h.engine().load_scene("Lobby");
    h.seconds(2.0);  // the map has slid in
}

void page(test::GameHarness& h, const char* tab) {
    in_lobby(h);
    ASSERT_EQ(h.press(std::string("Canvas/HomeBtn/Tabs/") + tab), "");
    h.seconds(1.0);
}

const Screen kScreens[] = {
    {"lobby", in_lobby},
    {"stage card",
     [](test::GameHarness& h) {
         in_lobby(h);
         ASSERT_EQ(h.press("Canvas/PageGroup/Page_Battle/TouchBar/Stage0"), "");
         h.seconds(1.0);
         ASSERT_TRUE(h.shown("Canvas/PageGroup/Page_Battle/Dec/Card"));
     }},
    {"heroes", [](test::GameHarness& h) { page(h, "Tab_0"); }},
    {"bag", [](test::GameHarness& h) { page(h, "Tab_1"); }},
    {"shop", [](test::GameHarness& h) { page(h, "Tab_3"); }},
    {"letter chart", [](test::GameHarness& h) { page(h, "Tab_4"); }},
    {"battle quiz",
     [](test::GameHarness& h) {
         // The first stage as a new player meets it (the tutorial then switched off).
         h.store().set_int("DoubleCheck", 1);
         h.frames(2);
         auto* battle = h.find("GameControl/BattleControl")->get<jq::BattleController>();
         ASSERT_TRUE(battle->start_battle(0));
         h.seconds(4.0);
         h.store().set_int("Teaching", 999);
         ASSERT_TRUE(h.wait_for([&] { return h.shown("BattleCanvas/Command/Main"); }, 20.0));
         ASSERT_EQ(h.press("BattleCanvas/Command/Main/Attack"), "");
         ASSERT_EQ(h.press("BattleCanvas/Command/Skill/Heroes/NormalAttack"), "");
         ASSERT_TRUE(h.wait_for(
             [&] { return h.shown("BattleCanvas/Quiz") && battle->quiz_panel->score.accepting_answer; },
             10.0));
         ASSERT_TRUE(h.wait_for([&] { return h.touchable("BattleCanvas/Quiz/Options/Option0"); }, 5.0))
             << h.press("BattleCanvas/Quiz/Options/Option0");
         h.seconds(0.5);
     }},
};

TEST(Overdraw, NoScreenDrawsWhatALaterOpaqueDrawCovers) {
    for (const Shape& shape : kShapes) {
        for (const Screen& screen : kScreens) {
            SCOPED_TRACE(std::string(screen.name) + " at " + shape.name);
            test::GameHarness h("Lobby", 3);
            h.platform().set_window_size(shape.window);
            screen.open(h);
            if (::testing::Test::HasFatalFailure()) return;
            ASSERT_FALSE(h.engine().draw_list().cmds.empty());
            EXPECT_EQ(covered_report(h.engine()), "") << "covered by a later opaque draw";
        }
    }
}

// The checker itself: a backdrop under another backdrop is found, a translucent or
// rotated top is no cover, and a draw is judged by its part in the window only.
TEST(Overdraw, FindsOnlyDrawsWhollyUnderAnOpaqueOne) {
    auto rect = [](eng::Vec2 at, eng::Vec2 size, float alpha = 1.0f, float rotation = 0.0f) {
        eng::DrawCmd c;
        c.kind = eng::DrawKind::kRect;
        c.dst = {at, size};
        c.color.a = alpha;
        c.rotation = rotation;
        return c;
    };
    auto picture = [&](int id, eng::Vec2 at, eng::Vec2 size) {
        eng::DrawCmd c = rect(at, size);
        c.kind = eng::DrawKind::kImage;
        c.image = id;
        return c;
    };
    const eng::PictureOpaque opaque = [](int id) { return id == 1; };  // picture 1 is opaque
    const eng::Vec2 window{1920, 1080};
    struct Case {
        const char* name;
        std::vector<eng::DrawCmd> cmds;
        std::vector<bool> covered;
    };
    const Case cases[] = {
        {"backdrop under an opaque backdrop",
         {picture(1, {0, 0}, {1920, 1080}), picture(1, {0, 0}, {2000, 1200})},
         {true, false}},
        {"under a picture with transparent pixels",
         {picture(1, {0, 0}, {1920, 1080}), picture(2, {0, 0}, {2000, 1200})},
         {false, false}},
        {"under a translucent shade",
         {rect({0, 0}, {100, 100}), rect({0, 0}, {4000, 2000}, 0.45f)},
         {false, false}},
        {"under a turned card",
         {rect({0, 0}, {100, 100}), rect({0, 0}, {400, 400}, 1.0f, 10.0f)},
         {false, false}},
        {"reaching past the cover", {rect({0, 0}, {100, 100}), rect({10, 0}, {100, 100})}, {false, false}},
        {"drawn after the cover", {rect({0, 0}, {400, 400}), rect({0, 0}, {100, 100})}, {false, false}},
        {"its part beyond the window's edge is not seen",
         {rect({1000, 0}, {200, 100}), rect({930, 0}, {60, 200})},
         {true, false}},
        {"a text's strokes reach past its box",
         {[] {
              eng::DrawCmd t;
              t.kind = eng::DrawKind::kText;
              t.text = "가";
              t.font_size = 40;
              t.dst = {{0, 0}, {40, 50}};
              return t;
          }(),
          rect({0, 0}, {44, 54})},
         {false, false}},
    };
    for (const Case& c : cases) {
        eng::DrawList list;
        list.cmds = c.cmds;
        EXPECT_EQ(eng::covered_draws(list, opaque, window), c.covered) << c.name;
    }
}

}  // namespace
