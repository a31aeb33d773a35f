#pragma once
// The bag: gold and crystals always, and every food item the player has, with counts.
#include "engine/core/node.h"
#include "game/save/Services.h"

namespace jq {

class BagPage : public eng::Behaviour {
public:
    // The list: one slot per ItemIndex, each with a "Count" text child.
    BagPage(const Services& services, eng::Node& list) : list(list), services_(services) {}

    eng::Node& list;
    void redraw();

protected:
    void on_enable() override { redraw(); }

private:
    Services services_;
};

}  // namespace jq
