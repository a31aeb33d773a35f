// What a frame leaves out and when it counts as changed: a fallback backdrop under a
// cover that paints the whole window, figures that show nothing, and slow looping looks
// that move on shared ticks instead of every frame.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "engine/core/animator.h"
#include "engine/core/overdraw.h"
#include "engine/core/widgets.h"
#include "tests/support/harness.h"

namespace {

// Small scenes of flat coloured panels are run through the headless engine, and the tests then
// read the draw list, its hash or each node's visual to see what a frame drew or changed. The last
// test needs no engine: it builds two draw lists by hand and asks which areas differ. Positions
// are centres in canvas units, with the origin in the middle of a 1920x1080 view, so the visible
// part runs from -960 to 960 across and from -540 to 540 down.
eng::Node& panel(eng::Node& parent, const std::string& name, eng::Vec2 size, eng::Color c) {
    eng::Node& n = parent.add_child(name);
    n.set_size(size);
    n.add<eng::Panel>(c);
    return n;
}

// Looks for a rectangle by exact red, green and alpha. Blue is not compared, so colours that a
// test must tell apart have to differ in one of the other three.
bool drawn(eng::Engine& e, eng::Color c) {
    for (const auto& cmd : e.draw_list().cmds) {
        if (cmd.kind == eng::DrawKind::kRect && cmd.color.r == c.r && cmd.color.g == c.g &&
            cmd.color.a == c.a)
            return true;
    }
    return false;
}

const eng::Color kBack = eng::Color::rgb(0x204060);
const eng::Color kBackChild = eng::Color::rgb(0x306090);

// The cover's edges decide the outcome. At (30, -20) a 2400x1400 cover spans -1170 to 1230 and
// -720 to 680, which still holds the window. A 1920 wide cover moved by 40 starts at -920 and
// leaves a strip 40 units wide open at the left.
TEST(FrameDrawing, AFallbackBackdropIsLeftOutOnlyWhileItsCoverPaintsTheWholeWindow) {
    struct Case {
        const char* name;
        eng::Vec2 cover_at;
        eng::Vec2 cover_size;
        float cover_alpha;
        bool cover_shown;
        bool back_drawn;
    };
    // The headless window is 1280x720: 1920x1080 canvas units.
    const Case cases[] = {
        {"covering the window", {0, 0}, {1920, 1080}, 1.0f, true, false},
        {"bigger than the window", {30, -20}, {2400, 1400}, 1.0f, true, false},
        {"translucent", {0, 0}, {2400, 1400}, 0.9f, true, true},
        {"slid a little aside", {40, 0}, {1920, 1080}, 1.0f, true, true},
        {"hidden", {0, 0}, {2400, 1400}, 1.0f, false, true},
    };
    for (const Case& c : cases) {
        test::EngineFixture f;
        eng::Node& root = f.engine().root();
        eng::Node& back = panel(root, "Back", {2000, 1200}, kBack);
        panel(back, "Detail", {100, 100}, kBackChild);
        eng::Node& cover = panel(root, "Cover", c.cover_size, eng::Color::rgb(0x102030, c.cover_alpha));
        cover.set_position(c.cover_at);
        cover.set_active(c.cover_shown);
        // This link is what allows the backdrop to be skipped; the cases then vary only the cover.
        back.set_hidden_under(&cover);
        f.frames(1);
        EXPECT_EQ(drawn(f.engine(), kBack), c.back_drawn) << c.name;
        // The child has its own colour, so this shows that it is left out and drawn along with its
        // parent.
        EXPECT_EQ(drawn(f.engine(), kBackChild), c.back_drawn) << c.name;
        EXPECT_EQ(drawn(f.engine(), eng::Color::rgb(0x102030, c.cover_alpha)), c.cover_shown) << c.name;
    }
}

// A figure 100 wide at x = 1200 starts at 1150, past the edge at 960, so a move of 5 shows nothing
// new. At x = 1000 it starts at 950 and moves to 955, so the part in view changes.
TEST(FrameDrawing, OnlyWhatCanBeSeenChangesTheFrame) {
    struct Case {
        const char* name;
        eng::Vec2 at;
        eng::Vec2 size;
        bool changes;
    };
    const Case cases[] = {
        {"on the screen", {0, 0}, {100, 100}, true},
        {"shrunk to nothing", {0, 0}, {0, 0}, false},
        {"beyond the right edge", {1200, 0}, {100, 100}, false},
        {"reaching in from beyond the edge", {1000, 0}, {100, 100}, true},
    };
    for (const Case& c : cases) {
        test::EngineFixture f;
        eng::Node& n = panel(f.engine().root(), "Figure", c.size, eng::kWhite);
        n.set_position(c.at);
        f.frames(1);
        // The hash is copied out before the move, as the next frame gives the list new contents.
        const uint64_t before = f.engine().draw_list().hash;
        n.set_position({c.at.x + 5.0f, c.at.y});
        f.frames(1);
        EXPECT_EQ(f.engine().draw_list().hash != before, c.changes) << c.name;
    }
}

TEST(FrameDrawing, SlowLoopingLooksMoveTogetherOnTicksOthersEveryFrame) {
    struct Figure {
        eng::Look look;
        bool every_frame;
    };
    const Figure figures[] = {{eng::Look::kIdle, false},
                              {eng::Look::kRest, false},
                              {eng::Look::kWalk, true},
                              {eng::Look::kPulse, true}};
    test::EngineFixture fixture;
    std::vector<eng::Node*> nodes;
    for (const Figure& f : figures) {
        eng::Node& n = panel(fixture.engine().root(), "Figure", {200, 300}, eng::kWhite);
        auto& a = n.add<eng::Animator>();
        a.add_state("Loop", {f.look, 1.7f, true, "", 1.0f});
        a.play("Loop");
        nodes.push_back(&n);
    }
    // These frames let the animators get going before the baseline is taken, so start-up does not
    // count as a change.
    fixture.frames(2);
    // A frame of each figure's changes, over one second at 60 frames a second.
    std::vector<std::set<int>> changed(nodes.size());
    std::vector<eng::Node::Visual> last;
    last.reserve(nodes.size());
    // The visuals are copied, since the nodes go on changing their own.
    for (eng::Node* n : nodes) last.push_back(n->visual());
    for (int frame = 0; frame < 60; ++frame) {
        fixture.frames(1);
        for (size_t i = 0; i < nodes.size(); ++i) {
            const eng::Node::Visual& v = nodes[i]->visual();
            // The comparison is exact, so even a tiny movement counts as a change of that frame.
            if (v.rotation != last[i].rotation || v.scale.y != last[i].scale.y ||
                v.offset.y != last[i].offset.y || v.scale.x != last[i].scale.x)
                changed[i].insert(frame);
            // Stored after the comparison, so that each frame is measured against the one before
            // and not against the start.
            last[i] = v;
        }
    }
    for (size_t i = 0; i < nodes.size(); ++i) {
        if (figures[i].every_frame) {
            // Not quite 60, which leaves room for frames where a looping curve has the same value
            // twice running.
            EXPECT_GE(changed[i].size(), 55u) << i;
        } else {
            // At 60 frames a second, 15 ticks a second is one change every 4 frames. The bounds
            // allow for where the ticks fall within the second.
            EXPECT_GE(changed[i].size(), 13u) << i;  // about 15 times a second
            EXPECT_LE(changed[i].size(), 16u) << i;
        }
    }
    // The slow ones change on the same frames, so the screen is drawn that often.
    EXPECT_EQ(changed[0], changed[1]);
}

}  // namespace

namespace {

eng::DrawCmd square(eng::Vec2 at, float side = 100.0f) {
    eng::DrawCmd c;
    c.kind = eng::DrawKind::kRect;
    c.dst = {at, {side, side}};
    return c;
}

// Rectangles hold a centre and a full size, so half the size on either side gives the edges. Edges
// that touch count as inside.
bool inside(const eng::Rect& outer, const eng::Rect& inner) {
    return outer.center.x - outer.size.x * 0.5f <= inner.center.x - inner.size.x * 0.5f &&
           outer.center.x + outer.size.x * 0.5f >= inner.center.x + inner.size.x * 0.5f &&
           outer.center.y - outer.size.y * 0.5f <= inner.center.y - inner.size.y * 0.5f &&
           outer.center.y + outer.size.y * 0.5f >= inner.center.y + inner.size.y * 0.5f;
}

// What a window redraws of a frame: every changed command's old and new place is inside
// one of the few rectangles, and nothing is redrawn for what did not change on screen.
TEST(FrameDrawing, ChangedAreasHoldEveryChangeAndNoMore) {
    const eng::Vec2 window{1920, 1080};
    std::vector<eng::DrawCmd> base;
    // The centres run -800, -500, -200, 100, 400, 700. With a side of 100 there are 200 clear
    // units between neighbours, so one square's area need not touch the next.
    for (int i = 0; i < 6; ++i) {
        base.push_back(square({-800.0f + 300.0f * static_cast<float>(i), 0}));
        base.back().kind = eng::DrawKind::kImage;
        base.back().image = i;  // six different pictures
    }
    struct Case {
        const char* name;
        std::function<void(eng::DrawList&)> change;
        float tolerance;
        int areas;                          // -1: all of it
        std::vector<eng::Rect> must_cover;  // old and new places of what changed
    };
    // The tolerance is a distance on screen: a shift of 0.3 is dropped at 0.75 but counts at 0.
    // For the turn, a corner lies about 70.7 from the centre, so even one degree moves it by about
    // 1.2, past 0.75, although the centre stays put.
    const Case cases[] = {
        {"nothing", [](eng::DrawList&) {}, 0.0f, 0, {}},
        {"a third of a pixel, tolerated",
         [](eng::DrawList& l) { l.cmds[1].dst.center.x += 0.3f; },
         0.75f,
         0,
         {}},
        {"a third of a pixel, exact",
         [](eng::DrawList& l) { l.cmds[1].dst.center.x += 0.3f; },
         0.0f,
         1,
         {{{-500, 0}, {100, 100}}}},
        {"a turn that moves the corners past the tolerance",
         [](eng::DrawList& l) { l.cmds[2].rotation = 1.0f; },
         0.75f,
         1,
         {{{-200, 0}, {100, 100}}}},
        {"two moves far apart",
         [](eng::DrawList& l) {
             // The old and new places of this square overlap (-50 to 50 and 0 to 100 down), so
             // they share one area. The faded square at the far end makes the second.
             l.cmds[0].dst.center.y += 50;
             l.cmds[5].color.a = 0.5f;
         },
         0.0f,
         2,
         {{{-800, 0}, {100, 100}}, {{-800, 50}, {100, 100}}, {{700, 0}, {100, 100}}}},
        {"a spark come between",
         [](eng::DrawList& l) {
             // Inserting at index 3 moves the later commands along by one. Comparing the lists
             // index by index would report those squares as changed too, but only the spark's
             // place may come back.
             eng::DrawCmd spark = square({100, 300}, 12);
             spark.kind = eng::DrawKind::kDot;
             l.cmds.insert(l.cmds.begin() + 3, spark);
         },
         0.0f,
         1,
         {{{100, 300}, {12, 12}}}},
        {"a picture gone",
         [](eng::DrawList& l) { l.cmds.erase(l.cmds.begin() + 4); },
         0.0f,
         1,
         {{{400, 0}, {100, 100}}}},
        {"beyond the window",
         [](eng::DrawList& l) {
             // This square spans 1950 to 2050, wholly past the right edge at 960, so a new command
             // there needs no redraw.
             l.cmds.push_back(square({2000, 0}));
         },
         0.0f,
         0,
         {}},
        {"everything moved",
         [](eng::DrawList& l) {
             // Six squares with an old and a new place each are too many to keep apart, so areas
             // are merged until the limit holds. They must still cover the places listed.
             for (auto& c : l.cmds) c.dst.center.y += 200;
         },
         0.0f,
         static_cast<int>(eng::kMaxChangedAreas),
         {{{-800, 0}, {100, 100}}, {{700, 200}, {100, 100}}, {{100, 200}, {100, 100}}}},
        {"another clear colour", [](eng::DrawList& l) { l.clear.r = 0.5f; }, 0.0f, -1, {}},
    };
    for (const Case& c : cases) {
        eng::DrawList before;
        before.cmds = base;
        // The change is made to a copy, so the shared base stays the same for the next case.
        eng::DrawList after = before;
        c.change(after);
        const auto areas = eng::changed_areas(before, after, window, c.tolerance);
        // No value means that the whole window is redrawn, which differs from an empty list, where
        // nothing is.
        if (c.areas < 0) {
            EXPECT_FALSE(areas.has_value()) << c.name;
            continue;
        }
        ASSERT_TRUE(areas.has_value()) << c.name;
        EXPECT_EQ(areas->size(), static_cast<size_t>(c.areas)) << c.name;
        // One single area has to hold the whole place; two areas covering half each would not
        // pass.
        for (const eng::Rect& r : c.must_cover) {
            EXPECT_TRUE(
                std::any_of(areas->begin(), areas->end(), [&](const eng::Rect& a) { return inside(a, r); }))
                << c.name << ": (" << r.center.x << ", " << r.center.y << ") is not redrawn";
        }
        // Unchanged squares far from every change are not redrawn.
        if (std::string(c.name) == "a spark come between") {
            // The spark is 12 wide, so below 40 leaves room for a margin, yet such an area cannot
            // take in a whole square of 100.
            for (const eng::Rect& a : *areas) EXPECT_LT(a.size.x, 40.0f) << c.name;
        }
    }
}

}  // namespace
