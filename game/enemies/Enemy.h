#pragma once
// The enemy combatant that every normal enemy and boss specialises. It fixes what all
// enemy turns share: the mana gain, the hit value hit(m), the melee and ranged normal
// attacks and the frame of a skill. Each catalogue class overrides Action with its
// choice rule and plays one of its sequences, which ends with EndAction.
#include <optional>
#include <string>

#include "engine/core/sequence.h"
#include "game/combat/Character.h"
#include "game/combat/_07_EffectsControl.h"

namespace eng {
class Particles;
}

namespace jq {

class Enemy_Value;

// What an enemy is made with: the battle it fights in and the catalogue of enemy values
// (life, attack, speed by level), both from the battle that makes it, and its own
// status panel and model animator, from its builder.
struct EnemyWiring {
    BattleContext& battle;
    const Enemy_Value& values;
    StatusPanel panel;
    eng::Animator& model;
};

class Enemy : public Character {
public:
    explicit Enemy(const EnemyWiring& w) : Character(w.battle, w.panel), values_(w.values) {
        anim = &w.model;
    }

    int Lv = 1;
    int Number = 0;
    bool isBoss = false;
    bool ManaChange = false;
    // This enemy's effect set (nullptr for a number without one).
    const _07_EffectsControl::EffectSet* FX = nullptr;
    // Name at the start of every log line ("草史萊姆 - 行動!!").
    std::string LogName;

    void Enter_fighting(int EnemyLv);
    virtual void Action();
    // The sequences an enemy's turn can play; which ones a member has, and when, is its
    // choice rule.
    enum class Seq { Normal, Skill0, Skill1, Skill2 };
    void EndAction();
    void RoundStartBuffRe();

    // ceil((u + 1 - g) x ATK x m): +25 % while this enemy has attack-up rounds, -25 %
    // while the heroes have defence-up rounds; never critical.
    int hit(float m) const;
    Character* Hero() const;

protected:
    // Starts the chosen sequence. A member overrides the sequences it has; one it does
    // not have plays the normal attack.
    void Play(Seq s);
    virtual eng::Task _NormalAttack() = 0;
    virtual eng::Task _Skill0() { return _NormalAttack(); }
    virtual eng::Task _Skill1() { return _NormalAttack(); }
    virtual eng::Task _Skill2() { return _NormalAttack(); }
    // The first two steps of every turn: the log line and the mana gain (1 or 2 for a
    // normal enemy, 2 or 3 for a boss, alternating).
    void BeginTurn();
    // Melee normal attack: lunge to x -1, strike with `sound`, back to 1.7.
    eng::Task MeleeAttack(std::string sound);
    // Ranged normal attack with effect child 0; `settle` is the wait after the strike.
    eng::Task RangedAttack(double settle);
    // Frame steps 1 and 2 of a skill: log, darken the map, wait 0.7 s, play `state`,
    // pay `cost`, start a lunge to `lunge_x` if given, wait 0.25 s. The skill's values
    // are computed by the caller before it awaits this.
    eng::Task SkillOpen(const std::string& skill_name, int cost, const char* state,
                        std::optional<float> lunge_x = std::nullopt);
    // `count` strikes of `value` on the heroes, each with `sound`, `spacing` seconds
    // apart, then `settle` seconds after the last.
    eng::Task Strikes(std::string sound, int value, int count, double spacing, double settle);
    // Frame step 4: the map brightens and the turn ends.
    void SkillClose();
    // Tween back to the resting spot (x 1.7) over 0.2 s.
    void Back();
    void Lunge(float x, double seconds);
    // A status text over this enemy (self) or over the heroes.
    void TextOver(const Character& target, bool buff_style, const std::string& text);
    // Effect child `i` of this enemy's effect set, played over `target`.
    void PlayEffect(int child, const Character& target);
    eng::Particles* Effect(int child) const;
    void Sound(const std::string& name);
    void Log(const std::string& what);
    void SetSkillIn(bool on);
    int Draw(int min, int max);
    bool Silenced() const;
    void GetVaule();

private:
    const Enemy_Value& values_;
};

}  // namespace jq
