#pragma once
// The autoplay bot: plays battles the way a player would, through the controls a
// person presses (the stage map, the command menu, the quiz buttons, the way home),
// one frame at a time, and checks the game's invariants after every battle.
//
// Policy ("balanced", the default; "attack" never uses items or skills):
// - stage: the newest open stage ("Complete", at most 15); when its battle button is
//   refused (a boss requirement), or after two losses in a row there, the open
//   stage with the fewest stars for the next three battles (grinding);
// - hero turn: a cleansing food against silence, injury or heavy poison, and under
//   35 % life the best healing food, each while in stock;
//   else a team skill when one is usable; else the most expensive usable skill of the
//   active hero; else the normal attack;
// - quiz: each question right with probability `accuracy` (the right button is read
//   from the quiz record), else a wrong one, then the next button;
// - the result or defeat panel: the way home.
#include <array>
#include <cstdint>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/random.h"

namespace eng {
class Engine;
class Node;
}  // namespace eng

namespace jq {

class _05_BattleControl;
class _00_GameControl;

struct AutoplayOptions {
    int battles = 10;
    float accuracy = 0.9f;
    std::string policy = "balanced";
    uint64_t seed = 1;
    std::string report;  // CSV file, or empty
    bool print = true;   // a line per battle on stdout
    // Heroes are unlocked with crystals through chests; until that flow is in the game,
    // the bot stands in for it and unlocks the next hero when a boss asks for more
    // heroes than are unlocked (each grant is printed).
    // The same stand-in for strength: after five losses on one stage since its last win, the
    // next unlocked hero without its passive gets it (printed too).
    // And for the shop: before each battle the bot buys chicken soup and fried chicken
    // at the shop's prices when it can pay, keeping three of each.
    bool grant_heroes = true;
};

struct BattleRecord {
    int stage = 0;
    std::string enemy;
    int level = 0;
    bool won = false;
    int turns = 0;
    double seconds = 0.0;
    int score = 0;
    int gold = 0;
    int crystals = 0;
    int stars = 0;
};

class Autoplay {
public:
    Autoplay(eng::Engine& engine, AutoplayOptions options);
    // Call once before each frame.
    void tick();
    bool finished() const { return done_ || !error_.empty(); }
    const std::string& error() const { return error_; }
    const std::vector<BattleRecord>& records() const { return records_; }
    std::string summary() const;
    static std::optional<std::string> check_policy(const std::string& name);

private:
    enum class Phase { Lobby, Opening, Fighting, Returning };
    bool press(const std::string& path);
    bool shown(const std::string& path) const;
    void lobby();
    void fight();
    void hero_turn();
    void answer();
    void finish_battle();
    void check_invariants();
    int choose_stage();
    bool grant_hero_for(int stage);
    void stock_up();
    void fail(const std::string& why);

    eng::Engine& engine_;
    AutoplayOptions opt_;
    eng::Random rng_;
    Phase phase_ = Phase::Lobby;
    _00_GameControl* game_ = nullptr;
    _05_BattleControl* battle_ = nullptr;
    std::vector<BattleRecord> records_;
    BattleRecord current_;
    int before_score_ = 0, before_gold_ = 0, before_crystals_ = 0;
    double started_at_ = 0.0;
    bool was_hero_turn_ = false;
    int refused_ = 0;
    int losses_in_a_row_ = 0;
    std::array<int, 16> losses_at_{};  // losses on each stage since its last win
    int grind_left_ = 0;
    int frames_waiting_ = 0;
    bool done_ = false;
    std::string error_;
    std::ofstream csv_;
};

}  // namespace jq
