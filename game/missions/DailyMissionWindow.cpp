#include "game/missions/DailyMissionWindow.h"

#include <vector>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "game/save/Save.h"

namespace jq {

void DailyMissionWindow::log_progress_check() { services_.log.line("日常-檢查目前進度"); }

void DailyMissionWindow::draw_day_missions(int year, int month, int day) {
    Save& save = services_.save;
    save.set_last_refresh(eng::Date{year, month, day});
    services_.log.line("儲存日期=" + std::to_string(year) + "/" + std::to_string(month) + "/" +
                       std::to_string(day));

    std::vector<int> pool;
    for (int id = 0; id < kDrawPool; ++id) pool.push_back(id);
    std::string drawn = "刷新-";
    for (int i = 0; i < Save::kMissionSlots; ++i) {
        if (i == 0) {
            save.assign_mission(0, kFixedMission);
            continue;
        }
        const int at = services_.random.range(0, static_cast<int>(pool.size()));
        const int id = pool[static_cast<size_t>(at)];
        pool.erase(pool.begin() + at);
        save.assign_mission(i, id);
        drawn += "任務" + std::to_string(i) + "抽到" + std::to_string(id) + ",";
    }
    services_.log.line(drawn);
}

void DailyMissionWindow::add_progress(int mission, int add) {
    services_.log.line("日常任務回報-" + std::to_string(mission) + ",+" + std::to_string(add));
    Save& save = services_.save;
    // Stored slot ids are only compared with the reported id, never used to pick a text.
    for (int i = 0; i < Save::kMissionSlots; ++i) {
        if (save.mission(i) != mission || save.mission_claimed(i)) continue;
        save.add_mission_progress(i, add);
        return;
    }
}

}  // namespace jq
