#include "game/scenes/Scenes.h"

#include <array>

#include "engine/core/engine.h"
#include "game/scenes/LobbyScene.h"
#include "game/scenes/TitleScene.h"

namespace jq {

namespace {

struct SceneEntry {
    const char* name;
    void (*build)(eng::Engine& engine, eng::Node& root, const GameOptions& options);
    int prepare_steps;
};

// Every scene of the game, the first one first.
constexpr std::array<SceneEntry, 2> kScenes = {{
    {"Title", [](eng::Engine& e, eng::Node& root, const GameOptions&) { build_title_scene(e, root); }, 1},
    // The main scene is prepared in steps, one a frame, so the title's loading bar
    // moves while it loads.
    {"Lobby", build_lobby_scene, kLobbyPrepareSteps},
}};

}  // namespace

void register_scenes(eng::Engine& engine, const GameOptions& options) {
    for (const SceneEntry& s : kScenes) {
        engine.register_scene(
            s.name, [build = s.build, options](eng::Engine& e, eng::Node& root) { build(e, root, options); },
            s.prepare_steps);
    }
}

std::string first_scene() { return kScenes.front().name; }

std::vector<std::string> scene_names() {
    std::vector<std::string> names;
    for (const SceneEntry& s : kScenes) names.emplace_back(s.name);
    return names;
}

}  // namespace jq
