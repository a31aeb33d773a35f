#pragma once
// Runs one battle from the stage choice to the return to the main screen: sets up the
// background and the enemy, drops the action bar in, then races the two action gauges
// to 300 in the fixed step. The side that gets there acts while both gauges stand
// still; when its action is over its counters tick down, poison strikes and the race
// goes on, until a side's life reaches 0 or the heroes retreat.
#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/animator.h"
#include "engine/core/node.h"
#include "engine/core/widgets.h"
#include "game/combat/BattleContext.h"

namespace jq {

class BattleHost;
class BattleEffects;
class EnemyStats;
class ScreenShake;
class Party;
class Enemy;
class Combatant;
class CommandMenu;
class QuizPanel;
class BattleResult;

// Where a battle stands. The controller changes it in one place, which refuses any step
// the flow does not take: idle -> opening -> racing <-> acting -> won or lost ->
// returning -> idle, plus the retreat (a hero's turn -> returning) and the stage whose
// enemy is missing (opening -> idle).
enum class BattlePhase : std::uint8_t {
    kIdle,       // no battle: the main screen
    kOpening,    // the stage name, the enemy walking in, the action bar and the life bars
    kRacing,     // both gauges fill in the fixed step
    kActing,     // one side reached the goal and acts; the gauges stand still
    kWon,        // the enemy fell: the result panel
    kLost,       // the party fell: the defeat panel
    kReturning,  // the way back to the main screen, after the result or a retreat
};

// The two sides of a battle.
enum class BattleSide : std::uint8_t { kHero, kFoe };

class BattleController : public eng::Behaviour, public BattleContext {
public:
    static constexpr float kGoal = 300.0f;

    explicit BattleController(BattleHost& game) : game_(game) {}

    EnemyStats* enemy_stats = nullptr;
    BattleEffects* battle_effects = nullptr;
    eng::Animator* stage_cover = nullptr;
    eng::Animator* skill_dimmer = nullptr;
    ScreenShake* screen_shake = nullptr;
    Party* hero_party = nullptr;
    Enemy* current_enemy = nullptr;
    CommandMenu* command_menu = nullptr;
    int enemy_number = -1;
    eng::Node* party_marker_node = nullptr;
    eng::Node* foe_marker_node = nullptr;
    int level_number = 0;
    float party_speed = 0.0f;
    float foe_speed = 0.0f;
    float party_gauge_value = 0.0f;
    float foe_gauge_value = 0.0f;
    QuizPanel* quiz_panel = nullptr;
    jq::BattleResult* result_panel = nullptr;
    eng::Node* defeat = nullptr;
    eng::Text* stage_cover_text = nullptr;
    eng::Node* danger_tint = nullptr;
    // Scene references the flow shows and hides.
    eng::Node* action_bar = nullptr;      // the action bar (its child 0 holds the markers)
    eng::Node* enemy_status = nullptr;    // set when the enemy is made: its status panel
    eng::Node* enemy_holder = nullptr;    // where enemies are created (this object)
    eng::Node* background = nullptr;      // the map object of BattleBackdrop
    eng::Node* lobby_backdrop = nullptr;  // the main screen's scenery, not drawn during a battle
    // A clear full-screen block over both interfaces: shown from the frame the stage cover
    // is asked for until it lifts, so nothing below it takes a touch while it fades in.
    eng::Node* input_shield = nullptr;

    // Starts a battle on a stage (0..15). Returns false, with a log line, when the
    // stage's enemy does not exist yet.
    bool start_battle(int x);
    // Ends the turn of the side that holds it: new speeds (unless the battle is decided),
    // then, after a short wait, that side's counters tick down, poison strikes and the
    // turn closes.
    void compute_speeds();
    void begin_skill(int skill_type);
    static bool skill_needs_quiz(int hero, int skill_type);
    // Leaves for the main screen: a retreat (Run) during a heroes' turn, or the way home
    // from the result or defeat panel. Refused (nothing happens) at any other time.
    void leave_battle(bool run);
    // Decides the battle when a side's life reaches 0: won if the enemy has none left,
    // else lost. Only the first call while the battle runs counts.
    void end_battle();
    void open_hero_commands();
    // The enemy resource of a stage for slot k ("Enemy_0", "Boss_3", ...).
    std::string enemy_name(int stage, int k) const;
    // Hands the turn to a side while the gauges race; the gauges stand still until the
    // turn ends. The race does this when a gauge reaches the goal (and then lets the side
    // act); called directly it plays one chosen turn. Returns false, changing nothing,
    // outside the race.
    bool begin_turn(BattleSide side);
    // While held, the gauges stand still even when no side acts; turns, their ends and
    // the result go on. Lets a single turn be played without the next one starting.
    void hold_gauges(bool held) { gauges_held_ = held; }

    BattlePhase phase() const { return phase_; }
    // True while a battle is on (from Battle_Start to the end of the return).
    bool in_battle() const { return phase_ != BattlePhase::kIdle; }
    // True once a side has fallen, until the way home starts.
    bool decided() const { return phase_ == BattlePhase::kWon || phase_ == BattlePhase::kLost; }
    // The side that holds the turn, or held the last one.
    BattleSide turn_side() const { return turn_side_; }
    // True from a side reaching the goal until its turn has ended. The turn that decides
    // the battle stays open while its last blow plays out.
    bool turn_open() const { return turn_open_; }
    bool hero_acting() const { return phase_ == BattlePhase::kActing && turn_side_ == BattleSide::kHero; }

    // What the combatants, skills and enemies use of this battle.
    Combatant* party() const override;
    Combatant* foe() const override;
    float& party_gauge() override { return party_gauge_value; }
    float& foe_gauge() override { return foe_gauge_value; }
    eng::Node& party_marker() const override { return *party_marker_node; }
    eng::Node& foe_marker() const override { return *foe_marker_node; }
    void recompute_speeds() override { compute_speeds(); }
    void combatant_down() override { end_battle(); }
    void set_skill_dim(bool on) override;
    void show_danger(bool on) override;
    Scoreboard& score() override;
    void add_extra_coins(int gold) override;
    ScreenShake& shake() const override { return *screen_shake; }
    BattleEffects& effects() const override { return *battle_effects; }
    FloatingTextPool& floating_text() const override;
    SoundPlayer& sound() const override;
    TextTables& texts() const override;
    HeroValues& hero_values() const override;
    Save save() override;
    eng::Random& random() override;
    eng::Log& log() override;
    ProgressReports& reports() override;
    void add_item(int item, int add) override;

    // Checks the parts the scene hands over after construction: a missing one throws,
    // naming it. Runs when the object wakes and, for the main scene, at launch.
    void check_parts() const;

protected:
    void awake() override;
    void start() override;
    void fixed_update() override;

private:
    // The one place the phase, the turn's side and whether it is open change. Returns
    // false, changing nothing, for a step the flow does not take.
    bool enter(BattlePhase next, BattleSide side, bool turn_open);
    static bool allowed(BattlePhase from, BattlePhase to);
    // Closes the open turn, if any: back to the race, or, once the battle is decided,
    // the decision's own sequence goes on.
    void end_turn();
    void play_turn_effect();
    eng::Task opening();
    eng::Task end_round_wait(Combatant* who);
    eng::Task win_sequence();
    eng::Task loss_sequence();
    eng::Task return_sequence();
    bool spawn_enemy();
    void step_forward(Combatant& c, float z);
    void set_markers();
    void set_life_fill(float f);
    void set_status_shown(bool shown);
    // Asks for the stage cover (or lifts it), blocking every touch below it while it is asked for.
    void cover_screen(bool on);
    bool tutorial_done() const;
    BattlePhase phase_ = BattlePhase::kIdle;
    BattleSide turn_side_ = BattleSide::kFoe;
    bool turn_open_ = false;
    bool gauges_held_ = false;
    // The battle's right answers, for their achievement and the challenge chest.
    void credit_answers();
    bool answers_credited_ = false;
    BattleHost& game_;
};

}  // namespace jq
