#pragma once
// Drives the real game in-process with the headless backend: step frames, press
// controls, read texts, stored values, the log and the sounds asked for.
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/engine.h"
#include "engine/core/settings_store.h"
#include "engine/headless/headless_platform.h"

namespace test {

inline std::filesystem::path res_dir() { return JQ_RES_DIR; }
inline std::filesystem::path font_file() { return res_dir() / "Font" / "JamoQuest.otf"; }

// A fresh temporary folder, removed with the object.
class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

// An engine over the headless backend, with no scenes of its own (engine tests). Its
// store is kept in memory, or in `store_file` when one is given.
class EngineFixture {
public:
    explicit EngineFixture(uint64_t seed = 1, const std::filesystem::path& store_file = {});
    ~EngineFixture();
    eng::Engine& engine() { return *engine_; }
    eng::HeadlessPlatform& platform() { return *platform_; }
    eng::SettingsStore& store() { return *store_; }
    // Steps n frames of 1/60 s.
    void frames(int n, double dt = 1.0 / 60.0);
    // Steps frames of 1/60 s until `seconds` of real (unscaled) time have passed.
    void seconds(double seconds);

protected:
    std::unique_ptr<eng::SettingsStore> store_;
    std::unique_ptr<eng::HeadlessPlatform> platform_;
    std::unique_ptr<eng::Engine> engine_;
};

// The real game, started in `scene`.
class GameHarness : public EngineFixture {
public:
    explicit GameHarness(const std::string& scene = "", uint64_t seed = 1,
                         const std::filesystem::path& store_file = {});
    eng::Node* find(const std::string& path) { return engine().root().find(path); }
    // Presses the control at `path`; returns an empty string or why it could not.
    std::string press(const std::string& path);
    std::string text(const std::string& path);
    // Whether the object at `path` exists and is shown.
    bool shown(const std::string& path);
    // Whether a finger could press the control at `path` now (shown, usable, on top).
    bool touchable(const std::string& path);
    // Steps frames of 1/60 s until `done` holds, for at most `seconds`; whether it held.
    bool wait_for(const std::function<bool()>& done, double seconds);
    // How many log lines read exactly `line`.
    int log_count(const std::string& line);
    bool sound_played(const std::string& name) { return platform().recorder().was_played(name); }
    // Runs an automation script to its end; returns the error, or "" when it passed.
    std::string run_script(const std::string& source, int max_frames = 100000);
    // The canvas point a tap must hit to reach the button at `path` in the frame drawn
    // last (the centre of the points that reach it), or nothing when no point does:
    // hidden, unusable or covered by something else.
    std::optional<eng::Vec2> tap_point(const std::string& path);
};

}  // namespace test
