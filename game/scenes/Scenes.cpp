#include "game/scenes/Scenes.h"

#include "engine/core/engine.h"
#include "game/scenes/StartScreen.h"

namespace jq {

void register_scenes(eng::Engine& engine, const GameOptions&) {
    engine.register_scene("Start", build_start_scene);
}

std::string first_scene() { return "Start"; }

}  // namespace jq
