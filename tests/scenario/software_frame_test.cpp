// A software renderer draws pictures that stay the same size from copies made at that
// size; a battle frame must look like one whose pictures are stretched on the spot.
#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "engine/sdl/sdl_rasterizer.h"
#include "engine/sdl/sdl_text.h"
#include "game/battle/BattleController.h"
#include "tests/scenario/lobby_fixture.h"

namespace {

// A software renderer over its own surface.
struct Canvas {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 1280, 720, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    ~Canvas() {
        SDL_DestroyRenderer(renderer);
        SDL_FreeSurface(surface);
    }
};

// How many pixels differ by more than `by` in any channel.
long differing(SDL_Surface* a, SDL_Surface* b, int by) {
    long n = 0;
    for (int y = 0; y < a->h; ++y) {
        const auto* ra = static_cast<const Uint8*>(a->pixels) + y * a->pitch;
        const auto* rb = static_cast<const Uint8*>(b->pixels) + y * b->pitch;
        for (int x = 0; x < a->w * 4; x += 4) {
            int d = 0;
            for (int c = 0; c < 4; ++c) d = std::max(d, std::abs(ra[x + c] - rb[x + c]));
            n += d > by ? 1 : 0;
        }
    }
    return n;
}

TEST(SoftwareFrame, SizedCopiesDrawTheSameBattleFrame) {
    lobby::Lobby l(lobby::veteran());
    l.h.find("GameControl/BattleControl")->get<jq::BattleController>()->start_battle(0);
    l.h.frames(360);  // the opening is over: heroes, foe, bars and menu on screen

    eng::Log log;
    eng::SdlFonts fonts(std::filesystem::path(JQ_RES_DIR) / "Font" / "JamoQuest.otf", log);
    eng::Viewport vp;
    vp.resize({1280, 720});
    const eng::DrawList& frame = l.h.engine().draw_list();

    Canvas steady, fresh;
    eng::SdlRasterizer with_copies(steady.renderer, l.h.engine().resources(), fonts);
    for (int i = 0; i < 3; ++i) with_copies.draw(frame, vp);  // copies are made from the second on
    eng::SdlRasterizer stretched(fresh.renderer, l.h.engine().resources(), fonts);
    stretched.draw(frame, vp);

    // A copy's size is rounded to whole pixels, so a picture's edge may move by one; a
    // lost alpha, tint or picture would change whole areas.
    const long frame_pixels = 1280L * 720;
    EXPECT_LT(differing(steady.surface, fresh.surface, 8), frame_pixels * 15 / 1000);
    EXPECT_LT(differing(steady.surface, fresh.surface, 64), frame_pixels * 5 / 1000);
}

}  // namespace
