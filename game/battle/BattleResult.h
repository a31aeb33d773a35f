#pragma once
// The rewards of a battle and the result panel of a win.
//
// The rewards (gold, crystals, food) are rolled when the battle opens, from the level
// difference between the party and the enemy and from the enemy's kind; Nora's
// stealing adds gold during the battle. A win stores all of its rewards at once, in the
// frame of the win (one transaction): the next stage opened, the score added to the
// stage ("Pass_" + stage), the items, and what the missions and achievements hear of
// it. The panel then only shows them: it counts up the right and wrong answers and the
// battle score, brings in the paid items one by one, shows the stage's stars and then
// the way home, sometimes with a crystal offer. A loss or a retreat pays nothing.
#include <array>
#include <functional>
#include <optional>
#include <string>

#include "engine/core/node.h"
#include "engine/core/widgets.h"

namespace jq {

class BattleHost;

class BattleResult : public eng::Behaviour {
public:
    explicit BattleResult(BattleHost& game) : game_(game) {}

    // ItemIndex 0..9 can be a reward (0 gold, 1 crystals, 2..9 food).
    static constexpr int kRewardKinds = 10;
    // Count-ups: 30 updates, one every 0.03 s.
    static constexpr int kCountSteps = 30;
    static constexpr double kCountStep = 0.03;

    eng::Text* level_text = nullptr;
    // The three count-up lines; each shows its text on its child 0.
    eng::Node* correct_banner = nullptr;
    eng::Node* wrong_banner = nullptr;
    eng::Node* score_banner = nullptr;
    // Child 0 holds the ten slots, slot i for ItemIndex i; a slot's child 1 is its count.
    eng::Node* item_banner = nullptr;
    // The closing group: the return control and the crystal offer.
    eng::Node* go_home = nullptr;
    eng::Node* crystal_offer = nullptr;
    // The three stars; a star's child 1 is the picture whose fill shows the progress.
    std::array<eng::Node*, 3> stars{};
    // The stars' row, centred on the stars a stage has.
    eng::Node* star_row = nullptr;
    static constexpr float kStarGap = 150.0f;

    // This battle's rewards per ItemIndex.
    std::array<int, kRewardKinds> item_quantity{};
    int party_level = 0;
    int enemy_level = 0;
    float level_gap_factor = 1.0f;
    // The three drop chances of the last roll (A and B pick the enemy's pieces, C is
    // Queen's honey).
    bool first_drop = false;
    bool second_drop = false;
    bool honey_drop = false;

    // At the battle opening: clears and rolls the rewards, hides the closing group.
    void reset_rewards(int player_lv, int enemy_number, int enemy_lv, bool is_boss);
    // The drop factor of the stored levels' difference (logged).
    float compute_level_gap_factor();
    // The factor for a level difference d >= 0: 1.2 at 0 down to 0.1 from 8 on.
    static float drop_factor(int d);
    // Rolls gold, crystals and the food pieces; the draws come in a fixed order.
    void roll_drops(int enemy_number, bool is_boss);
    // Gold a hero took during the battle, paid with the other rewards.
    void add_extra_coins(int x);
    // After a win: stores every reward of it (store_rewards), then opens the panel and
    // its four count-ups.
    void show_victory(int level_number, const std::string& level, int correct, int wrong, int props);
    // The battle score: right answers less 1.4 per wrong one, scaled by the items used,
    // with the bonuses of a faultless battle.
    int experience_for(int correct, int wrong, int props);
    // The return control: back to the main screen.
    void leave_for_home();
    // The crystal offer's control: a free reward, granted at once through the chest
    // window; the offer closes so that it is taken once.
    void crystal_bonus();

    // Checks the parts the scene hands over after construction: a missing one throws,
    // naming it. Runs when the object wakes and, for the main scene, at launch.
    void check_parts() const;

protected:
    void awake() override;

private:
    // Nine-tail's share of the score when she leads (logged); nothing otherwise.
    std::optional<int> leader_bonus(int score);
    // Opens the next stage when the newest one was won, adds the score to the stage,
    // pays the items and reports the score, the gold, the crystals and the enemy beaten.
    void store_rewards(int stage, int score);
    eng::Task count_up(eng::Node* banner, double delay, int target, std::string head, std::string tail);
    eng::Task count_up_score(int stage, int score, std::optional<int> bonus);
    eng::Task show_items();
    eng::Task show_stars(int stage);
    BattleHost& game_;
};

}  // namespace jq
