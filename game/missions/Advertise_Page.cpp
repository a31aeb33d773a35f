/*
 * Logs the progress check and passes the daily chest refill and the free-reward count on to the
 * save.
 */
#include "game/missions/Advertise_Page.h"

#include "engine/core/engine.h"
#include "game/save/Save.h"

namespace jq {

void Advertise_Page::Get_Child() { engine().log().line("廣告-檢查目前進度"); }

void Advertise_Page::ReCreateMission() { Save(engine()).restore_free_chests(); }

void Advertise_Page::judgmentMission(int add) { Save(engine()).add_free_gold(add); }

}  // namespace jq
