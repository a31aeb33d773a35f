// A wiring mistake in the main scene stops its start with a message that names what is
// missing, instead of leaving a control that silently does nothing.
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>

#include "engine/core/node.h"
#include "game/battle/BattleBackdrop.h"
#include "game/battle/BattleController.h"
#include "game/battle/BattleResult.h"
#include "game/battle/CommandMenu.h"
#include "game/battle/Party.h"
#include "game/battle/QuizPanel.h"
#include "game/progression/HangulChart.h"
#include "game/progression/HeroRosterPage.h"
#include "game/rewards/DetailPopup.h"
#include "game/scenes/GameController.h"
#include "game/scenes/LobbyScene.h"
#include "game/scenes/PageNavigator.h"
#include "game/scenes/Scenes.h"
#include "game/scenes/TitleFlow.h"
#include "game/scenes/TitleScene.h"
#include "tests/support/harness.h"

namespace {

using Drop = std::function<void(jq::GameController&)>;
using TitleDrop = std::function<void(jq::TitleFlow&)>;

// Starts a scene made by `build` (which builds it and takes one hand-over away); the
// start's error, or "" when it starts.
std::string start_built(const std::function<void(eng::Engine&, eng::Node&)>& build) {
    // The engine, store and platform live only for this call, so no case sees anything left by
    // another. The scene name is registered afresh in its own engine, which is why "Wired" can be
    // used again for every case.
    test::EngineFixture f;
    f.engine().register_scene("Wired", build);
    try {
        f.engine().load_scene("Wired");
        // The first frame is stepped inside the try as well, so a complaint raised while loading
        // and one raised on the first step both come back as text. A different kind of exception
        // is not caught here and fails the test by escaping.
        f.frames(1);
    } catch (const std::logic_error& e) {
        return e.what();
    }
    return "";
}

// Builds the complete lobby and then lets `drop` clear a pointer while still inside the build
// callback, so the scene is already incomplete when the builder returns to the engine. The lambda
// holds `drop` by reference, which is fine because start_built() loads the scene and destroys its
// engine before it returns.
std::string start_without(const Drop& drop) {
    return start_built([&drop](eng::Engine& e, eng::Node& root) {
        jq::build_lobby_scene(e, root, jq::GameOptions{});
        // A null `drop` means the scene stays as built. Without the test, calling an empty
        // std::function would throw std::bad_function_call, which is not a std::logic_error and
        // would pass straight through the catch in start_built().
        if (drop) drop(*root.find("GameControl")->get<jq::GameController>());
    });
}

// The title's counterpart of start_without(). Its TitleFlow sits on the "Canvas" node, and the
// errors expected below begin with that name.
std::string start_title_without(const TitleDrop& drop) {
    return start_built([&drop](eng::Engine& e, eng::Node& root) {
        jq::build_title_scene(e, root);
        if (drop) drop(*root.find("Canvas")->get<jq::TitleFlow>());
    });
}

// Compares the whole message, not a part of it. The text before the colon tells which object lacks
// the pointer: clearing `battle->screen_shake` must give "BattleControl: ...", although the drop
// starts from the GameController.
TEST(Wiring, AMissingHandOverStopsTheStartAndNamesIt) {
    struct Case {
        const char* what;
        Drop drop;
        const char* error;
    };
    // A drop may reach its target through several other hand-overs, so it relies on the builder
    // having set those. Depth changes the expected owner: clearing `hero_roster->detail_popup` is
    // reported by Page_Character, while clearing `picture_image` inside that same popup is
    // reported by ItemDec.
    const Case cases[] = {
        {"the tutorial", [](jq::GameController& g) { g.tutorial = nullptr; },
         "GameControl: missing the tutorial"},
        {"the stage map page", [](jq::GameController& g) { g.stage_map = nullptr; },
         "GameControl: missing the stage map page"},
        {"the view shake", [](jq::GameController& g) { g.battle->screen_shake = nullptr; },
         "BattleControl: missing the view shake (ScreenShake)"},
        {"the quiz panel", [](jq::GameController& g) { g.battle->quiz_panel = nullptr; },
         "BattleControl: missing the quiz panel"},
        {"the map object", [](jq::GameController& g) { g.backdrop->map_node = nullptr; },
         "MapControl: missing the map object"},
        {"the tab bar", [](jq::GameController& g) { g.navigator->home_button = nullptr; },
         "PageControl: missing the tab bar"},
        {"the command menu's waiting line",
         [](jq::GameController& g) { g.battle->command_menu->waiting_panel = nullptr; },
         "Command: missing the waiting line"},
        {"the hero actions", [](jq::GameController& g) { g.battle->hero_party->hero_skills = nullptr; },
         "Party: missing the hero actions (HeroSkills)"},
        // Panels hidden at start are checked at launch too, not when first shown.
        {"the quiz panel's question",
         [](jq::GameController& g) { g.battle->quiz_panel->question_text = nullptr; },
         "Quiz: missing the question text"},
        {"the result panel's stars",
         [](jq::GameController& g) { g.battle->result_panel->star_row = nullptr; },
         "Victory: missing the row of stars"},
        {"the description popup's picture",
         [](jq::GameController& g) { g.hero_roster->detail_popup->picture_image = nullptr; },
         "ItemDec: missing the picture"},
        {"the hero page's popup", [](jq::GameController& g) { g.hero_roster->detail_popup = nullptr; },
         "Page_Character: missing the description popup"},
        {"the syllable sheet's text",
         [](jq::GameController& g) { g.hangul_chart->syllable_sheet->syllable_text = nullptr; },
         "SyllableSheet: missing the syllable text"},
    };
    for (const Case& c : cases) EXPECT_EQ(start_without(c.drop), c.error) << c.what;
    // The control for the table: the untouched scene must start without an error, so the messages
    // above come from the pointer taken away and not from the scene itself.
    EXPECT_EQ(start_without(nullptr), "") << "the scene as built starts";
}

TEST(Wiring, TheTitleNamesAMissingPart) {
    struct Case {
        const char* what;
        TitleDrop drop;
        const char* error;
    };
    // Both parts belong to the same TitleFlow, so the two messages share a prefix and differ in
    // the part they name.
    const Case cases[] = {
        {"the music", [](jq::TitleFlow& t) { t.title_music = nullptr; }, "Canvas: missing the title music"},
        {"the loading bar's fill", [](jq::TitleFlow& t) { t.loading_fill = nullptr; },
         "Canvas: missing the loading bar's fill"},
    };
    for (const Case& c : cases) EXPECT_EQ(start_title_without(c.drop), c.error) << c.what;
    EXPECT_EQ(start_title_without(nullptr), "") << "the title as built starts";
}

}  // namespace
