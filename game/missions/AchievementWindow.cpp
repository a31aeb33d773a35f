#include "game/missions/AchievementWindow.h"

#include "engine/core/log.h"
#include "game/save/GameIds.h"
#include "game/save/Save.h"

namespace jq {

void AchievementWindow::log_progress_check() { services_.log.line("成就-檢查目前進度"); }

void AchievementWindow::add_progress(int mission, int add) {
    services_.log.line("成就回報-" + std::to_string(mission) + ",+" + std::to_string(add));
    Save& save = services_.save;
    // A stage above 4 (a stray large one too) means finished; the stage is only compared.
    if (save.achievement_stage(mission) > 4) return;
    if (mission == to_int(Achievement::kHeroesUnlocked)) {
        save.set_achievement_progress(mission, add);
    } else {
        save.add_achievement_progress(mission, add);
    }
}

}  // namespace jq
