#pragma once
// Owns the battle background (the map object, its child 0).
// The battle is being built in its own change; this is the controller's shell so the
// lobby scene can be wired now.
#include "engine/core/node.h"

namespace jq {

class _00_GameControl;

class _04_MapControl : public eng::Behaviour {
public:
    _00_GameControl* Game = nullptr;
};

}  // namespace jq
