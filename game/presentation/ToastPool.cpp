#include "game/presentation/ToastPool.h"

#include "engine/core/engine.h"

namespace jq {

void ToastPool::show(const std::string& content) { log_.line("提示訊息：" + content); }

}  // namespace jq
