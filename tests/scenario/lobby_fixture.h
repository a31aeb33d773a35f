#pragma once
// The main scene started over a store prepared by the test, on a fixed device date.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/widgets.h"
#include "game/quiz/Tutorial.h"
#include "game/scenes/GameController.h"
#include "tests/support/harness.h"

namespace lobby {

inline constexpr eng::Date kToday{2024, 5, 20};

using Preset = std::vector<std::pair<std::string, int32_t>>;

// Stored values of a player who finished the tutorial, dated today (no new day).
inline Preset veteran() {
    return {{"Teaching", 999}, {"year", kToday.year}, {"month", kToday.month}, {"day", kToday.day}};
}

struct Lobby {
    test::GameHarness h;  // the first scene, before the test loads its own

    explicit Lobby(const Preset& preset = {}, eng::Date today = kToday) {
        for (const auto& [k, v] : preset) h.store().set_int(k, v);
        h.engine().set_date_override(today);
        h.engine().load_scene("Lobby");
        h.frames(2);
    }
    jq::GameController& game() { return *h.find("GameControl")->get<jq::GameController>(); }
    int32_t get(const std::string& key) { return h.store().get_int(key); }
    int log_count(const std::string& line) { return h.log_count(line); }
    bool shown(const std::string& path) { return h.shown(path); }
    // A hero sitting at the campfire (locked heroes shrink to nothing there).
    bool seated(const std::string& hero) {
        eng::Node* n = h.find("GameControl/BattleControl/Party/" + hero);
        return n && n->active_in_hierarchy() && n->scale().x != 0.0f;
    }
};

// Reads the tutorial's dialogue on show to its end: each line typed out, then a touch.
// The stored step moves on to the next one, as a player's reading moves it.
inline void read_tutorial_dialogue(test::GameHarness& h) {
    eng::Node* n = h.find("Teaching");
    jq::Tutorial* t = n ? n->get<jq::Tutorial>() : nullptr;
    ASSERT_NE(t, nullptr);
    while (t->step_shown() >= 0) {
        ASSERT_TRUE(h.wait_for([&] { return t->line_complete(); }, 5.0));
        ASSERT_EQ(h.press("Teaching/Dialogue/Continue"), "");
        h.frames(1);
    }
}

}  // namespace lobby
