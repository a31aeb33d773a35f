#pragma once
// Runs one battle from the stage choice to the return to the main screen.
// The battle is being built in its own change; this is the controller's shell so the
// lobby scene can be wired now.
#include "engine/core/node.h"

namespace jq {

class _00_GameControl;

class _05_BattleControl : public eng::Behaviour {
public:
    _00_GameControl* Game = nullptr;

protected:
    // Starts the lobby music (half a second after the scene starts).
    void start() override;
};

}  // namespace jq
