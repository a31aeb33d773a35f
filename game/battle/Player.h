#pragma once
// The hero party: one combatant with one life pool (the sum over all six heroes), one
// mana pool and one set of status counters. The active hero's row of the hero table
// gives vitality, attack, speed and critical chance. Between battles the unlocked
// heroes rest around the campfire; in battle the active one stands in front.
#include <array>

#include "game/combat/Character.h"
#include "game/combat/PlayerChar.h"

namespace jq {

class BattleHost;
class PlayerSkill;

class Player : public Character {
public:
    // The battle, the host, the party's status panel and its six hero figures (children
    // 0..5), in hero order.
    Player(BattleContext& battle, BattleHost& game, const StatusPanel& panel,
           const std::array<PlayerChar*, 6>& heroes)
        : Character(battle, panel), Hero(heroes), game_(game) {}

    // The hero actions, made after the party on the same object (checked when shown).
    jq::PlayerSkill* PlayerSkill = nullptr;
    const std::array<PlayerChar*, 6> Hero;
    std::array<eng::Vec2, 6> Rest_Pos = {{{-0.317f, 0.0f},
                                          {2.588f, 1.185f},
                                          {2.685f, -0.93f},
                                          {0.6f, -1.15f},
                                          {3.611f, 0.229f},
                                          {0.58f, 1.66f}}};
    std::array<eng::Vec2, 6> Rest_Scale = {{{1, 1}, {-1, 1}, {-1, 1}, {1, 1}, {-1, 1}, {1, 1}}};
    eng::Node* Campfire = nullptr;
    // Hero-skill buttons 1..3 of the command menu and the hero's gauge marker face.
    std::array<eng::Node*, 3> SkillButtons{};
    eng::Image* MarkerFace = nullptr;

    int NOWHERO() const { return now_hero_; }
    void NOWHERO(int h);

    void Enter_Rest();
    void Enter_fighting();
    eng::Task BattleWalk();
    void Change_Hero(int x);
    void Get_FixedValue();
    void Get_ChangeValue(int x);
    void Action();
    void isAttack(int SkillType, float Magnification);

protected:
    void on_enable() override;

private:
    void collect();
    eng::Task RestLater();
    int now_hero_ = 0;
    BattleHost& game_;
};

}  // namespace jq
