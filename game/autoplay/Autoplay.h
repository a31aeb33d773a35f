#pragma once
// The autoplay bot: plays battles the way a player would, through the controls a
// person presses (the stage map, the command menu, the quiz buttons, the way home),
// one frame at a time, and checks the game's invariants after every battle.
//
// Policy ("balanced", the default; "attack" never uses items, skills or hero changes):
// - stage: the newest open stage ("Complete", at most 15). When its battle button is
//   refused (a boss requirement), or after two losses in a row on a normal stage, the
//   highest open stage still short of stars for the next three battles (grinding).
//   After a loss to the newest boss the bot prepares before trying again: the missing
//   stars of the stages it beats (each star is a level), then the bag (fifteen
//   honey once Queen is in the party, twelve drinks) at the first boss, which pays honey
//   and crystals every win in short battles (at most 80 battles of it).
// - hero turn, in order: cleansing food against silence, injury (without Queen) or
//   heavy poison; under 35 % life the best healing food; on a hard boss (one not yet
//   beaten, or one that won last time) the supplies as well: a mana drink when the mana
//   can be spent, barbeque before each blow, chicken soup. Then the hero and action
//   with the most damage this turn (each unlocked hero's normal attack and the skills
//   its mana after the change pays for, valued by their rules), except that on a hard
//   boss Queen comes in to use her honey when the party is silenced or under 45 % life.
//   One team skill a battle, at its moment: the smash when it finishes the foe or late
//   in a battle going well, the healing when low, the unleashing on a boss when no
//   healing is offered. After 80 hero turns the party retreats from a stalemate.
// - quiz: each question right with probability `accuracy` (the right button is read
//   from the quiz record), else a wrong one, then the next button;
// - the result panel: the crystal offer when it is shown, then the way home; the defeat
//   panel: the way home. The reward window (the offer's crystals, any chest) is tapped
//   through entry by entry.
// - between battles, in the lobby, one errand at a time through the pages a player uses,
//   paying the game's prices: the next locked hero (roster order, 250 crystals) when the
//   crystals are there, once every hero is in the next passive (Jieun's last, 180);
//   fried chicken and beer from the shop (50 crystals) while fewer than twelve are in
//   the bag and the crystals above the next unlock's price pay for one (below three
//   drinks one is bought anyway); chicken soup (9,999 gold) up to three; and the leader
//   chosen on the roster: NineTail once she is in (her leader skill adds to the score,
//   and the stars of the score are levels), else Jieun.
// - in the lobby, before each battle, the rewards a learner would take: each reward
//   window whose lobby badge shows is opened, every chest a finger can press in it is
//   collected (the daily rows, the achievement stages, the challenge chest, the free
//   bronze, silver and gold chests) and tapped through, and the window is closed again.
#include <array>
#include <cstdint>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/platform.h"
#include "engine/core/random.h"
#include "game/save/Save.h"

namespace eng {
class Engine;
class Node;
}  // namespace eng

namespace jq {

class BattleController;
class GameController;

struct AutoplayOptions {
    int battles = 10;
    float accuracy = 0.9f;
    std::string policy = "balanced";
    uint64_t seed = 1;
    std::string report;          // CSV file, or empty
    bool print = true;           // a line per battle on stdout
    bool until_cleared = false;  // stop early once the last stage is won
    // The bot's calendar: the date the game sees (the --date, else the device's date at
    // the first battle) moves one day forward every so many battles.
    int battles_per_day = 20;
    // Whether the bot collects the rewards of the missions and free chests.
    bool collect = true;
    // From a fresh save the bot plays the tutorial as a player does: it reads each line
    // and presses what the pointer marks. With this set it presses 跳過教學 instead.
    bool skip_tutorial = false;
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
    int foe_life = 0;  // the foe's life when the party fell or retreated (0 after a win)
    bool retreated = false;
    int crystals_spent = 0;  // on unlocks and purchases in the lobby after this battle
    std::string unlocks;     // what was unlocked after this battle ("hero 2", "passive 1")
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
    enum class Phase { kLobby, kOpening, kFighting, kReturning };
    bool press(const std::string& path);
    bool shown(const std::string& path) const;
    // The game's save, read and written as the game does.
    Save save() const { return Save(engine_); }
    void lobby();
    // One frame of the tutorial; false once it is over and the party is home again.
    bool follow_tutorial();
    void fight();
    void hero_turn();
    void answer();
    // The hero to have in front and the action to take: skill 1..3, or 0 for the normal
    // attack.
    struct Plan {
        int hero = 0;
        int skill = 0;
    };
    Plan plan() const;
    bool hard_fight() const;
    std::vector<int> foods() const;  // the foods to use this turn, best first, stock unchecked
    int team_skill() const;          // the team skill to use now, or -1
    void finish_battle();
    void check_invariants();
    int choose_stage();
    // One lobby errand (an unlock, a purchase, the leader), one press a call; true while
    // one is under way or a window of one is open.
    bool run_errand();
    struct Errand {
        enum class Kind { kUnlock, kBuy, kLeader };
        Kind kind;
        int target;  // the hero, or the shop entry
    };
    std::optional<Errand> next_errand() const;
    // The battle's row of the report, written once the lobby errands after it are done.
    void write_row(const BattleRecord& r);
    // The first hero in roster order (Jieun last) whose stored unlock state is `state`
    // (0 locked, 1 unlocked without its passive), or -1.
    int next_hero(int state) const;
    // One press toward collecting the rewards on offer; false once nothing is left to
    // press and every reward window is closed.
    bool collect_rewards();
    // Moves the game's date a day forward once the day's battles are played; whether it
    // did.
    bool advance_calendar();
    void fail(const std::string& why);

    eng::Engine& engine_;
    AutoplayOptions options_;
    eng::Random random_;
    Phase phase_ = Phase::kLobby;
    // Frames spent in the tutorial; far more than its lines and its battle take.
    static constexpr int kTutorialFrameLimit = 60 * 600;
    int tutorial_frames_ = 0;
    bool tutorial_reported_ = false;
    GameController* game_ = nullptr;
    BattleController* battle_ = nullptr;
    std::vector<BattleRecord> records_;
    BattleRecord current_;
    int before_score_ = 0, before_gold_ = 0, before_crystals_ = 0;
    double started_at_ = 0.0;
    bool was_hero_turn_ = false;
    int refused_ = 0;
    int losses_in_a_row_ = 0;
    std::array<int, 16> losses_at_{};  // losses on each stage since its last win
    int grind_left_ = 0;
    bool preparing_ = false;  // a boss won: stars and supplies before the next try
    int farm_left_ = 0;       // battles left to fill the bag at the first boss
    int offers_taken_ = 0;
    std::array<int, 2> bought_{};  // chicken soups, fried chicken and beer
    int crystals_spent_ = 0;
    std::vector<std::string> unlock_history_;  // "hero 2 after battle 14"
    bool row_pending_ = false;
    // The reward window being collected from (-1: none), and the presses made in it.
    int reward_window_ = -1;
    int reward_presses_ = 0;
    int close_waits_ = 0;  // frames the window's close button was covered
    std::optional<eng::Date> calendar_;
    int days_ = 1;
    size_t day_started_at_ = 0;  // battles played when the current day began
    // Rewards collected: [0] daily missions, [1] achievement stages, [2] challenge
    // chests, [3] free bronze, [4] free silver, [5] free gold chests.
    std::array<int, 6> collected_{};
    std::array<int, 4> chests_{};  // chests opened, by kind 1 gold, 2 silver, 3 bronze
    int frames_waiting_ = 0;
    bool done_ = false;
    std::string error_;
    std::ofstream csv_;
};

}  // namespace jq
