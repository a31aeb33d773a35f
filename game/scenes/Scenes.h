#pragma once
// The game's scenes, registered with the engine by the application.
#include <string>
#include <vector>

namespace eng {
class Engine;
}

namespace jq {

struct GameOptions {
    bool debug = false;  // shows the debugging controls
};

// Frames the main scene takes to prepare behind the title's loading bar.
inline constexpr int kLobbyPrepareSteps = 12;

void register_scenes(eng::Engine& engine, const GameOptions& options);
// The scene the game starts in.
std::string first_scene();
// The names register_scenes registers, the first scene first.
std::vector<std::string> scene_names();

}  // namespace jq
