#include "game/battle/_05_BattleControl.h"

#include "game/core/_00_GameControl.h"
#include "game/presentation/_02_MusicControl.h"

namespace jq {

void _05_BattleControl::start() {
    if (Game && Game->Music) Game->Music->MusicPlay("Lobby", 0.5f);
}

}  // namespace jq
