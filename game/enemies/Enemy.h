#pragma once
// The enemy combatant that every normal enemy and boss specialises. It fixes what all
// enemy turns share: the mana gain, the hit value attack_damage(factor), the melee and ranged normal
// attacks and the frame of a skill. Each catalogue class overrides action() with its
// choice rule and plays one of its sequences, which ends with end_action().
#include <optional>
#include <string>

#include "engine/core/sequence.h"
#include "game/combat/BattleEffects.h"
#include "game/combat/Combatant.h"

namespace eng {
class Particles;
}

namespace jq {

class EnemyStats;

// What an enemy is made with: the battle it fights in and the catalogue of enemy values
// (life, attack, speed by level), both from the battle that makes it, and its own
// status panel and model animator, from its builder.
struct EnemyWiring {
    BattleContext& battle;
    const EnemyStats& values;
    StatusPanel panel;
    eng::Animator& model;
};

class Enemy : public Combatant {
public:
    explicit Enemy(const EnemyWiring& w) : Combatant(w.battle, w.panel), values_(w.values) {
        animator = &w.model;
    }

    int level = 1;
    int number = 0;
    bool is_boss = false;
    bool bonus_mana_turn = false;
    // This enemy's effect set (nullptr for a number without one).
    const BattleEffects::EffectSet* effect_set = nullptr;
    // Name at the start of every log line ("草史萊姆 - 行動!!").
    std::string log_name;

    void enter_battle(int enemy_level);
    virtual void action();
    // The sequences an enemy's turn can play; which ones a member has, and when, is its
    // choice rule.
    enum class Sequence { kNormal, kSkill0, kSkill1, kSkill2 };
    void end_action();
    // Counts the attack-up, defence-up, speed-up, injured, silence and poison rounds
    // down by one, then takes the turn.
    void count_down_and_act();

    // ceil((u + 1 - g) x attack x factor): +25 % while this enemy has attack-up rounds, -25 %
    // while the heroes have defence-up rounds; never critical.
    int attack_damage(float factor) const;
    Combatant* target_hero() const;

protected:
    // Starts the chosen sequence. A member overrides the sequences it has; one it does
    // not have plays the normal attack.
    void play_sequence(Sequence s);
    virtual eng::Task normal_attack() = 0;
    virtual eng::Task skill_0() { return normal_attack(); }
    virtual eng::Task skill_1() { return normal_attack(); }
    virtual eng::Task skill_2() { return normal_attack(); }
    // The first two steps of every turn: the log line and the mana gain (1 or 2 for a
    // normal enemy, 2 or 3 for a boss, alternating).
    void begin_turn();
    // Melee normal attack: lunge to x -1, strike with `sound`, back to 1.7.
    eng::Task melee_attack(std::string sound);
    // Ranged normal attack with effect child 0; `settle` is the wait after the strike.
    eng::Task ranged_attack(double settle);
    // Frame steps 1 and 2 of a skill: log, darken the map, wait 0.7 s, play `state`,
    // pay `cost`, start a lunge to `lunge_x` if given, wait 0.25 s. The skill's values
    // are computed by the caller before it awaits this.
    eng::Task open_skill(const std::string& skill_name, int cost, const char* state,
                         std::optional<float> lunge_x = std::nullopt);
    // `count` strike_heroes of `value` on the heroes, each with `sound`, `spacing` seconds
    // apart, then `settle` seconds after the last.
    eng::Task strike_heroes(std::string sound, int value, int count, double spacing, double settle);
    // Frame step 4: the map brightens and the turn ends.
    void close_skill();
    // Tween back to the resting spot (x 1.7) over 0.2 s.
    void return_to_rest();
    void lunge(float x, double seconds);
    // A status text over this enemy (self) or over the heroes.
    void show_status_text(const Combatant& target, bool gain, const std::string& text);
    // Effect child `i` of this enemy's effect set, played over `target`.
    void play_effect(int child, const Combatant& target);
    eng::Particles* effect(int child) const;
    void play_sound(const std::string& name);
    void log(const std::string& what);
    void set_skill_dim(bool on);
    int draw_between(int min, int max);
    bool is_silenced() const;
    void load_values();

private:
    const EnemyStats& values_;
};

}  // namespace jq
