/*
 * Logs the progress check and hands a battle's right answers to a temporary Save.
 */
#include "game/missions/Challenge_Page.h"

#include "engine/core/engine.h"
#include "game/save/Save.h"

namespace jq {

void Challenge_Page::Get_Child() { engine().log().line("答題-檢查目前進度"); }

void Challenge_Page::judgmentMission(int add) { Save(engine()).add_challenge(add); }

}  // namespace jq
