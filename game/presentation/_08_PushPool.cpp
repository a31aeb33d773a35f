/*
 * Writes the message to the engine's log and shows nothing.
 */
#include "game/presentation/_08_PushPool.h"

#include "engine/core/engine.h"

namespace jq {

void _08_PushPool::ReUse(const std::string& Content) { engine().log().line("提示訊息：" + Content); }

}  // namespace jq
