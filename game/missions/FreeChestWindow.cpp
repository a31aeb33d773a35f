#include "game/missions/FreeChestWindow.h"

#include "engine/core/log.h"
#include "game/save/Save.h"

namespace jq {

void FreeChestWindow::get_child() { services_.log.line("廣告-檢查目前進度"); }

void FreeChestWindow::re_create_mission() { services_.save.restore_free_chests(); }

void FreeChestWindow::judgment_mission(int add) { services_.save.add_free_gold(add); }

}  // namespace jq
