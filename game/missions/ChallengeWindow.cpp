#include "game/missions/ChallengeWindow.h"

#include "engine/core/log.h"
#include "game/save/Save.h"

namespace jq {

void ChallengeWindow::log_progress_check() { services_.log.line("答題-檢查目前進度"); }

void ChallengeWindow::add_progress(int add) { services_.save.add_challenge(add); }

}  // namespace jq
