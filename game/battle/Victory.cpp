#include "game/battle/Victory.h"

#include "engine/core/engine.h"
#include "engine/core/settings_store.h"
#include "game/battle/_05_BattleControl.h"
#include "game/core/_00_GameControl.h"

namespace jq {

void Victory::isRest(int playerLv, int enemyNumber, int enemyLv, bool boss) {
    m_PlayerLv = playerLv;
    m_Number = enemyNumber;
    m_EnemyLv = enemyLv;
    m_Boss = boss;
}

void Victory::isVictory(int stage, const std::string& title, int correct, int wrong, int props) {
    auto& store = engine().store();
    // Winning the newest open stage opens the next one and marks it new.
    if (stage == store.get_int("Complete")) {
        store.set_int("Complete", stage + 1);
        store.set_int("New", stage + 1);
    }
    if (LevelText) LevelText->set_text(title);
    if (Summary) {
        Summary->set_text("答對 <color=#7BD66F>" + std::to_string(correct) + "</color>   答錯 <color=#FF7A6B>" +
                          std::to_string(wrong) + "</color>   道具 " + std::to_string(props));
    }
    node().set_active(true);
    if (GoHome) GoHome->set_active(true);
}

void Victory::Home() {
    if (Game && Game->Battle) Game->Battle->Runaway(false);
}

}  // namespace jq
