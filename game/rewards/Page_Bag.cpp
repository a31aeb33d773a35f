#include "game/rewards/Page_Bag.h"

#include <string>

#include "engine/core/engine.h"
#include "engine/core/settings_store.h"
#include "engine/core/widgets.h"
#include "game/battle/BattleHost.h"

namespace jq {

void Page_Bag::Redraw() {
    if (!List) return;
    auto& store = engine().store();
    for (size_t i = 0; i < List->child_count(); ++i) {
        eng::Node* slot = List->child(i);
        const int count = store.get_int("Item_" + std::to_string(i));
        slot->set_active(i <= 1 || count > 0);
        if (eng::Node* c = slot->find("Count")) {
            if (auto* t = c->get<eng::Text>()) t->set_text(BattleHost::N0(count));
        }
    }
    List->set_position({0.0f, -200.0f});
}

}  // namespace jq
