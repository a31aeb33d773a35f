#include "game/combat/Buff_Group.h"

#include <algorithm>
#include <string>

#include "engine/core/widgets.h"

namespace jq {

void Buff_Group::find_icons() {
    for (int i = 0; i < kCount; ++i) BuffState[static_cast<size_t>(i)] = node().child(static_cast<size_t>(i));
}

void Buff_Group::set(Counter c, int v) {
    v = std::max(v, 0);
    value_[c] = v;
    eng::Node* icon = BuffState[c];
    if (!icon) return;
    if (v > 0) {
        if (eng::Node* label = icon->child(0)) {
            if (auto* t = label->get<eng::Text>()) t->set_text(std::to_string(v));
        }
    }
    icon->set_active(v > 0);
}

void Buff_Group::isReset() {
    find_icons();
    for (Counter c : {kNineTails, kSpdUp, kDefUp, kAtkUp, kPosion, kInjured, kSilence}) set(c, 0);
}

}  // namespace jq
