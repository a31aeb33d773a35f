/*
 * Runs the engine without a window and moves it forward only when a test asks for frames.
 * EngineFixture owns the store, the platform and the engine, and GameHarness adds the game's
 * scenes, loads one and steps a first frame. Presses, lookups and waits then address nodes by
 * path, and press() and run_script() report failure as text, with an empty string for success.
 */
#include "tests/support/harness.h"

#include <unistd.h>
#include <atomic>
#include <cstdlib>

#include "engine/core/script.h"
#include "engine/core/widgets.h"
#include "game/scenes/Scenes.h"

namespace test {

TempDir::TempDir() {
    // The process id separates test programs running at once, and the atomic counter separates
    // directories within one program, even across threads.
    static std::atomic<int> counter{0};
    path_ = std::filesystem::temp_directory_path() /
            ("jq-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    // A process id can come round again, so leftovers under the same name are cleared first.
    std::filesystem::remove_all(path_);
    std::filesystem::create_directories(path_);
}

TempDir::~TempDir() {
    std::error_code ec;
    // The error_code form reports a failed removal without throwing, which a destructor must not
    // do.
    std::filesystem::remove_all(path_, ec);
}

EngineFixture::EngineFixture(uint64_t seed, const std::filesystem::path& store_file) {
    store_ = store_file.empty() ? std::make_unique<eng::SettingsStore>()
                                : std::make_unique<eng::SettingsStore>(store_file);
    platform_ = std::make_unique<eng::HeadlessPlatform>(font_file());
    // The engine is handed references to the platform and the store, so it is made last.
    engine_ = std::make_unique<eng::Engine>(*platform_, res_dir(), *store_, seed);
}

EngineFixture::~EngineFixture() {
    // Reverse order of construction: the engine goes while the platform and the store it was given
    // still exist.
    engine_.reset();
    platform_.reset();
    store_.reset();
}

void EngineFixture::frames(int n, double dt) {
    for (int i = 0; i < n; ++i) {
        engine_->step(dt);
        platform_->present(engine_->draw_list());
    }
}

void EngineFixture::seconds(double s) {
    // The small allowance absorbs rounding in the summed frame times, which could otherwise leave
    // the clock a hair short of the end and cost an extra frame.
    const double end = engine_->clock().unscaled_time() + s - 1e-9;
    while (engine_->clock().unscaled_time() < end) frames(1);
}

GameHarness::GameHarness(const std::string& scene, uint64_t seed, const std::filesystem::path& store_file)
    : EngineFixture(seed, store_file) {
    jq::register_scenes(engine(), jq::GameOptions{});
    engine().load_scene(scene.empty() ? jq::first_scene() : scene);
    frames(1);
}

std::string GameHarness::press(const std::string& path) {
    eng::Node* n = find(path);
    if (!n) return "no object at " + path;
    std::string why;
    if (!engine().click(*n, &why)) return path + " " + why;
    return {};
}

// Averages the grid points, 6 units apart, at which a hit test returns this very button. Parts
// covered by something else therefore don't count: hits at x = 0, 6 and 12 in one row give x = 6.
// Nothing is returned for a missing node, a node without a button, or a button no grid point hits.
std::optional<eng::Vec2> GameHarness::tap_point(const std::string& path) {
    eng::Node* n = find(path);
    const eng::Button* target = n ? n->get<eng::Button>() : nullptr;
    if (!target) return std::nullopt;
    const eng::Vec2 half = engine().viewport().visible * 0.5f;
    constexpr float kStep = 6.0f;
    float sx = 0, sy = 0;
    int count = 0;
    for (float y = -half.y; y <= half.y; y += kStep) {
        for (float x = -half.x; x <= half.x; x += kStep) {
            if (engine().hit_test({x, y}) != target) continue;
            sx += x;
            sy += y;
            ++count;
        }
    }
    if (count == 0) return std::nullopt;
    return eng::Vec2{sx / static_cast<float>(count), sy / static_cast<float>(count)};
}

std::string GameHarness::text(const std::string& path) {
    eng::Node* n = find(path);
    if (!n) return "<no object at " + path + ">";
    const eng::Text* t = n->get<eng::Text>();
    // A path may name a control whose label is a child, so the node's own text is tried first.
    if (!t) t = n->get_in_children<eng::Text>();
    return t ? t->shown_text() : "<no text at " + path + ">";
}

bool GameHarness::shown(const std::string& path) {
    eng::Node* n = find(path);
    return n && n->active_in_hierarchy();
}

bool GameHarness::touchable(const std::string& path) {
    eng::Node* n = find(path);
    return n && engine().reachable(*n);
}

bool GameHarness::wait_for(const std::function<bool()>& done, double seconds) {
    // The condition is tested before each frame, so one that already holds costs no frame, and
    // once more after the last.
    for (double t = 0; t < seconds; t += 1.0 / 60) {
        if (done()) return true;
        frames(1);
    }
    return done();
}

int GameHarness::log_count(const std::string& line) {
    int n = 0;
    for (const auto& l : engine().log().lines()) n += l == line ? 1 : 0;
    return n;
}

std::string GameHarness::run_script(const std::string& source, int max_frames) {
    eng::ScriptRunner runner("test-script", source);
    if (!runner.parse_ok()) return runner.error();
    for (int i = 0; i < max_frames; ++i) {
        runner.tick(engine());
        // Failure is looked at before the end of the script, so a script that is both failed and
        // finished still returns its error.
        if (runner.failed()) return runner.error();
        if (runner.finished() || runner.wants_quit()) return {};
        frames(1);
    }
    return "script did not finish";
}

}  // namespace test
