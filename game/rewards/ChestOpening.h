#pragma once
// The chest-opening window. Until the chests are added it logs the number of the chest
// it was asked to open.
#include "engine/core/node.h"
#include "game/save/GameIds.h"
#include "game/save/Services.h"

namespace jq {

class ChestOpening : public eng::Behaviour {
public:
    explicit ChestOpening(const Services& services) : services_(services) {}

    void open_chest(ChestKind kind);

private:
    Services services_;
};

}  // namespace jq
