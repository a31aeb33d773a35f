/*
 * Sells one unit of a chosen item for gold or crystals and keeps the page in step with the save.
 * Each redraw records the counts it shows, and the per-frame update compares them with the save to
 * decide whether another redraw is due. Buying checks the balance, moves both counts through the
 * game host and then redraws. The widgets must be set before waking, since redrawing uses them
 * unchecked.
 */
#include "game/rewards/ShopPage.h"

#include <string>

#include "engine/core/engine.h"
#include "engine/core/required.h"
#include "engine/core/widgets.h"
#include "game/battle/BattleHost.h"
#include "game/presentation/SoundPlayer.h"
#include "game/presentation/ToastPool.h"
#include "game/quiz/TextTables.h"
#include "game/save/ProgressReports.h"
#include "game/save/Save.h"

namespace jq {

void ShopPage::check_parts() const {
    for (auto* t : owned_texts) eng::required(t, "Page_Shop", "an owned count");
    for (auto* b : buy_buttons) eng::required(b, "Page_Shop", "a buy button");
    eng::required(toasts, "Page_Shop", "the toast pool");
}

int ShopPage::currency(int entry) const {
    return entry == kCrystalEntry ? to_int(Item::kCrystal) : to_int(Item::kGold);
}

std::array<int32_t, 2 + ShopPage::kEntries> ShopPage::counts() const {
    const Save save = game_.save;
    // Gold and crystals come first because the buy buttons depend on them; entry e follows at 2 +
    // e, so entry 5 (item 10) sits at index 7.
    std::array<int32_t, 2 + kEntries> out{save.gold(), save.crystals()};
    for (int e = 0; e < kEntries; ++e) out[static_cast<size_t>(2 + e)] = save.item(e + kFirstItem);
    return out;
}

void ShopPage::update() {
    if (counts() != shown_counts_) redraw();
}

void ShopPage::redraw() {
    shown_counts_ = counts();
    const Save save = game_.save;
    for (int e = 0; e < kEntries; ++e) {
        const size_t i = static_cast<size_t>(e);
        owned_texts[i]->set_text("(擁有：" + BattleHost::with_thousands(save.item(e + kFirstItem)) + ")");
        buy_buttons[i]->set_interactable(save.item(currency(e)) >= price(e));
    }
    game_.refresh_wallet();
}

void ShopPage::buy(int x) {
    // Must come before price(), which uses the entry as an index into the gold prices.
    if (x < 0 || x >= kEntries) return;
    game_.sound.play_sound_effect("Buy");
    const Save save = game_.save;
    const int cost = price(x);
    if (save.item(currency(x)) >= cost) {
        // Paid and credited together, in this frame: the store commits them as one.
        game_.add_item(currency(x), -cost);
        game_.add_item(x + kFirstItem, 1);
        const size_t item = static_cast<size_t>(x) + kFirstItem;
        const std::string& name = game_.texts.item_name[item][static_cast<size_t>(save.text_column())];
        toasts->show("獲得 <color=#F9FF75>" + name + "</color> 1個");
        game_.reports().report(DailyMission::kShopPurchase, 1);
        game_.reports().report(Achievement::kGoldSpent, cost);
    }
    redraw();
}

}  // namespace jq
