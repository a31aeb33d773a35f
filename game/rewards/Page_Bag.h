#pragma once
// The bag: gold and crystals always, and every food item the player has, with counts.
#include "engine/core/node.h"

namespace jq {

class Page_Bag : public eng::Behaviour {
public:
    // The list: one slot per ItemIndex, each with a "Count" text child.
    eng::Node* List = nullptr;
    void Redraw();

protected:
    void on_enable() override { Redraw(); }
};

}  // namespace jq
