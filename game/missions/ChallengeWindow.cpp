#include "game/missions/ChallengeWindow.h"

#include "engine/core/engine.h"
#include "game/save/Save.h"

namespace jq {

void ChallengeWindow::log_progress_check() { engine().log().line("答題-檢查目前進度"); }

void ChallengeWindow::add_progress(int add) { Save(engine()).add_challenge(add); }

}  // namespace jq
