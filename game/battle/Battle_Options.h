#pragma once
// The hero side's command menu: attack and skills, items, hero change, retreat. It
// decides which skills can be used (mana, silence, honey), which items are offered
// (those in stock) and which heroes may come in (mana cost), and applies every food
// item used in battle. Items and hero changes leave the turn open.
#include <array>

#include "engine/core/node.h"
#include "engine/core/widgets.h"

namespace jq {

class _00_GameControl;
class _05_BattleControl;

class Battle_Options : public eng::Behaviour {
public:
    _00_GameControl* Game = nullptr;
    _05_BattleControl* Battle = nullptr;
    eng::Node* Action_Bar = nullptr;
    eng::Node* Action_Group = nullptr;
    eng::Node* Action_Skill =
        nullptr;  // child 0: row of hero skills (buttons 0 attack, 1..3), child 1: team skills
    eng::Node* Action_Item = nullptr;       // child 0 / child 0: nine item buttons (items 2..10)
    eng::Node* Action_Character = nullptr;  // child 0: six hero buttons, child 6 the leader marker
    eng::Node* Conduct_Group = nullptr;

    void isSelect(int x);
    void Select_Attack();
    void Select_Item();
    void Select_Character();
    void Use_Item(int x);
    void Change_Hero(int x);
    void Return();
    void ReQuiz();

private:
    int Teaching() const;
    bool TutorialDone() const;
    void Sound(const char* name);
    eng::Button* ButtonAt(eng::Node* row, size_t i) const;
};

}  // namespace jq
