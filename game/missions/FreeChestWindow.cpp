#include "game/missions/FreeChestWindow.h"

#include "engine/core/engine.h"
#include "game/save/Save.h"

namespace jq {

void FreeChestWindow::get_child() { engine().log().line("廣告-檢查目前進度"); }

void FreeChestWindow::re_create_mission() { Save(engine()).restore_free_chests(); }

void FreeChestWindow::judgment_mission(int add) { Save(engine()).add_free_gold(add); }

}  // namespace jq
