#include "game/rewards/ChestOpening.h"

#include "engine/core/engine.h"

namespace jq {

void ChestOpening::open_chest(ChestKind kind) {
    services_.log.line("開啟寶箱-種類" + std::to_string(to_int(kind)));
}

}  // namespace jq
