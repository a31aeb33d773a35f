/*
 * Fills the bag from the save whenever the page is enabled or redrawn, hiding empty slots and
 * packing the others into a grid.
 */
#include "game/rewards/BagPage.h"

#include <string>

#include "engine/core/engine.h"
#include "engine/core/widgets.h"
#include "game/battle/BattleHost.h"
#include "game/save/Save.h"

namespace jq {

// For k = 7 the column is 2 and the row 1: x = -540 + 2 * 270 = 0, y = 140 - 170 = -30.
eng::Vec2 BagPage::cell(int k) {
    return {kFirstCell.x + kCell.x * static_cast<float>(k % kColumns),
            kFirstCell.y - kCell.y * static_cast<float>(k / kColumns)};
}

void BagPage::redraw() {
    const Save& save = services_.save;
    int shown = 0;
    for (size_t i = 0; i < list.child_count(); ++i) {
        eng::Node* slot = list.child(i);
        const int count = save.item(static_cast<int>(i));
        // Slots 0 and 1 stay visible even at a count of zero.
        const bool on = i <= 1 || count > 0;
        slot->set_active(on);
        if (on) slot->set_position(cell(shown++));
        if (eng::Node* c = slot->find("Count")) {
            if (auto* t = c->get<eng::Text>()) t->set_text(BattleHost::with_thousands(count));
        }
    }
}

}  // namespace jq
