#pragma once
// The life and mana bars and the life read-out of one combatant's status panel.
#include "engine/core/node.h"
#include "engine/core/widgets.h"

namespace jq {

class StatusBars : public eng::Behaviour {
public:
    StatusBars(eng::Image& life, eng::Image& mana, eng::Text& life_text)
        : hp_bar(&life), mp_bar(&mana), hp_text(&life_text) {}

    eng::Image* const hp_bar;  // first child of child 0
    eng::Image* const mp_bar;  // first child of child 1
    eng::Text* const hp_text;  // child 2
};

}  // namespace jq
