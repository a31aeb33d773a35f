/*
 * Stores each counter floored at 0 and shows its icon only while it is positive.
 */
#include "game/combat/StatusCounters.h"

#include <algorithm>
#include <string>

#include "engine/core/widgets.h"

namespace jq {

void StatusCounters::set(Counter c, int v) {
    v = std::max(v, 0);
    value_[c] = v;
    // At 0 the number keeps its previous text.
    if (v > 0) numbers_[c]->set_text(std::to_string(v));
    icons[c]->set_active(v > 0);
}

void StatusCounters::clear() {
    for (Counter c : {kNineTails, kSpeedUp, kDefenceUp, kAttackUp, kPoison, kInjured, kSilence}) set(c, 0);
}

}  // namespace jq
