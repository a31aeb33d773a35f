// Settings store costs on a real file: the per-frame commit (goal: well under 2 ms, the
// store must never cost a frame), the checkpoint the game runs when idle, and a read.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <system_error>
#include <vector>

#include "engine/core/settings_store.h"

namespace {

namespace fs = std::filesystem;

constexpr int kStoredKeys = 500;  // about what a well-played save holds
constexpr int kFrameKeys = 40;    // written in one busy frame

// A store in a folder of its own, removed afterwards.
class ScratchStore {
public:
    ScratchStore() {
        std::string name = (fs::temp_directory_path() / "jq-store-bench-XXXXXX").string();
        if (mkdtemp(name.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
        dir_ = name;
        store_.emplace(dir_ / "settings.db");
        for (int i = 0; i < kStoredKeys; ++i) store_->set_int(key(i), i);
        store_->checkpoint();
    }
    ~ScratchStore() {
        store_.reset();
        std::error_code ec;
        fs::remove_all(dir_, ec);
    }

    static std::string key(int i) { return "progress.item." + std::to_string(i); }
    eng::SettingsStore& store() { return *store_; }

private:
    fs::path dir_;
    std::optional<eng::SettingsStore> store_;
};

std::vector<std::string> frame_keys() {
    std::vector<std::string> keys;
    keys.reserve(kFrameKeys);
    // Spread over the table, as a frame touching several systems would.
    for (int i = 0; i < kFrameKeys; ++i) keys.push_back(ScratchStore::key(i * 12));
    return keys;
}

void BM_StoreCommitFrame(benchmark::State& state) {
    ScratchStore scratch;
    auto& store = scratch.store();
    const auto keys = frame_keys();
    int32_t frame = 0;
    for (auto _ : state) {
        ++frame;
        for (const auto& k : keys) store.set_int(k, frame);
        store.commit();
        // The game checkpoints when idle; ten seconds of busy frames between two of them.
        if (frame % 600 == 0) {
            state.PauseTiming();
            store.checkpoint();
            state.ResumeTiming();
        }
    }
    state.SetItemsProcessed(state.iterations() * kFrameKeys);
}
BENCHMARK(BM_StoreCommitFrame)->Unit(benchmark::kMicrosecond);

// One second of busy frames, then the checkpoint an idle moment pays for them.
void BM_StoreCheckpointAfterOneSecond(benchmark::State& state) {
    ScratchStore scratch;
    auto& store = scratch.store();
    const auto keys = frame_keys();
    int32_t frame = 0;
    for (auto _ : state) {
        state.PauseTiming();
        for (int f = 0; f < 60; ++f) {
            ++frame;
            for (const auto& k : keys) store.set_int(k, frame);
            store.commit();
        }
        state.ResumeTiming();
        store.checkpoint();
    }
}
BENCHMARK(BM_StoreCheckpointAfterOneSecond)->Unit(benchmark::kMicrosecond);

void BM_StoreGetInt(benchmark::State& state) {
    ScratchStore scratch;
    const auto& store = scratch.store();
    const std::string key = ScratchStore::key(kStoredKeys / 3);
    for (auto _ : state) {
        benchmark::DoNotOptimize(store.get_int(key));
    }
}
BENCHMARK(BM_StoreGetInt);

}  // namespace
