#pragma once
// The bag: gold and crystals always, and every food item the player has, with counts.
#include "engine/core/math.h"
#include "engine/core/node.h"
#include "game/save/Services.h"

namespace jq {

class BagPage : public eng::Behaviour {
public:
    // The slots shown fill a grid in item order, five a row from the top left, so a
    // missing item leaves no hole; the grid starts below the page's title.
    static constexpr int kColumns = 5;
    static constexpr eng::Vec2 kCell{270, 170};
    static constexpr eng::Vec2 kFirstCell{-540, 140};
    // The centre of the k-th slot shown, in the list's units.
    static eng::Vec2 cell(int k);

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
