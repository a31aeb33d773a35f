// Every frame of a whole bot battle (the opening, the menus, the quizzes, the skills,
// the result) drawn through the game's rasteriser with SDL's software renderer, at
// 1280x720 and 2340x1080: the time to draw a frame, as its median and the 90th and
// 99th percentiles over the battle (the worst moments, not a calm frame).
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/settings_store.h"
#include "engine/headless/headless_platform.h"
#include "engine/sdl/sdl_rasterizer.h"
#include "engine/sdl/sdl_text.h"
#include "game/autoplay/Autoplay.h"
#include "game/scenes/Scenes.h"

namespace {

double percentile(std::vector<double> v, double p) {
    if (v.empty()) return 0.0;
    std::sort(v.begin(), v.end());
    const auto i = static_cast<size_t>(std::lround(p * static_cast<double>(v.size() - 1)));
    return v[std::min(i, v.size() - 1)];
}

void BM_BattleReplaySoftware(benchmark::State& state) {
    const int w = static_cast<int>(state.range(0));
    const int h = static_cast<int>(state.range(1));
    const eng::Vec2 window{static_cast<float>(w), static_cast<float>(h)};
    const std::filesystem::path font = std::filesystem::path(JQ_RES_DIR) / "Font" / "JamoQuest.otf";
    // The draw lists of every frame of one bot battle from a fresh save.
    eng::SettingsStore store;
    eng::HeadlessPlatform platform(font, window);
    eng::Engine engine(platform, JQ_RES_DIR, store, 3);
    jq::register_scenes(engine, jq::GameOptions{});
    engine.load_scene("Lobby");
    jq::AutoplayOptions options;
    options.battles = 1;
    options.print = false;
    jq::Autoplay bot(engine, options);
    std::vector<eng::DrawList> frames;
    for (int frame = 0; !bot.finished() && frame < 60 * 600; ++frame) {
        bot.tick();
        engine.step(1.0 / 60.0);
        frames.push_back(engine.draw_list());
    }
    std::vector<double> ms;
    size_t most_cmds = 0;
    for (auto _ : state) {
        SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
        SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
        eng::Log log;
        eng::SdlFonts fonts(font, log);
        auto raster = std::make_unique<eng::SdlRasterizer>(renderer, engine.resources(), fonts);
        eng::Viewport vp;
        vp.resize(window);
        // Pictures and texts are loaded in the frames they first appear, as in the game.
        for (const eng::DrawList& list : frames) {
            const auto start = std::chrono::steady_clock::now();
            raster->draw(list, vp);
            SDL_RenderPresent(renderer);
            ms.push_back(
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
            most_cmds = std::max(most_cmds, list.cmds.size());
        }
        raster.reset();
        SDL_DestroyRenderer(renderer);
        SDL_FreeSurface(surface);
    }
    if (!bot.error().empty()) state.SkipWithError(bot.error().c_str());
    state.counters["frames"] = static_cast<double>(frames.size());
    state.counters["p50_ms"] = percentile(ms, 0.50);
    state.counters["p90_ms"] = percentile(ms, 0.90);
    state.counters["p99_ms"] = percentile(ms, 0.99);
    state.counters["most_cmds"] = static_cast<double>(most_cmds);
}
BENCHMARK(BM_BattleReplaySoftware)
    ->Args({1280, 720})
    ->Args({2340, 1080})
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

}  // namespace
