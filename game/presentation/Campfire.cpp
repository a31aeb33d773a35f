#include "game/presentation/Campfire.h"

#include "engine/core/engine.h"
#include "game/core/StoredKeys.h"

namespace jq {

void Campfire::on_enable() { Seat(); }
void Campfire::start() { Seat(); }

void Campfire::Seat() {
    const eng::SettingsStore& store = engine().store();
    // "Leader" outside 0..5 or naming a locked hero reads as 0 (keys::Leader);
    // "UnlockChar_" + n counts when above 0 (keys::HeroUnlocked).
    const int leader = keys::Leader(store);
    size_t seat = 0;
    auto place = [&](int hero) {
        eng::Node* figure = node().child(static_cast<size_t>(hero));
        if (!figure) return;
        const bool shown = keys::HeroUnlocked(store, hero);
        figure->set_active(shown);
        if (shown) figure->set_position(kSeats[seat++]);
    };
    place(leader);
    for (int hero = 0; hero < keys::kHeroCount; ++hero) {
        if (hero != leader) place(hero);
    }
}

}  // namespace jq
