#pragma once
// The chest-opening window. Until the chests are added it logs the chest it was asked
// to open (kinds 1 gold, 2 silver, 3 bronze, 4 the 25-crystal reward).
#include "engine/core/node.h"

namespace jq {

class GetTreasure : public eng::Behaviour {
public:
    void isGet(int kind);
};

}  // namespace jq
