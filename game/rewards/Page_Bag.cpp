/*
 * Redraws the bag from the save each time the page is enabled. A slot's position in the list is
 * also its item number, so the children must stay in item order.
 */
#include "game/rewards/Page_Bag.h"

#include <string>

#include "engine/core/engine.h"
#include "engine/core/widgets.h"
#include "game/core/_00_GameControl.h"
#include "game/save/Save.h"

namespace jq {

void Page_Bag::Redraw() {
    if (!List) return;
    const Save save(engine());
    for (size_t i = 0; i < List->child_count(); ++i) {
        eng::Node* slot = List->child(i);
        const int count = save.item(static_cast<int>(i));
        // Slots 0 and 1, the currencies, stay visible even at zero.
        slot->set_active(i <= 1 || count > 0);
        if (eng::Node* c = slot->find("Count")) {
            if (auto* t = c->get<eng::Text>()) t->set_text(_00_GameControl::N0(count));
        }
    }
    List->set_position({0.0f, -200.0f});
}

}  // namespace jq
