/*
 * Shows each achievement's stage and progress, counts new progress and pays out reached stages.
 * The save holds all the progress, and the rows are redrawn from it after each change. A stage
 * counts the chests already collected, so it is also the index of the next target, and 5 means
 * finished. set_up has to run before anything is drawn.
 */
#include "game/missions/AchievementWindow.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/required.h"
#include "game/missions/MissionRow.h"
#include "game/missions/MissionText.h"
#include "game/quiz/TextTables.h"
#include "game/save/GameIds.h"
#include "game/save/Save.h"

namespace jq {

namespace {

// The list's resting place at the top.
constexpr eng::Vec2 kListTop{0, 0};

// The chest of a stage about to be collected: 3 bronze, 2 silver, 1 gold.
int chest_rarity(int stage) {
    if (stage <= 1) return 3;
    if (stage <= 3) return 2;
    return 1;
}

}  // namespace

void AchievementWindow::set_up() {
    constexpr const char* kSelf = "Achievement_Page";
    for (MissionRow* row : rows) eng::required(row, kSelf, "an achievement row");
    eng::required(badge, kSelf, "the lobby badge");
    eng::required(texts, kSelf, "the text tables");
    if (!open_chest) throw std::logic_error("Achievement_Page: the chest window is not wired");
    // The flag goes up before the refresh because show_row does nothing while it is down.
    set_up_ = true;
    refresh();
}

void AchievementWindow::on_enable() {
    if (!set_up_) return;
    if (list != nullptr) list->set_position(kListTop);
    refresh();
}

// The badge is cleared first and the rows can then only switch it on, so one collectable row is
// enough to keep it lit.
void AchievementWindow::refresh() {
    services_.log.line("成就-檢查目前進度");
    badge->set_active(false);
    for (int a = 0; a < kCount; ++a) show_row(a);
}

void AchievementWindow::show_row(int a) {
    if (!set_up_) return;
    const Save& save = services_.save;
    // A stray stage outside 0..5 reads as its nearest end.
    const int stage = std::clamp(save.achievement_stage(a), 0, kStages);
    const int progress = save.achievement_progress(a);
    const auto& targets = kTargets[static_cast<size_t>(a)];
    // A finished achievement has no next target, so it keeps the last one.
    const int target = targets[static_cast<size_t>(std::min(kStages - 1, stage))];
    const int final_target = targets[kStages - 1];

    const std::string& text =
        texts->achievement_mission.at(static_cast<size_t>(a)).at(static_cast<size_t>(save.text_column()));
    // The count shown stops at the final target, not at the current one. With targets 5, 10, 15,
    // 25, 50, stage 1 and progress 12, the row shows 12 against 10, is marked (2) and can be
    // collected.
    std::string shown =
        fill_marks(text, {std::to_string(std::min(progress, final_target)), std::to_string(target)});
    const bool finished = stage >= kStages;
    if (!finished) shown += "(" + std::to_string(stage + 1) + ")";
    const bool reached = progress >= target;
    rows[static_cast<size_t>(a)]->set_data(shown, static_cast<float>(progress) / static_cast<float>(target),
                                           finished, reached && !finished, chest_rarity(stage));
    if (reached && !finished) {
        services_.log.line(std::to_string(a) + "_" + std::to_string(stage));
        badge->set_active(true);
    }
}

void AchievementWindow::add_progress(int mission, int add) {
    services_.log.line("成就回報-" + std::to_string(mission) + ",+" + std::to_string(add));
    Save& save = services_.save;
    // A stage above 4 (a stray large one too) means finished; the stage is only compared.
    if (save.achievement_stage(mission) > 4) return;
    // Here the caller passes the new total, so adding it would count the same heroes again.
    if (mission == to_int(Achievement::kHeroesUnlocked)) {
        save.set_achievement_progress(mission, add);
    } else {
        save.add_achievement_progress(mission, add);
    }
    show_row(mission);
}

// Pays one stage per call. With targets 5, 10, 15, 25 and progress 16 from stage 0, three calls
// pay bronze, bronze and silver, and a fourth pays nothing.
void AchievementWindow::collect(int a) {
    Save& save = services_.save;
    const int stage = save.achievement_stage(a);
    if (stage >= 0 && stage < kStages &&
        save.achievement_progress(a) >= kTargets[static_cast<size_t>(a)][static_cast<size_t>(stage)]) {
        // The stage moves on before the chest pays, so a stop in between never pays twice.
        save.advance_achievement_stage(a);
        open_chest(stage <= 1 ? ChestKind::kBronze : (stage <= 3 ? ChestKind::kSilver : ChestKind::kGold));
    }
    // The whole window is refreshed, not just this row, because show_row alone can never switch
    // the badge off.
    if (set_up_) refresh();
}

}  // namespace jq
