// Buttons as a finger meets them: a press lands at the middle of the part of a control
// that is on the screen and reaches it only when nothing lies on top; a control that
// can't be used is drawn grey and darker (in the draw list and in the software
// renderer's pixels), a pressed one darker; mirrored pictures are drawn.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>

#include "engine/core/widgets.h"
#include "tests/support/harness.h"

namespace {

// Has to be a coloured picture: the greying test measures how far its channels lie apart, and a
// grey one would have nothing to lose.
constexpr const char* kPicture = "Image/UI/ButtonBlue";

// A button with its picture and a caption, as the interface builds them.
eng::Button& add_button(eng::Node& parent, const std::string& name, eng::Vec2 at, eng::Vec2 size,
                        int* clicks) {
    eng::Node& n = parent.add_child(name);
    n.set_position(at);
    n.set_size(size);
    n.add<eng::Image>(kPicture);
    eng::Button& b = n.add<eng::Button>();
    // The handler keeps the bare pointer, so the counter has to live as long as the button can be
    // clicked. With null no handler is set.
    if (clicks) b.on_click([clicks] { ++*clicks; });
    // The caption is a child lying over the button's middle, just where a press lands. The row
    // with nothing on top therefore also shows that a button's own caption doesn't cover it.
    eng::Node& label = n.add_child("Label");
    label.set_size({size.x, 40});
    label.add<eng::Text>("GO", 32, eng::Color::rgb(0x3B2A4A));
    return b;
}

eng::Node& add_cover(eng::Node& parent, const std::string& name, eng::Vec2 at, eng::Vec2 size, bool blocks) {
    eng::Node& n = parent.add_child(name);
    n.set_position(at);
    n.set_size(size);
    // The panel is drawn whatever `blocks` says; the flag decides only whether it takes touches or
    // lets them through to what lies below.
    n.add<eng::Panel>(eng::Color::rgb(0x140E22, 0.5f)).set_raycast_target(blocks);
    return n;
}

TEST(Controls, APressLandsWhereAFingerWould) {
    struct Case {
        const char* name;
        // Changes the scene after its first frame; nothing is drawn in between.
        std::function<void(eng::Node& ui, eng::Node& target)> change;
        bool drawing;
        const char* why;  // "" when the press reaches the button
    };
    const Case cases[] = {
        {"nothing on top", [](eng::Node&, eng::Node&) {}, true, ""},
        {"a shade that takes touches, opened this frame",
         [](eng::Node& ui, eng::Node&) {
             add_cover(ui, "Shade", {0, 0}, {4000, 2000}, true);
         },
         true, "Ui/Go is covered by Ui/Shade"},
        {"the same with drawing off",
         [](eng::Node& ui, eng::Node&) {
             add_cover(ui, "Shade", {0, 0}, {4000, 2000}, true);
         },
         false, "Ui/Go is covered by Ui/Shade"},
        {"a tint that lets touches through",
         [](eng::Node& ui, eng::Node&) {
             add_cover(ui, "Tint", {0, 0}, {4000, 2000}, false);
         },
         true, ""},
        {"another button over its middle",
         [](eng::Node& ui, eng::Node&) {
             // Covers only 80 by 80 units of a button of 240 by 120. Its corners stay free, yet
             // the press is refused, because only the middle counts.
             add_button(ui, "Other", {-300, 0}, {80, 80}, nullptr);
         },
         true, "Ui/Go is covered by Ui/Other"},
        {"a cover beside its middle only",
         [](eng::Node& ui, eng::Node&) {
             // The cover spans x from -440 to -400 and the button from -420 to -180, so they
             // overlap by 20 units while the middle at -300 stays free.
             add_cover(ui, "Edge", {-420, 0}, {40, 200}, true);
         },
         true, ""},
        {"half off the screen: the middle of the visible half counts",
         [](eng::Node& ui, eng::Node& go) {
             // The button now spans 840 to 1080, of which 840 to 960 is visible, so the press
             // belongs at 900. The cover spans 940 to 980: it hides the button's own middle at 960
             // but not that point.
             go.set_position({960, 0});  // its own middle is the screen's right edge
             add_cover(ui, "OnTheEdge", {960, 0}, {40, 200}, true);
         },
         true, ""},
        {"wholly off the screen",
         [](eng::Node&, eng::Node& go) {
             go.set_position({2000, 0});
         },
         true, "Ui/Go is off the screen"},
        {"scaled to nothing (a panel opening from a point)",
         [](eng::Node&, eng::Node& go) { go.set_scale(0.0f); }, true, "Ui/Go is not on the screen"},
        {"mirrored",
         [](eng::Node&, eng::Node& go) {
             // A negative scale turns the button's left and right edges round; the area must still
             // count as one that can be hit, unlike the zero scale above.
             go.set_scale({-1.0f, 1.0f});
         },
         true, ""},
        {"its usable flag off",
         [](eng::Node&, eng::Node& go) { go.get<eng::Button>()->set_interactable(false); }, true,
         "Ui/Go is not interactable"},
        {"hidden", [](eng::Node&, eng::Node& go) { go.set_active(false); }, true, "Ui/Go is hidden"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new engine for each row, so that covers and flags from one case can't reach the next.
        test::EngineFixture f;
        eng::Node& ui = f.engine().root().add_child("Ui");
        int clicks = 0;
        eng::Button& go = add_button(ui, "Go", {-300, 0}, {240, 120}, &clicks);
        f.engine().set_drawing(c.drawing);
        f.frames(1);
        // No frame follows the change, so a click that relied on what the last frame had found
        // would miss a cover just added or a button just moved.
        c.change(ui, go.node());
        std::string why;
        const bool pressed = f.engine().click(go.node(), &why);
        // A press that lands gives an empty string, so a row with "" fails if the click is
        // refused, and a row with a reason fails if it goes through. The path is put in front
        // because `why` holds only the rest of the sentence.
        EXPECT_EQ(pressed ? std::string() : go.node().path() + " " + why, c.why);
        // The handler must agree with the returned value: run once for a press that landed, not at
        // all for a refused one.
        EXPECT_EQ(clicks, pressed ? 1 : 0);
    }
}

TEST(Controls, ATapOnAControlThatCannotBeUsedIsRefusedNotClicked) {
    test::EngineFixture f;
    eng::Node& ui = f.engine().root().add_child("Ui");
    // Neither counter is reset, so the checks below compare running totals: 0 clicks and 1
    // refusal, then 1 and 1, and still 1 and 1 under the shade.
    int clicks = 0, refusals = 0;
    eng::Button& gate = add_button(ui, "Gate", {0, 0}, {240, 120}, &clicks);
    gate.on_refused([&refusals] { ++refusals; });
    f.engine().set_drawing(false);  // the targets still follow the tree
    f.frames(1);
    gate.set_interactable(false);
    // The flag went off after the last frame, so the tap must go by the button's present state.
    // Unlike `click`, a tap names a point and not a control; {0, 0} is the middle of this button.
    f.engine().tap({0, 0});
    f.frames(1);
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(refusals, 1);
    gate.set_interactable(true);
    f.engine().tap({0, 0});
    f.frames(1);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(refusals, 1);
    // A shade opened over it takes the tap: neither clicked nor refused.
    add_cover(ui, "Shade", {0, 0}, {4000, 2000}, true);
    f.engine().tap({0, 0});
    f.frames(1);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(refusals, 1);
}

// The commands of the button's picture and caption in the last drawn frame.
struct Drawn {
    eng::DrawCmd picture, caption;
};

// A later command of the same kind replaces an earlier one, so this suits only scenes with one
// picture and one run of text. A kind that wasn't drawn leaves its default command.
Drawn drawn(const eng::DrawList& list) {
    Drawn d;
    for (const eng::DrawCmd& c : list.cmds) {
        if (c.kind == eng::DrawKind::kImage) d.picture = c;
        if (c.kind == eng::DrawKind::kText) d.caption = c;
    }
    return d;
}

TEST(Controls, ThoseThatCannotBeUsedAreDrawnGreyAndDarkerAndPressedOnesDarker) {
    struct Case {
        const char* name;
        std::function<void(eng::Button&)> set;
        float saturation;
        float shade;
    };
    // The usable row has to stay first, since its hash is the one the others are compared with.
    // The group row sets the flag on the parent, to show that a button takes it over from above.
    const Case cases[] = {
        {"usable", [](eng::Button&) {}, 1.0f, 1.0f},
        {"its flag off", [](eng::Button& b) { b.set_interactable(false); }, eng::Button::kDisabledSaturation,
         eng::Button::kDisabledShade},
        {"under a group that is not interactable",
         [](eng::Button& b) { b.node().parent()->add<eng::Group>().set_interactable(false); },
         eng::Button::kDisabledSaturation, eng::Button::kDisabledShade},
        {"held down", [](eng::Button& b) { b.press(); }, 1.0f, eng::Button::kPressedShade},
    };
    uint64_t usable_hash = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test::EngineFixture f;
        eng::Node& ui = f.engine().root().add_child("Ui");
        eng::Button& b = add_button(ui, "Go", {0, 0}, {240, 120}, nullptr);
        f.frames(1);
        // Taken from the same scene before the change, so the checks can ask for a ratio of
        // colours and needn't know the picture's or the caption's own.
        const Drawn before = drawn(f.engine().draw_list());
        c.set(b);
        f.frames(1);
        const Drawn after = drawn(f.engine().draw_list());
        // The caption darkens by part of the picture's shade only.
        const float caption_shade = 1.0f - (1.0f - c.shade) * eng::Placement::kTextShadeShare;
        // If the shade were 0.6 and the text's share 0.5, the caption would keep 1 - 0.4 * 0.5 =
        // 0.8 of its brightness while the picture kept 0.6.
        const struct {
            eng::DrawCmd was, now;
            float shade;
        } parts[] = {{before.picture, after.picture, c.shade},
                     {before.caption, after.caption, caption_shade}};
        for (const auto& [was, now, shade] : parts) {
            EXPECT_FLOAT_EQ(now.saturation, c.saturation);
            EXPECT_FLOAT_EQ(now.color.r, was.color.r * shade);
            EXPECT_FLOAT_EQ(now.color.g, was.color.g * shade);
            EXPECT_FLOAT_EQ(now.color.b, was.color.b * shade);
            EXPECT_FLOAT_EQ(now.color.a, was.color.a) << "the look is not a fade";
        }
        // Zero means that no row has stored its hash yet.
        if (usable_hash == 0) {
            usable_hash = f.engine().draw_list().hash;
        } else {
            EXPECT_NE(f.engine().draw_list().hash, usable_hash) << "the frame must be drawn again";
        }
    }
}

// ------------------------------------------------------------ software renderer pixels

struct Pixels {
    // Stays null when the file can't be loaded or converted, so callers have to check it before
    // they use `at`.
    SDL_Surface* s = nullptr;
    explicit Pixels(const std::filesystem::path& png) {
        if (SDL_Surface* loaded = IMG_Load(png.c_str())) {
            // This format puts the bytes in the order red, green, blue, alpha on any machine,
            // which the indexes 0 to 2 in the tests rely on.
            s = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
            SDL_FreeSurface(loaded);
        }
    }
    ~Pixels() { SDL_FreeSurface(s); }
    // The destructor frees the surface, so a copy would free it a second time.
    Pixels(const Pixels&) = delete;
    Pixels& operator=(const Pixels&) = delete;
    // Rows are `pitch` bytes apart, which may be more than four times the width. The coordinates
    // aren't checked; they must lie inside the picture.
    const Uint8* at(int x, int y) const {
        return static_cast<const Uint8*>(s->pixels) + static_cast<ptrdiff_t>(y) * s->pitch +
               static_cast<ptrdiff_t>(x) * 4;
    }
};

// Mean colourfulness (largest minus smallest channel) and mean brightness of an area.
struct AreaLook {
    double chroma = 0, brightness = 0;
};

// A pixel of 40, 100, 220 adds 180 to the chroma and 120 to the brightness. The area must not be
// empty, or the means would divide by zero.
AreaLook look_of(const Pixels& p, SDL_Rect r) {
    AreaLook a;
    for (int y = r.y; y < r.y + r.h; ++y) {
        for (int x = r.x; x < r.x + r.w; ++x) {
            const Uint8* px = p.at(x, y);
            a.chroma += std::max({px[0], px[1], px[2]}) - std::min({px[0], px[1], px[2]});
            a.brightness += (px[0] + px[1] + px[2]) / 3.0;
        }
    }
    const double n = static_cast<double>(r.w) * r.h;
    a.chroma /= n;
    a.brightness /= n;
    return a;
}

TEST(Controls, TheSoftwareRendererGreysAControlThatCannotBeUsed) {
    test::TempDir dir;
    // The engine is gone when this returns; only the file remains, so `dir` has to outlive the
    // loading of both pictures.
    auto shot = [&](bool usable) {
        test::EngineFixture f;  // 1280x720 headless: one canvas unit is 2/3 of a pixel
        eng::Node& ui = f.engine().root().add_child("Ui");
        add_button(ui, "Go", {0, 0}, {480, 240}, nullptr).set_interactable(usable);
        f.frames(1);
        auto png = dir.path() / (usable ? "usable.png" : "disabled.png");
        EXPECT_TRUE(f.platform().screenshot(f.engine().draw_list(), png));
        return png;
    };
    const Pixels usable(shot(true)), disabled(shot(false));
    ASSERT_TRUE(usable.s && disabled.s);
    // The picture's middle band beside the caption.
    const SDL_Rect band{640 - 150, 360 + 30, 300, 30};
    // The button is 320 by 160 pixels around (640, 360), so it reaches from y 280 to 440. The band
    // from 390 to 420 lies inside it and below the caption's box, which ends near 373, so no
    // letters mix into the means.
    const AreaLook on = look_of(usable, band), off = look_of(disabled, band);
    // Without a colourful start, the check that less than 30 % of the colour is left would prove
    // little.
    ASSERT_GT(on.chroma, 60.0) << "the picture is a coloured one";
    EXPECT_LT(off.chroma, on.chroma * 0.3);
    EXPECT_LT(off.brightness, on.brightness * 0.85);
    EXPECT_GT(off.brightness, on.brightness * 0.5) << "still a control, not a hole";
}

TEST(Controls, TheSoftwareRendererDrawsMirroredPictures) {
    test::TempDir dir;
    auto shot = [&](float x_scale, const char* name) {
        test::EngineFixture f;
        eng::Node& hero = f.engine().root().add_child("Hero");
        hero.set_size({300, 300});
        hero.set_scale({x_scale, 1.0f});
        hero.add<eng::Image>("Character/Jieun");
        f.frames(1);
        auto png = dir.path() / name;
        EXPECT_TRUE(f.platform().screenshot(f.engine().draw_list(), png));
        return png;
    };
    const Pixels plain(shot(1.0f, "plain.png")), mirrored(shot(-1.0f, "mirrored.png"));
    ASSERT_TRUE(plain.s && mirrored.s);
    // Pixel for pixel, the mirrored frame is the plain one flipped about the middle.
    long drawn = 0, off = 0;
    const int w = plain.s->w;
    for (int y = 0; y < plain.s->h; ++y) {
        for (int x = 0; x < w; ++x) {
            const Uint8* a = plain.at(x, y);
            // Column 0 of one frame is paired with the last column of the other. This works
            // because the picture stands in the middle of the screen, so flipping it in place
            // equals flipping the whole frame.
            const Uint8* b = mirrored.at(w - 1 - x, y);
            // The corner pixel stands for the background, as the picture doesn't reach it.
            const Uint8* ground = plain.at(0, 0);
            drawn +=
                std::abs(a[0] - ground[0]) + std::abs(a[1] - ground[1]) + std::abs(a[2] - ground[2]) > 30;
            // Counts a pixel only when one channel differs by more than 40, which leaves room for
            // small differences in how the edges are smoothed.
            off += std::max({std::abs(a[0] - b[0]), std::abs(a[1] - b[1]), std::abs(a[2] - b[2])}) > 40;
        }
    }
    // The square is 200 by 200 pixels, so this asks for a fifth of its 40000. It also keeps two
    // empty frames, which would match perfectly, from passing.
    ASSERT_GT(drawn, 8000) << "the picture covers a good part of its square";
    // With 20000 pixels drawn, fewer than 400 may differ.
    EXPECT_LT(off, drawn / 50) << "a one-pixel edge may move, the picture may not go missing";
}

}  // namespace
