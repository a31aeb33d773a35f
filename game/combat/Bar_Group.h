#pragma once
// The life and mana bars and the life read-out of one combatant's status panel.
#include "engine/core/node.h"
#include "engine/core/widgets.h"

namespace jq {

class Bar_Group : public eng::Behaviour {
public:
    eng::Image* HP_Bar = nullptr;  // first child of child 0
    eng::Image* MP_Bar = nullptr;  // first child of child 1
    eng::Text* HP_Text = nullptr;  // child 2

protected:
    void awake() override;
};

}  // namespace jq
