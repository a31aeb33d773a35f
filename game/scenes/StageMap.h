#pragma once
// Builds the stage map into the adventure page: six region cards (emblem, name), the
// sixteen stage buttons with their star rows, the new-stage marker and its glow, and
// the description panel with the stage text, the emblem, the stars, five letter
// buttons and the battle button. Stage buttons are built hidden; `StageMapPage`
// shows the open ones.
#include "engine/core/node.h"

namespace jq {

class GameController;
class StageMapPage;

// `page` is the page's object (it carries `map`). Adds "Regions", "Glow", "TouchBar"
// (child i = stage i), "New" and "Dec" (Dec/Card/...: "Close", "Emblem", "Stars",
// "Text", "Voices/Letter0..4", "Battle").
void build_stage_map(eng::Node& page, StageMapPage& map, GameController& game);

}  // namespace jq
