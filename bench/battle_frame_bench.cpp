// Drawing one frame of a battle in progress with SDL's software renderer at 1280x720:
// the cost a slow device pays per frame (pictures and texts already cached).
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <memory>

#include "engine/core/engine.h"
#include "engine/core/settings_store.h"
#include "engine/headless/headless_platform.h"
#include "engine/sdl/sdl_rasterizer.h"
#include "engine/sdl/sdl_text.h"
#include "game/battle/BattleController.h"
#include "game/scenes/Scenes.h"

namespace {

void BM_BattleFrameSoftware1280(benchmark::State& state) {
    eng::SettingsStore store;
    const std::filesystem::path font = std::filesystem::path(JQ_RES_DIR) / "Font" / "JamoQuest.otf";
    eng::HeadlessPlatform platform(font);
    eng::Engine engine(platform, JQ_RES_DIR, store, 3);
    jq::register_scenes(engine, jq::GameOptions{});
    engine.load_scene("Lobby");
    for (int i = 0; i < 5; ++i) engine.step(1.0 / 60.0);
    auto* battle = engine.root().find("GameControl/BattleControl")->get<jq::BattleController>();
    battle->start_battle(0);
    for (int i = 0; i < 360; ++i) engine.step(1.0 / 60.0);  // the opening is over: a battle on screen

    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 1280, 720, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    eng::Log log;
    eng::SdlFonts fonts(font, log);
    auto raster = std::make_unique<eng::SdlRasterizer>(renderer, engine.resources(), fonts);
    eng::Viewport vp;
    vp.resize({1280, 720});
    raster->draw(engine.draw_list(), vp);  // load every picture and text once
    for (auto _ : state) {
        engine.step(1.0 / 60.0);
        raster->draw(engine.draw_list(), vp);
        SDL_RenderPresent(renderer);
    }
    state.counters["draw_cmds"] = static_cast<double>(engine.draw_list().cmds.size());
    raster.reset();
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
}
BENCHMARK(BM_BattleFrameSoftware1280)->Unit(benchmark::kMillisecond);

}  // namespace
