#pragma once
// Floating numbers and status texts over the combatants, from recycled pools.
// The battle is being built in its own change; this is the controller's shell so the
// lobby scene can be wired now.
#include "engine/core/node.h"

namespace jq {

class _00_GameControl;

class _06_DamageTextControl : public eng::Behaviour {
public:
    _00_GameControl* Game = nullptr;
};

}  // namespace jq
