#include "game/missions/Challenge_Page.h"

#include "engine/core/engine.h"
#include "engine/core/settings_store.h"
#include "game/save/StoredKeys.h"

namespace jq {

void Challenge_Page::Get_Child() { engine().log().line("答題-檢查目前進度"); }

void Challenge_Page::judgmentMission(int add) { keys::Add(engine().store(), keys::kChallenge, add); }

}  // namespace jq
