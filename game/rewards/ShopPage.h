#pragma once
// The shop page: six Korean foods, one at a time, five for gold and the battle mana
// drink for crystals. Each entry shows how many the player owns; its buy button is
// usable only while the player can pay.
//
// A purchase is paid and credited in one step, in one frame, so the store writes both
// in the same transaction: a kill leaves the save before or after it, never between.
#include <array>
#include <cstdint>

#include "engine/core/node.h"

namespace eng {
class Button;
class Text;
}  // namespace eng

namespace jq {

class BattleHost;
class ToastPool;

class ShopPage : public eng::Behaviour {
public:
    static constexpr int kEntries = 6;
    // Entry e sells item e + 5.
    static constexpr int kFirstItem = 5;
    // The gold prices of entries 0..4; entry 5 costs crystals.
    static constexpr std::array<int, 5> kGoldPrices = {2500, 2000, 4500, 7000, 9999};
    static constexpr int kCrystalPrice = 50;
    static constexpr int kCrystalEntry = 5;

    explicit ShopPage(BattleHost& game) : game_(game) {}

    // Widgets handed over by the scene (checked when the object wakes).
    std::array<eng::Text*, kEntries> owned_texts{};
    std::array<eng::Button*, kEntries> buy_buttons{};
    ToastPool* toasts = nullptr;

    // The price of an entry, in gold (entries 0..4) or crystals (entry 5).
    static int price(int entry) {
        return entry == kCrystalEntry ? kCrystalPrice : kGoldPrices[static_cast<size_t>(entry)];
    }
    // Redraws the owned counts and which buy buttons can be used.
    void redraw();
    // The buy button of entry x (0..5): pays and adds one when the currency is there;
    // in every case the page is redrawn.
    void buy(int x);

    void check_parts() const;

protected:
    void awake() override { check_parts(); }
    void on_enable() override { redraw(); }
    // While the page is shown, a wallet or bag changed elsewhere (a chest, a reward
    // window) redraws it, so a buy button is usable exactly when the price is there.
    void update() override;

private:
    int currency(int entry) const;
    // The gold, the crystals and the owned counts the page last showed.
    std::array<int32_t, 2 + kEntries> shown_counts_{};
    std::array<int32_t, 2 + kEntries> counts() const;
    BattleHost& game_;
};

}  // namespace jq
