#pragma once
// Holder of the battle's particle effects and of the enemies' effect sets.
// The battle is being built in its own change; this is the controller's shell so the
// lobby scene can be wired now.
#include "engine/core/node.h"

namespace jq {

class _00_GameControl;

class _07_EffectsControl : public eng::Behaviour {
public:
    _00_GameControl* Game = nullptr;
};

}  // namespace jq
