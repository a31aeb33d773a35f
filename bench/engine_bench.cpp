// Cost of one headless frame with a few hundred objects: pictures, texts, buttons, a
// few running sequences and tweens, as a busy interface screen would have.
#include <benchmark/benchmark.h>

#include "engine/core/animator.h"
#include "engine/core/engine.h"
#include "engine/core/settings_store.h"
#include "engine/core/widgets.h"
#include "engine/headless/headless_platform.h"

namespace {

// The order of the members matters: the engine keeps references to the store and the platform, so
// it is declared after them. It is then built last and destroyed first, and its destructor can
// still save.
struct World {
    eng::SettingsStore store;
    eng::HeadlessPlatform platform{std::filesystem::path(JQ_RES_DIR) / "Font" / "JamoQuest.otf"};
    eng::Engine engine{platform, JQ_RES_DIR, store, 1};

    World() {
        eng::Node& canvas = engine.root().add_child("Canvas");
        for (int i = 0; i < 100; ++i) {
            eng::Node& card = canvas.add_child("Card" + std::to_string(i));
            // Ten columns 150 units apart and ten rows 90 apart. Card 37 is in column 7 and row 3,
            // at x = 350 and y = -180.
            card.set_position(
                {static_cast<float>((i % 10) * 150 - 700), static_cast<float>((i / 10) * 90 - 450)});
            card.set_size({140, 80});
            card.add<eng::Image>("Image/UI/Button");
            card.add<eng::Button>();
            eng::Node& label = card.add_child("Label");
            label.add<eng::Text>("가나다 " + std::to_string(i), 28);
            eng::Node& icon = card.add_child("Icon");
            icon.set_size({40, 40});
            icon.add<eng::Image>("Image/UI/Star");
            // One card in ten gets a looping pulse, so ten animators never come to rest and the
            // picture changes from frame to frame.
            if (i % 10 == 0) {
                auto& anim = icon.add<eng::Animator>();
                anim.add_state("Idle", {eng::Look::kPulse, 1.0f, true});
            }
        }
        // The first step calls start() on the new components, which keeps that one-time cost out
        // of the measured loop.
        engine.step(1.0 / 60.0);
    }
};

void BM_HeadlessFrame300Objects(benchmark::State& state) {
    World w;
    for (auto _ : state) {
        w.engine.step(1.0 / 60.0);
        w.platform.present(w.engine.draw_list());
        benchmark::DoNotOptimize(w.engine.draw_list().hash);
    }
    state.counters["draw_cmds"] = static_cast<double>(w.engine.draw_list().cmds.size());
}
BENCHMARK(BM_HeadlessFrame300Objects)->Unit(benchmark::kMicrosecond);

}  // namespace
