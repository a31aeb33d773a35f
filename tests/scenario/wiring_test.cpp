// A wiring mistake in the main scene stops its start with a message that names what is
// missing, instead of leaving a control that silently does nothing.
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>

#include "engine/core/node.h"
#include "game/battle/Battle_Options.h"
#include "game/battle/Player.h"
#include "game/battle/_04_MapControl.h"
#include "game/battle/_05_BattleControl.h"
#include "game/scenes/LobbyScene.h"
#include "game/scenes/Scenes.h"
#include "game/scenes/_00_GameControl.h"
#include "game/scenes/_01_PageControl.h"
#include "tests/support/harness.h"

namespace {

using Drop = std::function<void(jq::_00_GameControl&)>;

// Builds the main scene, takes one hand-over away, and starts it; the start's error.
std::string start_without(const Drop& drop) {
    test::EngineFixture f;
    f.engine().register_scene("Wired", [&drop](eng::Engine& e, eng::Node& root) {
        jq::build_lobby_scene(e, root, jq::GameOptions{});
        if (drop) drop(*root.find("GameControl")->get<jq::_00_GameControl>());
    });
    try {
        f.engine().load_scene("Wired");
        f.frames(1);
    } catch (const std::logic_error& e) {
        return e.what();
    }
    return "";
}

TEST(Wiring, AMissingHandOverStopsTheStartAndNamesIt) {
    struct Case {
        const char* what;
        Drop drop;
        const char* error;
    };
    const Case cases[] = {
        {"the tutorial", [](jq::_00_GameControl& g) { g.Teaching = nullptr; },
         "GameControl: missing the tutorial"},
        {"the stage map page", [](jq::_00_GameControl& g) { g.page_Battle = nullptr; },
         "GameControl: missing the stage map page"},
        {"the view shake", [](jq::_00_GameControl& g) { g.Battle->Shake = nullptr; },
         "BattleControl: missing the view shake (UIShake)"},
        {"the quiz panel", [](jq::_00_GameControl& g) { g.Battle->Topic = nullptr; },
         "BattleControl: missing the quiz panel"},
        {"the map object", [](jq::_00_GameControl& g) { g.Map->m_Map = nullptr; },
         "MapControl: missing the map object"},
        {"the tab bar", [](jq::_00_GameControl& g) { g.Page->HomeBtn = nullptr; },
         "PageControl: missing the tab bar"},
        {"the command menu's waiting line",
         [](jq::_00_GameControl& g) { g.Battle->BattleOptions->Conduct_Group = nullptr; },
         "Command: missing the waiting line"},
        {"the hero actions", [](jq::_00_GameControl& g) { g.Battle->m_Player->PlayerSkill = nullptr; },
         "Party: missing the hero actions (PlayerSkill)"},
    };
    for (const Case& c : cases) EXPECT_EQ(start_without(c.drop), c.error) << c.what;
    EXPECT_EQ(start_without(nullptr), "") << "the scene as built starts";
}

}  // namespace
