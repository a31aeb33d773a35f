#include "game/missions/FreeChestWindow.h"

#include "engine/core/log.h"
#include "game/save/Save.h"

namespace jq {

void FreeChestWindow::log_progress_check() { services_.log.line("廣告-檢查目前進度"); }

void FreeChestWindow::restore_chests() { services_.save.restore_free_chests(); }

void FreeChestWindow::add_progress(int add) { services_.save.add_free_gold(add); }

}  // namespace jq
