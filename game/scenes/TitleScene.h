#pragma once
// The title scene "Title": the heroes on the trial forest, the logo, the language
// label, touch to start, and the loading bar of the main scene.
namespace eng {
class Engine;
class Node;
}  // namespace eng

namespace jq {

void build_title_scene(eng::Engine& engine, eng::Node& root);

}  // namespace jq
