#pragma once
// Builds the result panel of a won battle: a cream card with the stage title, the
// stars, the three count-up lines, the row of rewards and the closing group (the way
// home and the crystal offer). Built hidden; the battle shows it through `Victory`.
#include "engine/core/node.h"

namespace jq {

class _00_GameControl;
class Victory;

// The panel is `ui_root`'s child "Victory"; its controls sit under Card/Body
// ("GoHome/Home", "GoHome/Crystal").
Victory& build_result_panel(eng::Node& ui_root, _00_GameControl& game);

}  // namespace jq
