/*
 * Keeps the stored mission slots and the rows on screen in step. A new day's draw writes the
 * slots, a report adds progress to the slot that matches, and collecting marks a slot as taken;
 * each of these then redraws through show_missions, which reads the slots back from the save.
 * Redrawing needs set_up to have run, but a draw or a report may change the slots before that.
 */
#include "game/missions/DailyMissionWindow.h"

#include <algorithm>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/required.h"
#include "game/missions/MissionRow.h"
#include "game/missions/MissionText.h"
#include "game/quiz/TextTables.h"
#include "game/save/ProgressReports.h"
#include "game/save/Save.h"

namespace jq {

void DailyMissionWindow::set_up() {
    constexpr const char* kSelf = "Mission_Page";
    for (MissionRow* row : rows) eng::required(row, kSelf, "a mission row");
    eng::required(badge, kSelf, "the lobby badge");
    eng::required(texts, kSelf, "the text tables");
    eng::required(reports, kSelf, "the progress reports");
    // An empty std::function throws only when it is called, so without this test the mistake would
    // surface at the first collected chest.
    if (!open_chest) throw std::logic_error("Mission_Page: the chest window is not wired");
    // Set before refresh, because show_missions returns at once while this is false.
    set_up_ = true;
    refresh();
}

void DailyMissionWindow::on_enable() {
    if (set_up_) refresh();
}

void DailyMissionWindow::refresh() {
    services_.log.line("日常-檢查目前進度");
    badge->set_active(false);
    show_missions();
}

std::string DailyMissionWindow::mission_text(int id, int progress) const {
    const int column = services_.save.text_column();
    const auto& row = texts->daily_mission.at(static_cast<size_t>(id));
    return fill_marks(row.at(static_cast<size_t>(column)), {std::to_string(progress)});
}

void DailyMissionWindow::show_missions() {
    if (!set_up_) return;
    const Save& save = services_.save;
    badge->set_active(false);
    for (int i = 0; i < kSlots; ++i) {
        // A stray stored id outside the table shows as mission 0, as an undrawn slot does.
        int id = save.mission(i);
        if (id < 0 || id >= static_cast<int>(kTargets.size())) id = 0;
        const int progress = save.mission_progress(i);
        const int target = kTargets[static_cast<size_t>(id)];
        const bool taken = save.mission_claimed(i);
        // Mission 1 has target 500: at 250 the bar is half full and the button stays off; at 620
        // the text shows 500 and the chest can be collected until it is taken.
        const bool blocked = taken || progress < target;
        rows[static_cast<size_t>(i)]->set_data(mission_text(id, std::min(progress, target)),
                                               static_cast<float>(progress) / static_cast<float>(target),
                                               taken, !blocked, i == 0 ? 2 : 3);
        if (!blocked) badge->set_active(true);
    }
}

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
        // A drawn id leaves the pool, so slots 1 to 4 get different missions, and the next range
        // shrinks with the pool.
        pool.erase(pool.begin() + at);
        save.assign_mission(i, id);
        drawn += "任務" + std::to_string(i) + "抽到" + std::to_string(id) + ",";
    }
    services_.log.line(drawn);
    // This redraw puts the badge out when no reward is ready, so the badge has to be lit after it.
    // Before set_up it returns without touching the badge, which may still be null then.
    show_missions();
    // Shown after every draw, even though nothing is collectable yet.
    if (badge != nullptr) badge->set_active(true);
}

void DailyMissionWindow::add_progress(int mission, int add) {
    services_.log.line("日常任務回報-" + std::to_string(mission) + ",+" + std::to_string(add));
    Save& save = services_.save;
    // Stored slot ids are only compared with the reported id, never used to pick a text.
    for (int i = 0; i < Save::kMissionSlots; ++i) {
        if (save.mission(i) != mission || save.mission_claimed(i)) continue;
        save.add_mission_progress(i, add);
        show_missions();
        // A draw gives each slot a different id, and the fixed one lies outside the pool, so no
        // later slot needs a look.
        return;
    }
}

void DailyMissionWindow::collect(int slot) {
    Save& save = services_.save;
    if (!save.mission_claimed(slot)) {
        // Slot 0 holds the mission that counts these reports, so collecting the other four rewards
        // brings it to its target of 4.
        reports->report(DailyMission::kDailyRewardsCollected, 1);
        reports->report(Achievement::kDailyRewardsCollected, 1);
        // Marked taken before the chest pays, so a stop in between never pays twice.
        save.claim_mission(slot);
        open_chest(slot == 0 ? ChestKind::kSilver : ChestKind::kBronze);
    }
    show_missions();
}

}  // namespace jq
