#pragma once
// Owns the battle background: the map object (its child 0, handed over by the scene and
// checked at wake-up), drawn from "Image/Map/Map_" + region.
#include "engine/core/node.h"

namespace jq {

class BattleBackdrop : public eng::Behaviour {
public:
    eng::Node* map_node = nullptr;

    // Region of a stage: 0 below stage 4 and above 16, else 1,1,1,2,2,3,3,3,4,4,5,5,6.
    static int map_of(int stage);
    void show_map_for(int x);

protected:
    void awake() override;
};

}  // namespace jq
