#include "game/missions/Achievement_Page.h"

#include "engine/core/engine.h"
#include "engine/core/settings_store.h"
#include "game/core/StoredKeys.h"
#include "game/save/GameIds.h"

namespace jq {

void Achievement_Page::Get_Child() { engine().log().line("成就-檢查目前進度"); }

void Achievement_Page::judgmentMission(int mission, int add) {
    engine().log().line("成就回報-" + std::to_string(mission) + ",+" + std::to_string(add));
    eng::SettingsStore& store = engine().store();
    // A stage above 4 (a stray large one too) means finished; the stage is only compared.
    if (store.get_int(keys::Achievement(mission)) > 4) return;
    const std::string key = keys::AchievementScale(mission);
    if (mission == to_int(Achievement::kHeroesUnlocked)) {
        store.set_int(key, add);
    } else {
        keys::Add(store, key, add);
    }
}

}  // namespace jq
