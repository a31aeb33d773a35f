#pragma once
// The adventure page: the stage map. Its stage entries come with the stage map; what
// the battle needs of it now is the refresh after a battle.
#include "engine/core/node.h"

namespace jq {

class Page_Battle : public eng::Behaviour {
public:
    // Refreshes the stage list after a battle (stars, the newest stage).
    void Complete();
};

}  // namespace jq
