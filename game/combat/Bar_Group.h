#pragma once
// The life and mana bars and the life read-out of one combatant's status panel.
#include "engine/core/node.h"
#include "engine/core/widgets.h"

namespace jq {

class Bar_Group : public eng::Behaviour {
public:
    Bar_Group(eng::Image& life, eng::Image& mana, eng::Text& life_text)
        : HP_Bar(&life), MP_Bar(&mana), HP_Text(&life_text) {}

    eng::Image* const HP_Bar;  // first child of child 0
    eng::Image* const MP_Bar;  // first child of child 1
    eng::Text* const HP_Text;  // child 2
};

}  // namespace jq
