#pragma once
// The hero side's command menu: attack and skills, items, hero change, retreat. It
// decides which skills can be used (mana, silence, honey), which items are offered
// (those in stock) and which heroes may come in (mana cost), and applies every food
// item used in battle. Items and hero changes leave the turn open.
#include <array>

#include "engine/core/node.h"
#include "engine/core/widgets.h"

namespace jq {

class BattleHost;
class BattleController;

class CommandMenu : public eng::Behaviour {
public:
    CommandMenu(BattleHost& game, BattleController& battle) : game_(game), battle_(battle) {}

    eng::Node* main_commands = nullptr;
    eng::Node* skill_commands =
        nullptr;  // child 0: row of hero skills (buttons 0 attack, 1..3), child 1: team skills
    eng::Node* item_commands = nullptr;  // child 0 / child 0: nine item buttons (items 2..10)
    eng::Node* hero_commands = nullptr;  // child 0: six hero buttons, child 6 the leader marker
    eng::Node* waiting_panel = nullptr;

    void choose_command(int x);
    void select_attack();
    void select_item();
    void select_character();
    void use_item(int x);
    void change_hero(int x);
    void go_back();
    void hide_menus();

protected:
    void awake() override;

private:
    int tutorial_step() const;
    bool tutorial_done() const;
    void play_sound(const char* name);
    eng::Button* button_at(eng::Node* row, size_t i) const;
    BattleHost& game_;
    BattleController& battle_;
};

}  // namespace jq
