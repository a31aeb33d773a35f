#pragma once
// The rewards of a battle and the result panel of a win.
//
// The rewards (gold, crystals, food) are rolled when the battle opens, from the level
// difference between the party and the enemy and from the enemy's kind; Nora's
// stealing adds gold during the battle. After a win the panel counts up the right and
// wrong answers and the battle score, adds the score to the stage ("Pass_" + stage),
// pays the items one by one, shows the stage's stars and then the way home, sometimes
// with a crystal offer. A loss or a retreat pays nothing.
#include <array>
#include <string>

#include "engine/core/node.h"
#include "engine/core/widgets.h"

namespace jq {

class BattleHost;

class Victory : public eng::Behaviour {
public:
    explicit Victory(BattleHost& game) : game_(game) {}

    // ItemIndex 0..9 can be a reward (0 gold, 1 crystals, 2..9 food).
    static constexpr int kRewardKinds = 10;
    // Count-ups: 30 updates, one every 0.03 s.
    static constexpr int kCountSteps = 30;
    static constexpr double kCountStep = 0.03;

    eng::Text* LevelText = nullptr;
    // The three count-up lines; each shows its text on its child 0.
    eng::Node* Correct_Banner = nullptr;
    eng::Node* Wrong_Banner = nullptr;
    eng::Node* Exp_Banner = nullptr;
    // Child 0 holds the ten slots, slot i for ItemIndex i; a slot's child 1 is its count.
    eng::Node* Item_Banner = nullptr;
    // The closing group: the return control and the crystal offer.
    eng::Node* GoHome = nullptr;
    eng::Node* CrystalOffer = nullptr;
    // The three stars; a star's child 1 is the picture whose fill shows the progress.
    std::array<eng::Node*, 3> Star{};
    // The stars' row, centred on the stars a stage has.
    eng::Node* StarRow = nullptr;
    static constexpr float kStarGap = 150.0f;

    // This battle's rewards per ItemIndex.
    std::array<int, kRewardKinds> Item_Quantity{};
    int m_PlayerLv = 0;
    int m_EnemyLv = 0;
    float m_Magnification = 1.0f;
    // The three drop chances of the last roll (A and B pick the enemy's pieces, C is
    // Queen's honey).
    bool m_DropA = false;
    bool m_DropB = false;
    bool m_DropC = false;

    // At the battle opening: clears and rolls the rewards, hides the closing group.
    void isRest(int PlayerLv, int EnemyNumber, int EnemyLv, bool isBoss);
    // The drop factor of the stored levels' difference (logged).
    float isMagnification();
    // The factor for a level difference d >= 0: 1.2 at 0 down to 0.1 from 8 on.
    static float DropFactor(int d);
    // Rolls gold, crystals and the food pieces; the draws come in a fixed order.
    void Falling_Objects(int EnemyNumber, bool isBoss);
    // Gold a hero took during the battle, paid with the other rewards.
    void Extra_coins(int x);
    // After a win: the panel and its four count-ups; opens the next stage when the
    // newest one was won.
    void isVictory(int Level_Number, const std::string& Level, int Correct, int Wrong, int Props);
    // The battle score: right answers less 1.4 per wrong one, scaled by the items used,
    // with the bonuses of a faultless battle.
    int Exp_Calculate(int Correct, int Wrong, int Props);
    // The return control: back to the main screen.
    void Home();
    // The crystal offer's control.
    void CrystalBonus();

protected:
    void awake() override;

private:
    eng::Task CountUp(eng::Node* banner, double delay, int target, std::string head, std::string tail);
    eng::Task ScoreCount(int stage, int score);
    eng::Task PayItems();
    eng::Task ShowStars(int stage);
    BattleHost& game_;
};

}  // namespace jq
