#pragma once
// The main scene started over a store prepared by the test, on a fixed device date.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/widgets.h"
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

}  // namespace lobby
