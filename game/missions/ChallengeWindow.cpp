#include "game/missions/ChallengeWindow.h"

#include "engine/core/log.h"
#include "game/save/Save.h"

namespace jq {

void ChallengeWindow::get_child() { services_.log.line("答題-檢查目前進度"); }

void ChallengeWindow::judgment_mission(int add) { services_.save.add_challenge(add); }

}  // namespace jq
