/*
 * Stores each status counter and mirrors it on screen; every change, resets included, goes through
 * set(), so value and icon stay in step.
 */
#include "game/combat/Buff_Group.h"

#include <algorithm>
#include <string>

#include "engine/core/widgets.h"

namespace jq {

void Buff_Group::set(Counter c, int v) {
    v = std::max(v, 0);
    value_[c] = v;
    if (v > 0) numbers_[c]->set_text(std::to_string(v));
    BuffState[c]->set_active(v > 0);
}

void Buff_Group::isReset() {
    for (Counter c : {kNineTails, kSpdUp, kDefUp, kAtkUp, kPosion, kInjured, kSilence}) set(c, 0);
}

}  // namespace jq
