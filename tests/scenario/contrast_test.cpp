// Every text on the battle screens (on each of the seven battle maps), the description
// popups, the camp's pages and the title reads against what is drawn behind it.
//
// How a text is measured. The frame is drawn at 1920x1080 (one pixel per canvas unit)
// through the software rasterizer; just before a text run's fill is drawn, the pixels
// already there are read. The run's glyphs are rendered alone to find which pixels they
// cover; the pixels around them are those outside the glyphs within r of a glyph pixel
// (r = the run's size / 14, at least 2 px): where the eye tells a stroke from its ground.
// Each of those pixels is compared, by contrast ratio of relative luminance, with the
// run's colour laid over it at the run's opacity. At least 95 % of them must reach 4.5:1
// (3:1 for runs of 36 canvas units and more); the 5 % left over are the antialiased
// edges of outlines and stray specks of art.
//
// An outline is drawn before every fill of its text, so it is among the pixels read: an
// outline that fully surrounds the glyphs at least r wide is what the pixels around them
// are, and the text is measured against its outline; a thin or broken one leaves art in
// that ring, and the text is measured against the art there.
//
// Left out: a run drawn below full opacity, which is either fading in or out (it is
// measured once opaque) or part of a locked control faded out as a whole (inactive
// controls are exempt from the goal); and a run that something drawn after it changes
// for most of its glyphs (a popup over it, a shade of about half opacity or more): it
// is not read on that screen, and is measured on the screen where it is uncovered.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdlib>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/contrast.h"
#include "engine/core/input.h"
#include "engine/core/widgets.h"
#include "engine/sdl/sdl_rasterizer.h"
#include "engine/sdl/sdl_text.h"
#include "game/battle/BattleBackdrop.h"
#include "game/battle/BattleController.h"
#include "game/battle/Party.h"
#include "game/battle/QuizPanel.h"
#include "game/combat/FloatingTextPool.h"
#include "game/enemies/Enemy.h"
#include "game/scenes/GameController.h"
#include "tests/scenario/lobby_fixture.h"

namespace {

constexpr int kW = 1920;
constexpr int kH = 1080;
constexpr float kAllowedShare = 0.05f;  // of the pixels around a run, below the goal

struct Finding {
    std::string text;
    float ratio = 0;  // the contrast 95 % of the pixels around the run reach
    float goal = 0;
    int font_size = 0;
    eng::Vec2 at;
};

eng::Color pixel(const SDL_Surface* s, int x, int y) {
    const auto* p = static_cast<const Uint8*>(s->pixels) + static_cast<ptrdiff_t>(y) * s->pitch +
                    static_cast<ptrdiff_t>(x) * 4;
    return {static_cast<float>(p[0]) / 255.0f, static_cast<float>(p[1]) / 255.0f,
            static_cast<float>(p[2]) / 255.0f, 1.0f};
}

// Draws frames through the software rasterizer and measures every text run in them.
class ContrastProbe {
public:
    explicit ContrastProbe(eng::Resources& res)
        : fonts_(test::font_file(), log_),
          surface_(SDL_CreateRGBSurfaceWithFormat(0, kW, kH, 32, SDL_PIXELFORMAT_RGBA32)),
          renderer_(SDL_CreateSoftwareRenderer(surface_)),
          raster_(renderer_, res, fonts_) {
        vp_.resize({static_cast<float>(kW), static_cast<float>(kH)});
    }
    ~ContrastProbe() {
        SDL_DestroyRenderer(renderer_);
        SDL_FreeSurface(surface_);
    }
    ContrastProbe(const ContrastProbe&) = delete;
    ContrastProbe& operator=(const ContrastProbe&) = delete;

    // Every uncovered run of `list` and how it reads; `runs` counts them.
    std::vector<Finding> measure(const eng::DrawList& list, int* runs) {
        std::vector<Run> measured;
        Run* waiting = nullptr;  // the run just drawn, whose pixels are read before the next command
        auto take_drawn = [&] {
            if (!waiting) return;
            SDL_RenderFlush(renderer_);
            waiting->drawn = read(waiting->core);
            waiting = nullptr;
        };
        measured.reserve(list.cmds.size());
        raster_.set_before_command([&](size_t i) {
            take_drawn();
            const eng::DrawCmd& c = list.cmds[i];
            if (c.kind != eng::DrawKind::kText || c.outline > 0 || c.color.a < 0.99f) return;
            SDL_RenderFlush(renderer_);
            if (auto r = measure_run(c)) {
                measured.push_back(std::move(*r));
                waiting = &measured.back();
            }
        });
        raster_.draw(list, vp_);
        take_drawn();
        raster_.set_before_command(nullptr);
        SDL_RenderFlush(renderer_);
        std::vector<Finding> out;
        for (const Run& r : measured) {
            if (!covered(r)) out.push_back(r.finding);
        }
        *runs = static_cast<int>(out.size());
        return out;
    }
    // Keeps the last frame measured as a PNG.
    void save(const std::string& png) {
        SDL_RenderFlush(renderer_);
        IMG_SavePNG(surface_, png.c_str());
    }

private:
    struct Run {
        Finding finding;
        std::vector<std::pair<int, int>> core;  // screen pixels the glyphs fully cover
        std::vector<eng::Color> drawn;          // those pixels right after the run was drawn
    };

    std::vector<eng::Color> read(const std::vector<std::pair<int, int>>& at) const {
        std::vector<eng::Color> out;
        out.reserve(at.size());
        for (const auto& [x, y] : at) out.push_back(pixel(surface_, x, y));
        return out;
    }

    // Whether something drawn after the run (a popup, a shade of about half opacity or
    // more) changed most of its glyphs: it is then not read on this screen.
    bool covered(const Run& r) const {
        const std::vector<eng::Color> now = read(r.core);
        size_t changed = 0;
        for (size_t i = 0; i < now.size(); ++i) {
            const float d = std::max({std::abs(now[i].r - r.drawn[i].r), std::abs(now[i].g - r.drawn[i].g),
                                      std::abs(now[i].b - r.drawn[i].b)});
            changed += d > 0.25f ? 1 : 0;
        }
        return !now.empty() && changed * 2 > now.size();
    }

    std::optional<Run> measure_run(const eng::DrawCmd& c) {
        const int px =
            std::max(4, static_cast<int>(std::lround(static_cast<float>(c.font_size) * vp_.scale)));
        SDL_Surface* glyphs = fonts_.render(c.text, px, c.italic);
        if (!glyphs) return std::nullopt;
        SDL_Surface* a = SDL_ConvertSurfaceFormat(glyphs, SDL_PIXELFORMAT_RGBA32, 0);
        SDL_FreeSurface(glyphs);
        const eng::Vec2 centre = vp_.to_window(c.dst.center);
        const int x0 = static_cast<int>(std::lround(centre.x - static_cast<float>(a->w) * 0.5f));
        const int y0 = static_cast<int>(std::lround(centre.y - static_cast<float>(a->h) * 0.5f));
        const int r = std::max(2, static_cast<int>(std::lround(static_cast<float>(px) / 14.0f)));
        // Glyph coverage and the ring around the glyphs, on a grid padded by r.
        const int gw = a->w + 2 * r;
        const int gh = a->h + 2 * r;
        auto cell = [gw](int x, int y) {
            return static_cast<size_t>(y) * static_cast<size_t>(gw) + static_cast<size_t>(x);
        };
        std::vector<uint8_t> cover(cell(0, gh), 0);
        for (int y = 0; y < a->h; ++y) {
            const auto* row = static_cast<const Uint8*>(a->pixels) + static_cast<ptrdiff_t>(y) * a->pitch;
            for (int x = 0; x < a->w; ++x) cover[cell(x + r, y + r)] = row[x * 4 + 3];
        }
        SDL_FreeSurface(a);
        Run run;
        std::vector<uint8_t> ring(cover.size(), 0);
        for (int y = 0; y < gh; ++y) {
            for (int x = 0; x < gw; ++x) {
                const uint8_t v = cover[cell(x, y)];
                const int sx = x0 - r + x;
                const int sy = y0 - r + y;
                const bool on_screen = sx >= 0 && sy >= 0 && sx < kW && sy < kH;
                if (v >= 240 && on_screen) run.core.emplace_back(sx, sy);
                if (v < 128) continue;
                for (int dy = -r; dy <= r; ++dy) {
                    for (int dx = -r; dx <= r; ++dx) {
                        if (dx * dx + dy * dy > r * r) continue;
                        const int nx = x + dx;
                        const int ny = y + dy;
                        if (nx < 0 || ny < 0 || nx >= gw || ny >= gh) continue;
                        const size_t k = cell(nx, ny);
                        if (cover[k] == 0) ring[k] = 1;  // the glyphs' own soft edges are not ground
                    }
                }
            }
        }
        const eng::Color ink = c.color;
        std::vector<float> ratios;
        for (int y = 0; y < gh; ++y) {
            for (int x = 0; x < gw; ++x) {
                if (!ring[cell(x, y)]) continue;
                const int sx = x0 - r + x;
                const int sy = y0 - r + y;
                if (sx < 0 || sy < 0 || sx >= kW || sy >= kH) continue;
                const eng::Color under = pixel(surface_, sx, sy);
                const float o = ink.a;
                const eng::Color over{ink.r * o + under.r * (1 - o), ink.g * o + under.g * (1 - o),
                                      ink.b * o + under.b * (1 - o), 1};
                ratios.push_back(eng::contrast_ratio(over, under));
            }
        }
        if (ratios.empty()) return std::nullopt;  // off screen
        const auto k = static_cast<size_t>(static_cast<float>(ratios.size()) * kAllowedShare);
        std::nth_element(ratios.begin(), ratios.begin() + static_cast<long>(k), ratios.end());
        Finding& f = run.finding;
        f.text = c.text;
        f.ratio = ratios[k];
        f.font_size = c.font_size;
        f.goal = c.font_size >= eng::kLargeTextSize ? eng::kReadableLargeContrast : eng::kReadableContrast;
        f.at = c.dst.center;
        return run;
    }

    eng::Log log_;
    eng::SdlFonts fonts_;
    SDL_Surface* surface_;
    SDL_Renderer* renderer_;
    eng::SdlRasterizer raster_;
    eng::Viewport vp_;
};

// With JQ_CONTRAST_SHOTS=DIR in the environment, each screen measured is kept there.
// The runs of one screen that don't reach their goal, one line each.
std::string unreadable(ContrastProbe& probe, test::GameHarness& h, const std::string& screen, int* runs) {
    std::ostringstream out;
    const std::vector<Finding> found = probe.measure(h.engine().draw_list(), runs);
    if (const char* dir = std::getenv("JQ_CONTRAST_SHOTS")) {
        std::string file = screen;
        std::replace(file.begin(), file.end(), ' ', '-');
        probe.save(std::string(dir) + "/" + file + ".png");
    }
    for (const Finding& f : found) {
        if (f.ratio >= f.goal) continue;
        out << screen << ": \"" << f.text << "\" (" << f.font_size << " units at " << f.at.x << "," << f.at.y
            << ") reads " << f.ratio << ":1, needs " << f.goal << ":1\n";
    }
    return out.str();
}

struct MapCase {
    int map;
    int stage;  // a stage fought on that map (the last map has none yet: shown over stage 15)
};
constexpr MapCase kMaps[] = {{0, 0}, {1, 4}, {2, 7}, {3, 9}, {4, 12}, {5, 14}, {6, 15}};

class BattleContrast : public ::testing::TestWithParam<MapCase> {};

TEST_P(BattleContrast, MenusAndQuizReadOnTheMap) {
    const MapCase m = GetParam();
    lobby::Lobby l(lobby::veteran());
    test::GameHarness& h = l.h;
    jq::BattleController& battle = *h.find("GameControl/BattleControl")->get<jq::BattleController>();
    for (int n = 2; n <= 10; ++n) h.store().set_int("Item_" + std::to_string(n), 3);
    ASSERT_TRUE(battle.start_battle(m.stage));
    ASSERT_TRUE(h.wait_for([&] { return h.shown("BattleCanvas/Command/Main"); }, 40.0));
    // The opening shows the stage's own map; the last one is put in place once it is over.
    if (m.map == 6) l.game().backdrop->show_map_for(16);
    ASSERT_EQ(l.game().backdrop->map_node->get<eng::Image>()->sprite(),
              "Image/Map/Map_" + std::to_string(m.map));
    h.seconds(2.5);  // the turn's floating texts have faded

    ContrastProbe probe(h.engine().resources());
    std::string faults;
    int runs = 0;
    auto check = [&](const std::string& screen, int at_least) {
        faults += unreadable(probe, h, "map " + std::to_string(m.map) + " " + screen, &runs);
        EXPECT_GE(runs, at_least) << screen << ": the runs measured";
    };
    check("battle menu", 4);
    // Numbers and status texts fly over the fighters and their bars.
    jq::FloatingTextPool& flying = battle.floating_text();
    const eng::Vec2 hero = battle.hero_party->local_position();
    const eng::Vec2 foe = battle.current_enemy->local_position();
    flying.show_number({foe.x, foe.y + 1.0f}, jq::FloatingTextKind::kHit, 128);
    flying.show_number({foe.x - 0.4f, foe.y + 1.0f}, jq::FloatingTextKind::kCriticalHit, 256);
    flying.show_number({foe.x + 0.4f, foe.y + 1.0f}, jq::FloatingTextKind::kPoison, 32);
    flying.show_number({hero.x, hero.y + 0.8f}, jq::FloatingTextKind::kHeal, 64);
    flying.show_number({hero.x - 0.5f, hero.y + 1.0f}, jq::FloatingTextKind::kMana, 3);
    flying.show_status({hero.x + 0.5f, hero.y + 0.8f}, true, "攻擊上升");
    flying.show_status({foe.x, foe.y + 0.6f}, false, "中毒");
    h.seconds(0.5);  // risen over the bars, not yet fading
    check("floating texts", 11);
    h.seconds(1.5);
    ASSERT_EQ(h.press("BattleCanvas/Command/Main/Items"), "");
    h.seconds(0.5);
    check("item menu", 4);
    ASSERT_EQ(h.press("BattleCanvas/Command/Item/Shelf/List/Item2"), "");
    h.seconds(0.6);
    check("item confirmation", 2);
    ASSERT_EQ(h.press("BattleCanvas/ItemDec/Card/Close"), "");
    h.seconds(0.6);
    ASSERT_EQ(h.press("BattleCanvas/Command/Item/Back"), "");
    ASSERT_EQ(h.press("BattleCanvas/Command/Main/Attack"), "");
    h.seconds(0.5);
    check("skill menu", 6);
    ASSERT_EQ(h.press("BattleCanvas/Command/Skill/Heroes/NormalAttack"), "");
    h.seconds(0.6);
    check("attack confirmation", 2);
    ASSERT_EQ(h.press("BattleCanvas/ItemDec/Card/Body/UseSkill"), "");
    jq::QuizPanel& quiz = *battle.quiz_panel;
    ASSERT_TRUE(
        h.wait_for([&] { return h.shown("BattleCanvas/Quiz") && quiz.score.accepting_answer; }, 10.0));
    h.seconds(1.0);
    check("quiz", 4);
    // The other kinds of question, on the same answer.
    quiz.ask_romanisation();
    h.seconds(0.3);
    check("romanisation question", 4);
    quiz.ask_vowel_by_sound();
    h.seconds(0.3);
    check("vowel question", 4);
    EXPECT_TRUE(faults.empty()) << faults;
}

INSTANTIATE_TEST_SUITE_P(SevenMaps, BattleContrast, ::testing::ValuesIn(kMaps),
                         [](const auto& info) { return "Map" + std::to_string(info.param.map); });

TEST(ResultContrast, VictoryCardReads) {
    lobby::Lobby l(lobby::veteran());
    test::GameHarness& h = l.h;
    h.store().set_int("DoubleCheck", 1);  // the attack goes straight to its quiz
    jq::BattleController& battle = *h.find("GameControl/BattleControl")->get<jq::BattleController>();
    ASSERT_TRUE(battle.start_battle(0));
    ASSERT_TRUE(h.wait_for([&] { return h.shown("BattleCanvas/Command/Main"); }, 40.0));
    l.game().rig_battle_for_test();
    ASSERT_EQ(h.press("BattleCanvas/Command/Main/Attack"), "");
    ASSERT_EQ(h.press("BattleCanvas/Command/Skill/Heroes/NormalAttack"), "");
    jq::QuizPanel& quiz = *battle.quiz_panel;
    ASSERT_TRUE(
        h.wait_for([&] { return h.shown("BattleCanvas/Quiz") && quiz.score.accepting_answer; }, 10.0));
    quiz.choose_option(quiz.score.right_button);
    ASSERT_TRUE(h.wait_for([&] { return h.shown("BattleCanvas/Victory/Card/Body/GoHome"); }, 30.0));
    h.seconds(1.0);
    ContrastProbe probe(h.engine().resources());
    int runs = 0;
    const std::string faults = unreadable(probe, h, "victory", &runs);
    EXPECT_GE(runs, 6);
    EXPECT_TRUE(faults.empty()) << faults;
}

TEST(BagContrast, ItemDescriptionsReadOnTheCard) {
    lobby::Lobby l(lobby::veteran());
    test::GameHarness& h = l.h;
    for (int n = 2; n <= 10; ++n) h.store().set_int("Item_" + std::to_string(n), 3);
    ASSERT_EQ(h.press("Canvas/HomeBtn/Tabs/Tab_1"), "");
    h.seconds(0.5);
    ContrastProbe probe(h.engine().resources());
    std::string faults;
    int runs = 0;
    faults += unreadable(probe, h, "bag", &runs);
    EXPECT_GE(runs, 10);
    // Gold, crystals and every food: their descriptions carry the highlight colours.
    for (int n = 0; n <= 10; ++n) {
        ASSERT_EQ(h.press("Canvas/PageGroup/Page_Bag/Content/List/Item_" + std::to_string(n) + "/Picture"),
                  "");
        h.seconds(0.6);
        faults += unreadable(probe, h, "bag item " + std::to_string(n), &runs);
        EXPECT_GE(runs, 2) << n;
        ASSERT_EQ(h.press("BattleCanvas/ItemDec/Card/Close"), "");
        h.seconds(0.6);
    }
    EXPECT_TRUE(faults.empty()) << faults;
}

TEST(LobbyContrast, CampPagesAndTitleRead) {
    lobby::Lobby l(lobby::veteran());
    test::GameHarness& h = l.h;
    h.seconds(1.0);
    ContrastProbe probe(h.engine().resources());
    std::string faults;
    int runs = 0;
    faults += unreadable(probe, h, "camp", &runs);
    EXPECT_GE(runs, 10);
    for (int tab : {0, 1, 3, 4}) {
        ASSERT_EQ(h.press("Canvas/HomeBtn/Tabs/Tab_" + std::to_string(tab)), "");
        h.seconds(0.5);
        faults += unreadable(probe, h, "page " + std::to_string(tab), &runs);
    }
    // The windows the function column opens, each over a fresh camp.
    for (const char* fn : {"Missions", "Achievements", "Challenge", "FreeChest", "Settings", "Help"}) {
        lobby::Lobby w(lobby::veteran());
        ASSERT_EQ(w.h.press(std::string("Canvas/FunctionBtn/") + fn), "") << fn;
        w.h.seconds(0.8);
        ContrastProbe window_probe(w.h.engine().resources());
        faults += unreadable(window_probe, w.h, std::string("window ") + fn, &runs);
        EXPECT_GE(runs, 2) << fn;
    }
    // The stage card, over the adventure page.
    ASSERT_EQ(h.press("Canvas/HomeBtn/Tabs/Tab_2"), "");
    h.store().set_int("DoubleCheck", 1);
    ASSERT_EQ(h.press("Canvas/PageGroup/Page_Battle/TouchBar/Stage0"), "");
    h.seconds(0.6);
    faults += unreadable(probe, h, "stage card", &runs);
    EXPECT_GE(runs, 4);
    test::GameHarness title("Title");
    title.seconds(2.0);
    ContrastProbe title_probe(title.engine().resources());
    faults += unreadable(title_probe, title, "title", &runs);
    EXPECT_GE(runs, 2);
    EXPECT_TRUE(faults.empty()) << faults;
}

// The measure itself: a white caption fails on snow and passes once outlined; plum on
// the cream card passes, a pale highlight on it fails.
TEST(ContrastMeasure, TellsReadableFromUnreadable) {
    test::GameHarness h("Lobby");
    h.frames(2);
    eng::Node& root = h.engine().root().add_child("Probe");
    root.set_layer(100);
    eng::Node& ground = root.add_child("Ground");
    ground.set_size({4000, 2400});
    auto& panel = ground.add<eng::Panel>(eng::Color::rgb(0xF4F8FC));
    eng::Node& label = root.add_child("Label");
    auto& text = label.add<eng::Text>("撤退 Retreat", 40, eng::kWhite);
    h.frames(1);
    ContrastProbe probe(h.engine().resources());
    auto ratio_of_label = [&] {
        int runs = 0;
        float out = 0;
        for (const Finding& f : probe.measure(h.engine().draw_list(), &runs)) {
            if (f.text == "撤退 Retreat") out = f.ratio;
        }
        return out;
    };
    struct Case {
        const char* what;
        eng::Color ground, ink, outline;
        float outline_width;
        bool readable;
    };
    const eng::Color plum = eng::Color::rgb(0x3B2A4A);
    const eng::Color none{0, 0, 0, 0};
    const Case cases[] = {
        {"white on snow", eng::Color::rgb(0xF4F8FC), eng::kWhite, none, 0, false},
        {"white on snow, outlined", eng::Color::rgb(0xF4F8FC), eng::kWhite, plum, 4, true},
        {"white on snow, hairline outline", eng::Color::rgb(0xF4F8FC), eng::kWhite, plum, 1, false},
        {"plum on cream", eng::Color::rgb(0xFFF4DC), plum, none, 0, true},
        {"pale green on cream", eng::Color::rgb(0xFFF4DC), eng::Color::rgb(0xC8FFC0), none, 0, false},
        {"white on night", eng::Color::rgb(0x1E1630), eng::kWhite, none, 0, true},
    };
    for (const Case& c : cases) {
        panel.set_color(c.ground);
        text.set_color(c.ink);
        text.set_outline(c.outline, c.outline_width);
        h.frames(1);
        const float r = ratio_of_label();
        EXPECT_EQ(r >= eng::kReadableLargeContrast, c.readable) << c.what << ": " << r;
    }
}

}  // namespace
