#include "game/rewards/BagPage.h"

#include <string>

#include "engine/core/engine.h"
#include "engine/core/widgets.h"
#include "game/battle/BattleHost.h"
#include "game/save/Save.h"

namespace jq {

void BagPage::redraw() {
    const Save& save = services_.save;
    for (size_t i = 0; i < list.child_count(); ++i) {
        eng::Node* slot = list.child(i);
        const int count = save.item(static_cast<int>(i));
        slot->set_active(i <= 1 || count > 0);
        if (eng::Node* c = slot->find("Count")) {
            if (auto* t = c->get<eng::Text>()) t->set_text(BattleHost::with_thousands(count));
        }
    }
    list.set_position({0.0f, -200.0f});
}

}  // namespace jq
