/*
 * Draws the day's missions and records their progress directly in the settings store, where each
 * slot has a mission id, a progress value and a collected flag. A draw overwrites all three for
 * every slot, so progress from the day before is gone.
 */
#include "game/missions/Mission_Page.h"

#include <vector>

#include "engine/core/engine.h"
#include "engine/core/settings_store.h"
#include "game/save/StoredKeys.h"

namespace jq {

void Mission_Page::Get_Child() { engine().log().line("日常-檢查目前進度"); }

void Mission_Page::ReCreateMission(int year, int month, int day) {
    eng::SettingsStore& store = engine().store();
    store.set_int(keys::kYear, year);
    store.set_int(keys::kMonth, month);
    store.set_int(keys::kDay, day);
    engine().log().line("儲存日期=" + std::to_string(year) + "/" + std::to_string(month) + "/" +
                        std::to_string(day));

    std::vector<int> pool;
    for (int id = 0; id < kDrawPool; ++id) pool.push_back(id);
    std::string drawn = "刷新-";
    for (int i = 0; i < keys::kMissionSlots; ++i) {
        // Cleared for the fixed slot too, because judgmentMission skips any slot whose flag is 1.
        store.set_int(keys::MissionGet(i), 0);
        if (i == 0) {
            store.set_int(keys::Mission(0), kFixedMission);
            store.set_int(keys::MissionScale(0), 0);
            continue;
        }
        const int at = engine().random().range(0, static_cast<int>(pool.size()));
        const int id = pool[static_cast<size_t>(at)];
        // The drawn id leaves the pool, so the remaining slots cannot repeat it, and the next
        // range is one shorter.
        pool.erase(pool.begin() + at);
        store.set_int(keys::Mission(i), id);
        store.set_int(keys::MissionScale(i), 0);
        drawn += "任務" + std::to_string(i) + "抽到" + std::to_string(id) + ",";
    }
    engine().log().line(drawn);
}

void Mission_Page::judgmentMission(int mission, int add) {
    engine().log().line("日常任務回報-" + std::to_string(mission) + ",+" + std::to_string(add));
    eng::SettingsStore& store = engine().store();
    // Stored slot ids are only compared with the reported id, never used to pick a text.
    for (int i = 0; i < keys::kMissionSlots; ++i) {
        if (store.get_int(keys::Mission(i)) != mission || store.get_int(keys::MissionGet(i)) == 1) continue;
        keys::Add(store, keys::MissionScale(i), add);
        // Only the first matching slot that is not yet collected takes the progress; a mission not
        // held today runs through the loop and changes nothing.
        return;
    }
}

}  // namespace jq
