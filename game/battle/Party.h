#pragma once
// The hero party: one combatant with one life pool (the sum over all six heroes), one
// mana pool and one set of status counters. The active hero's row of the hero table
// gives vitality, attack, speed and critical chance. Between battles the unlocked
// heroes rest around the campfire; in battle the active one stands in front.
#include <array>

#include "game/combat/Combatant.h"
#include "game/combat/HeroFigure.h"

namespace jq {

class BattleHost;
class HeroSkills;

class Party : public Combatant {
public:
    // The battle, the host, the party's status panel, its six hero figures (children
    // 0..5) in hero order, and the campfire they rest around.
    Party(BattleContext& battle, BattleHost& game, const StatusPanel& panel,
          const std::array<HeroFigure*, 6>& heroes, eng::Node& campfire)
        : Combatant(battle, panel), hero_figures(heroes), campfire(campfire), game_(game) {}

    // The hero actions, made after the party on the same object (checked when shown).
    jq::HeroSkills* hero_skills = nullptr;
    const std::array<HeroFigure*, 6> hero_figures;
    std::array<eng::Vec2, 6> rest_positions = {{{-0.317f, 0.0f},
                                                {2.588f, 1.185f},
                                                {2.685f, -0.93f},
                                                {0.6f, -1.15f},
                                                {3.611f, 0.229f},
                                                {0.58f, 1.66f}}};
    std::array<eng::Vec2, 6> rest_scales = {{{1, 1}, {-1, 1}, {-1, 1}, {1, 1}, {-1, 1}, {1, 1}}};
    eng::Node& campfire;
    // Hero-skill buttons 1..3 of the command menu and the hero's gauge marker face.
    std::array<eng::Node*, 3> skill_buttons{};
    eng::Image* marker_face = nullptr;

    int active_hero() const { return now_hero_; }
    void active_hero(int h);

    void return_to_camp();
    void prepare_for_battle();
    eng::Task battle_walk();
    void change_hero(int x);
    void reset_life_and_mana();
    void load_hero_stats(int x);
    void gain_turn_mana();
    void perform_skill(int skill_type, float magnification);

protected:
    void on_enable() override;

private:
    void check_wiring();
    eng::Task rest_later();
    int now_hero_ = 0;
    BattleHost& game_;
};

}  // namespace jq
