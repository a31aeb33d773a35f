/*
 * Shows one repeating challenge that counts correct answers and pays a silver chest at the target.
 * The count lives in the save; the row and the badge are redrawn from it after each change.
 */
#include "game/missions/ChallengeWindow.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/required.h"
#include "game/missions/MissionRow.h"
#include "game/save/Save.h"

namespace jq {

void ChallengeWindow::set_up() {
    constexpr const char* kSelf = "Challenge_Page";
    eng::required(row, kSelf, "the challenge row");
    eng::required(badge, kSelf, "the lobby badge");
    if (!open_chest) throw std::logic_error("Challenge_Page: the chest window is not wired");
    set_up_ = true;
    refresh();
}

void ChallengeWindow::on_enable() {
    if (set_up_) refresh();
}

void ChallengeWindow::refresh() {
    services_.log.line("答題-檢查目前進度");
    badge->set_active(false);
    show_count();
}

// Sets the badge both ways, so it is right after any change. Before set_up it does nothing, yet
// add_progress has already saved the count.
void ChallengeWindow::show_count() {
    if (!set_up_) return;
    const int a = services_.save.challenge();
    row->set_data("累積答對  <color=#A2FF88>" + std::to_string(std::min(kTarget, a)) +
                      "</color> / 40  題 <size=15>(需完成關卡)</size>",
                  static_cast<float>(a) / static_cast<float>(kTarget), false, a >= kTarget, 2);
    badge->set_active(a >= kTarget);
}

void ChallengeWindow::add_progress(int add) {
    services_.save.add_challenge(add);
    show_count();
}

void ChallengeWindow::collect() {
    Save& save = services_.save;
    if (save.challenge() >= kTarget) {
        // The count is emptied before the chest opens, so the same answers cannot pay twice.
        save.empty_challenge();
        open_chest(ChestKind::kSilver);
    }
    if (set_up_) refresh();
}

}  // namespace jq
