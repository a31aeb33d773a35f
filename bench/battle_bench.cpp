// A whole battle played headless by the autoplay bot (answering right, no drawing):
// the CPU cost of one battle, from the stage button to the way home.
#include <benchmark/benchmark.h>

#include <memory>

#include "engine/core/engine.h"
#include "engine/core/settings_store.h"
#include "engine/headless/headless_platform.h"
#include "game/autoplay/Autoplay.h"
#include "game/scenes/Scenes.h"

namespace {

void BM_HeadlessBattle(benchmark::State& state) {
    int64_t battles = 0;
    for (auto _ : state) {
        // Everything until timing resumes is setup: a new store, platform and engine for each
        // iteration, so no battle starts from the progress of the one before.
        state.PauseTiming();
        eng::SettingsStore store;
        eng::HeadlessPlatform platform(std::filesystem::path(JQ_RES_DIR) / "Font" / "JamoQuest.otf");
        auto engine = std::make_unique<eng::Engine>(platform, JQ_RES_DIR, store, 5);
        jq::register_scenes(*engine, jq::GameOptions{});
        engine->load_scene("Lobby");
        jq::AutoplayOptions opt;
        opt.battles = 1;
        opt.accuracy = 1.0f;
        opt.seed = 5;
        opt.print = false;
        jq::Autoplay bot(*engine, opt);
        // With drawing off, step() skips build_draw_list() and only marks the touch targets stale;
        // they are gathered again when a touch or a query needs them.
        engine->set_drawing(false);
        state.ResumeTiming();
        // The cap ends the loop for a bot that never finishes: 200000 frames at 60 per second are
        // about 55 minutes of game time.
        for (int frame = 0; frame < 200000 && !bot.finished(); ++frame) {
            bot.tick();
            engine->step(1.0 / 60.0);
        }
        battles += static_cast<int64_t>(bot.records().size());
        state.PauseTiming();
        if (!bot.error().empty()) state.SkipWithError(bot.error().c_str());
        // The engine's destructor makes a last save into the store, so it runs here, off the clock
        // and while the store still exists.
        engine.reset();
        state.ResumeTiming();
    }
    state.counters["battles"] = static_cast<double>(battles);
}
BENCHMARK(BM_HeadlessBattle)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
