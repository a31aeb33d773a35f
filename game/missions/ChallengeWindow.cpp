#include "game/missions/ChallengeWindow.h"

#include "engine/core/engine.h"
#include "game/save/Save.h"

namespace jq {

void ChallengeWindow::get_child() { engine().log().line("答題-檢查目前進度"); }

void ChallengeWindow::judgment_mission(int add) { Save(engine()).add_challenge(add); }

}  // namespace jq
