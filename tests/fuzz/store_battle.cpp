// Fuzz target: any store contents, then one lobby start and one battle, headless. The
// input is a seed byte and records of a key (one byte, from the game's keys) and a
// 32-bit value; the bot then plays one battle from that save. Whatever the values, the
// game must neither crash nor break the sanitizers' rules, and the bot must come back
// from the battle within its frame budget. (The bot's own complaints about stray stored
// values are not faults here: the input writes them on purpose.)
//
// The resource folder comes from JQ_FUZZ_RES (the generated "res" of a build tree).
#include <SDL.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/settings_store.h"
#include "engine/headless/headless_platform.h"
#include "game/autoplay/Autoplay.h"
#include "game/scenes/Scenes.h"

namespace {

namespace fs = std::filesystem;

fs::path g_res;
std::vector<std::string> g_keys;
std::unique_ptr<eng::HeadlessPlatform> g_platform;

constexpr int kFrameBudget = 20000;  // one battle is about 2,000 frames of 1/60 s

// How the inputs went, printed at exit: a target whose inputs never reach a battle
// would test nothing past the lobby.
struct Tally {
    long inputs = 0, battles = 0, bot_stopped = 0;
    ~Tally() {
        std::fprintf(
            stderr,
            "fuzz_store_battle: %ld inputs, %ld with a battle played, %ld stopped by the bot's checks\n",
            inputs, battles, bot_stopped);
    }
};
Tally g_tally;

// The lobby's start: the main scene and a few frames.
void start_lobby(eng::Engine& engine) {
    jq::register_scenes(engine, jq::GameOptions{});
    engine.load_scene("Lobby");
    for (int i = 0; i < 3; ++i) engine.step(1.0 / 60.0);
}

// The keys a first start writes, and the numbered families a longer game adds.
void collect_keys() {
    eng::SettingsStore store;
    {
        eng::Engine engine(*g_platform, g_res, store, 1);
        start_lobby(engine);
        engine.store().commit();
    }
    for (const auto& [key, value] : store.entries()) g_keys.push_back(key);
    for (int i = 0; i < 14; ++i) {
        g_keys.push_back("Item_" + std::to_string(i));
        g_keys.push_back("Achievement_" + std::to_string(i));
        g_keys.push_back("Achievement_" + std::to_string(i) + "_Scale");
    }
    for (const char* key : {"Music", "SE", "Challenge", "FreeGold", "UnlockChar_6", "Pass_-1", "missions5"})
        g_keys.push_back(key);
}

}  // namespace

// NOLINTNEXTLINE(readability-identifier-naming): the name libFuzzer calls
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    const char* res = std::getenv("JQ_FUZZ_RES");
    if (!res || !fs::is_directory(fs::path(res) / "Font")) {
        std::fprintf(stderr, "fuzz_store_battle: set JQ_FUZZ_RES to a build tree's generated res folder\n");
        std::exit(2);
    }
    g_res = res;
    if (SDL_Init(0) != 0) std::exit(2);
    g_platform = std::make_unique<eng::HeadlessPlatform>(g_res / "Font" / "JamoQuest.otf");
    collect_keys();
    return 0;
}

// NOLINTNEXTLINE(readability-identifier-naming): the name libFuzzer calls
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1) return 0;
    const uint64_t seed = data[0];
    eng::SettingsStore store;
    for (size_t at = 1; at + 5 <= size; at += 5) {
        int32_t value = 0;
        std::memcpy(&value, data + at + 1, sizeof value);
        store.set_int(g_keys[data[at] % g_keys.size()], value);
    }
    eng::Engine engine(*g_platform, g_res, store, seed);
    start_lobby(engine);
    jq::AutoplayOptions options;
    options.battles = 1;
    options.seed = seed;
    options.print = false;
    jq::Autoplay bot(engine, options);
    engine.set_drawing(false);
    int frames = 0;
    while (!bot.finished() && !engine.quit_requested()) {
        bot.tick();
        engine.step(1.0 / 60.0);
        if (++frames > kFrameBudget) {
            std::fprintf(stderr, "fuzz_store_battle: the battle did not end in %d frames\n", kFrameBudget);
            std::abort();
        }
    }
    ++g_tally.inputs;
    g_tally.battles += bot.records().empty() ? 0 : 1;
    g_tally.bot_stopped += bot.error().empty() ? 0 : 1;
    return 0;
}
