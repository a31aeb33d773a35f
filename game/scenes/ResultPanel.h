#pragma once
// Builds the result panel of a won battle: a cream card with the stage title, the
// stars, the three count-up lines, the row of rewards and the closing group (the way
// home and the crystal offer). Built hidden; the battle shows it through `Victory`.
#include "engine/core/node.h"

namespace jq {

class GameController;
class BattleResult;

// The panel is `ui_root`'s child "Victory"; its controls sit under Card/Body
// ("GoHome/Home", "GoHome/Crystal").
BattleResult& build_result_panel(eng::Node& ui_root, GameController& game);

}  // namespace jq
