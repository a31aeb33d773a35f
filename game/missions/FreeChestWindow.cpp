#include "game/missions/FreeChestWindow.h"

#include "engine/core/engine.h"
#include "game/save/Save.h"

namespace jq {

void FreeChestWindow::log_progress_check() { engine().log().line("廣告-檢查目前進度"); }

void FreeChestWindow::restore_chests() { Save(engine()).restore_free_chests(); }

void FreeChestWindow::add_progress(int add) { Save(engine()).add_free_gold(add); }

}  // namespace jq
