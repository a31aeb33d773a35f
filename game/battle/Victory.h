#pragma once
// The result panel of a won battle. The rewards and the score come with their own
// change; what is here records the battle's opening values, writes the stage
// progress at the moment of the win, and offers the way home.
#include <array>
#include <string>

#include "engine/core/node.h"
#include "engine/core/widgets.h"

namespace jq {

class _00_GameControl;

class Victory : public eng::Behaviour {
public:
    _00_GameControl* Game = nullptr;
    eng::Text* LevelText = nullptr;
    eng::Text* Summary = nullptr;
    eng::Node* GoHome = nullptr;
    int m_PlayerLv = 0;
    int m_EnemyLv = 0;
    int m_Number = 0;
    bool m_Boss = false;

    // At the battle opening: the player's and the enemy's levels.
    void isRest(int playerLv, int enemyNumber, int enemyLv, bool boss);
    // After a win: the panel, and the stage progress ("Complete", "New").
    void isVictory(int stage, const std::string& title, int correct, int wrong, int props);
    // The return control: back to the main screen.
    void Home();
};

}  // namespace jq
