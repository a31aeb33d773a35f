/*
 * Hands out the free chests from stored counts and keeps the two buttons, the gold row and the
 * badge matched to them. A granted reward pays out first, then is reported and added to the gold
 * track, where ten of them make the gold chest ready. Redrawing goes through show_chests, which
 * does nothing until set_up has passed.
 */
#include "game/missions/FreeChestWindow.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/required.h"
#include "engine/core/widgets.h"
#include "game/missions/ChallengeWindow.h"
#include "game/missions/MissionRow.h"
#include "game/save/ProgressReports.h"
#include "game/save/Save.h"

namespace jq {

namespace {

constexpr eng::Color kUsableLabel = eng::kWhite;
constexpr eng::Color kSpentLabel = eng::Color::rgb(0xD6D6D6);

// Changes nothing when the button has no child named Label or that child has no Text.
void colour_label(eng::Button& button, bool usable) {
    if (eng::Node* label = button.node().find("Label")) {
        if (auto* t = label->get<eng::Text>()) t->set_color(usable ? kUsableLabel : kSpentLabel);
    }
}

}  // namespace

void FreeChestWindow::set_up() {
    constexpr const char* kSelf = "Advertise_Page";
    eng::required(row, kSelf, "the gold chest row");
    eng::required(badge, kSelf, "the lobby badge");
    eng::required(copper_button, kSelf, "the free bronze chest");
    eng::required(silver_button, kSelf, "the free silver chest");
    eng::required(challenge, kSelf, "the challenge page");
    eng::required(reports, kSelf, "the progress reports");
    // An empty std::function would throw only when called, in the middle of a payout, so both are
    // tested up front.
    if (!open_chest || !refresh_wallet)
        throw std::logic_error("Advertise_Page: the chest window is not wired");
    set_up_ = true;
    refresh();
}

void FreeChestWindow::on_enable() {
    if (set_up_) refresh();
}

void FreeChestWindow::refresh() {
    services_.log.line("廣告-檢查目前進度");
    badge->set_active(false);
    show_chests();
}

void FreeChestWindow::show_chests() {
    // Before set_up the widgets may still be null, yet restore_chests and add_progress can already
    // change the stored counts.
    if (!set_up_) return;
    const Save& save = services_.save;
    const int c = save.free_copper();
    const int s = save.free_silver();
    const int g = save.free_gold();
    copper_button->set_interactable(c > 0);
    colour_label(*copper_button, c > 0);
    if (eng::Node* label = silver_button->node().find("Label")) {
        if (auto* t = label->get<eng::Text>())
            t->set_text("觀看廣告<size=12>(" + std::to_string(s) + ")</size>");
    }
    silver_button->set_interactable(s > 0);
    colour_label(*silver_button, s > 0);
    // The text stops at the target although the count may pass it: 7 shows 7 with the bar at 0.7
    // and the button off, 12 shows 10 with the button on. The collected flag stays false because
    // the track can be filled again after a payout.
    row->set_data(
        "觀看  <color=#A2FF88>" + std::to_string(std::min(kGoldTarget, g)) + "</color> / 10  次獎勵廣告",
        static_cast<float>(g) / static_cast<float>(kGoldTarget), false, g >= kGoldTarget, 1);
    badge->set_active(s > 0 || c > 0 || g >= kGoldTarget);
}

void FreeChestWindow::restore_chests() {
    services_.save.restore_free_chests();
    show_chests();
}

void FreeChestWindow::add_progress(int add) {
    services_.save.add_free_gold(add);
    show_chests();
}

void FreeChestWindow::collect(int which) {
    Save& save = services_.save;
    // Each count is lowered before its chest pays, so a stop in between never pays twice.
    if (which == kCopper) {
        if (save.free_copper() > 0) {
            save.take_free_copper();
            open_chest(ChestKind::kBronze);
        }
    } else if (which == kSilver) {
        if (save.free_silver() > 0) {
            save.take_free_silver();
            open_chest(ChestKind::kSilver);
        }
    } else if (which == kGoldTrack) {
        if (save.free_gold() >= kGoldTarget) {
            save.empty_free_gold();
            open_chest(ChestKind::kGold);
        }
    }
    if (set_up_) refresh();
}

void FreeChestWindow::grant_free_reward(FreeReward which) {
    switch (which) {
        case FreeReward::kChallengeChest:
            challenge->collect();
            break;
        case FreeReward::kSilverChest:
            collect(kSilver);
            break;
        case FreeReward::kCrystalGift:
            open_chest(ChestKind::kCrystalGift);
            break;
    }
    reports->report(DailyMission::kFreeRewardTaken, 1);
    reports->report(Achievement::kFreeRewardsTaken, 1);
    // Counted after the payout. Reaching ten only enables the row and lights the badge; the gold
    // chest itself waits for collect(kGoldTrack).
    add_progress(1);
    // Comes last so that the wallet shows what the chest and the reports left stored.
    refresh_wallet();
}

}  // namespace jq
