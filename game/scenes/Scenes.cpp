#include "game/scenes/Scenes.h"

#include "engine/core/engine.h"
#include "game/scenes/LobbyScene.h"
#include "game/scenes/StartScreen.h"
#include "game/scenes/TitleScene.h"

namespace jq {

void register_scenes(eng::Engine& engine, const GameOptions& options) {
    engine.register_scene("Start", build_start_scene);
    engine.register_scene("Title", build_title_scene);
    // The main scene is prepared in steps, one a frame, so the title's loading bar
    // moves while it loads.
    engine.register_scene(
        "Lobby", [options](eng::Engine& e, eng::Node& root) { build_lobby_scene(e, root, options); },
        kLobbyPrepareSteps);
}

std::string first_scene() { return "Title"; }

}  // namespace jq
