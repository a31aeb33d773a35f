#include "game/missions/Advertise_Page.h"

#include "engine/core/engine.h"
#include "engine/core/settings_store.h"
#include "game/save/StoredKeys.h"

namespace jq {

void Advertise_Page::Get_Child() { engine().log().line("廣告-檢查目前進度"); }

void Advertise_Page::ReCreateMission() {
    eng::SettingsStore& store = engine().store();
    store.set_int(keys::kFreeCopper, 1);
    store.set_int(keys::kFreeSilver, 10);
}

void Advertise_Page::judgmentMission(int add) { keys::Add(engine().store(), keys::kFreeGold, add); }

}  // namespace jq
