// A wiring mistake in the main scene stops its start with a message that names what is
// missing, instead of leaving a control that silently does nothing.
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>

#include "engine/core/node.h"
#include "game/battle/BattleBackdrop.h"
#include "game/battle/BattleController.h"
#include "game/battle/CommandMenu.h"
#include "game/battle/Party.h"
#include "game/scenes/GameController.h"
#include "game/scenes/LobbyScene.h"
#include "game/scenes/PageNavigator.h"
#include "game/scenes/Scenes.h"
#include "tests/support/harness.h"

namespace {

using Drop = std::function<void(jq::GameController&)>;

// Builds the main scene, takes one hand-over away, and starts it; the start's error.
std::string start_without(const Drop& drop) {
    test::EngineFixture f;
    f.engine().register_scene("Wired", [&drop](eng::Engine& e, eng::Node& root) {
        jq::build_lobby_scene(e, root, jq::GameOptions{});
        if (drop) drop(*root.find("GameControl")->get<jq::GameController>());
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
        {"the tutorial", [](jq::GameController& g) { g.tutorial = nullptr; },
         "GameControl: missing the tutorial"},
        {"the stage map page", [](jq::GameController& g) { g.page_battle = nullptr; },
         "GameControl: missing the stage map page"},
        {"the view shake", [](jq::GameController& g) { g.battle->shake_effect = nullptr; },
         "BattleControl: missing the view shake (ScreenShake)"},
        {"the quiz panel", [](jq::GameController& g) { g.battle->topic = nullptr; },
         "BattleControl: missing the quiz panel"},
        {"the map object", [](jq::GameController& g) { g.map->m_map = nullptr; },
         "MapControl: missing the map object"},
        {"the tab bar", [](jq::GameController& g) { g.page->home_btn = nullptr; },
         "PageControl: missing the tab bar"},
        {"the command menu's waiting line",
         [](jq::GameController& g) { g.battle->battle_options->conduct_group = nullptr; },
         "Command: missing the waiting line"},
        {"the hero actions", [](jq::GameController& g) { g.battle->m_player->hero_skills = nullptr; },
         "Party: missing the hero actions (HeroSkills)"},
    };
    for (const Case& c : cases) EXPECT_EQ(start_without(c.drop), c.error) << c.what;
    EXPECT_EQ(start_without(nullptr), "") << "the scene as built starts";
}

}  // namespace
