#pragma once
// The main scene "Lobby": the game controller with its sub-controllers, the camp
// behind the pages, the top bar, the five pages with their tabs, the function buttons
// and the modal windows.
namespace eng {
class Engine;
class Node;
}  // namespace eng

namespace jq {

struct GameOptions;

void build_lobby_scene(eng::Engine& engine, eng::Node& root, const GameOptions& options);

}  // namespace jq
