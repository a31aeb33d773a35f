/*
 * Writes one log line naming the requested chest by its number.
 */
#include "game/rewards/GetTreasure.h"

#include "engine/core/engine.h"

namespace jq {

void GetTreasure::isGet(ChestKind kind) {
    engine().log().line("開啟寶箱-種類" + std::to_string(to_int(kind)));
}

}  // namespace jq
