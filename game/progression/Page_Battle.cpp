#include "game/progression/Page_Battle.h"

#include "engine/core/engine.h"

namespace jq {

void Page_Battle::Complete() { engine().log().line("關卡列表更新"); }

}  // namespace jq
