#include "game/rewards/GetTreasure.h"

#include "engine/core/engine.h"

namespace jq {

void GetTreasure::isGet(int kind) { engine().log().line("開啟寶箱-種類" + std::to_string(kind)); }

}  // namespace jq
