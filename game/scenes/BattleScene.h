#pragma once
// Builds the battle into the main scene: the world side (background, hero party with
// its figures and campfire, effects, floating texts) under the game controller, and
// the battle's interface (action bar, command menu, quiz panel, syllable sheet, item
// popup, result and defeat panels, transition and darkening overlays).
#include "engine/core/node.h"

namespace eng {
class Engine;
}

namespace jq {

class GameController;
class HeroRosterPage;

// `controllers` is the game controller's object (its children 3, 4 and 5 are the map,
// battle and floating-text controllers); `ui_root` receives the battle interface.
void build_battle(eng::Engine& engine, eng::Node& controllers, eng::Node& ui_root, GameController& game,
                  HeroRosterPage& roster);

}  // namespace jq
