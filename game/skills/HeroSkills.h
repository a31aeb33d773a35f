#pragma once
// Plays every action of the hero side once chosen (and answered, where a quiz is
// asked): the normal attack with Yelim's and Queen's passives, the three team skills,
// and each hero's skills. Every sequence changes life, mana and counters only through
// the combatant operations and ends by handing the turn back to the battle.
#include "engine/core/node.h"
#include "engine/core/sequence.h"
#include "game/quiz/SkillType.h"
#include "game/save/GameIds.h"

namespace jq {

class BattleContext;
class HeroFigure;
class Combatant;
class Enemy;

class HeroSkills : public eng::Behaviour {
public:
    explicit HeroSkills(BattleContext& battle) : battle_(battle) {}

    // The figure of the hero acting, set by the party before each action.
    HeroFigure* acting_figure = nullptr;
    int attack = 0;
    int critical_rate = 0;

    void perform(int hero, int skill, float quiz_factor);
    void normal_attack(int hero, float quiz_factor);
    void cast_unleashed();
    void cast_super_healing();
    void cast_smash_bash();
    // The heroes' own skills 1..3; any other skill number starts nothing.
    void cast_jieun_skill(int skill, float quiz_factor);
    void cast_jaeyeol_skill(int skill, float quiz_factor);
    void cast_yelim_skill(int skill, float quiz_factor);
    void cast_nora_skill(int skill, float quiz_factor);
    void cast_queen_skill(int skill, float quiz_factor);
    void cast_tamamo_skill(int skill, float quiz_factor);

    // ceil(quiz_factor x attack x k x (1 + A - D)) in single precision, A and D 0.25 while the
    // party has attack-up or the enemy defence-up rounds.
    int attack_value(float quiz_factor, float k) const;
    // A uniform draw 0..99 below critical_rate.
    bool roll_critical();

private:
    BattleContext& battle_;
    eng::Task normal_attack_seq(int hero, float quiz_factor);
    eng::Task unleashed_seq();
    eng::Task super_healing_seq();
    eng::Task smash_bash_seq();
    // The heroes' own skills, one file per hero (HeroSkills_<hero>.cpp).
    eng::Task jieun_skill_1(float quiz_factor);
    eng::Task jieun_skill_2(float quiz_factor);
    eng::Task jieun_skill_3(float quiz_factor);
    eng::Task jaeyeol_skill_1(float quiz_factor);
    eng::Task jaeyeol_skill_2();
    eng::Task jaeyeol_skill_3();
    eng::Task yelim_skill_1();
    eng::Task yelim_skill_2(float quiz_factor);
    eng::Task yelim_skill_3(float quiz_factor);
    eng::Task nora_skill_1(float quiz_factor);
    eng::Task nora_skill_2(float quiz_factor);
    eng::Task nora_skill_3();
    eng::Task queen_skill_1(float quiz_factor);
    eng::Task queen_skill_2(float quiz_factor);
    eng::Task queen_skill_3();
    eng::Task tamamo_skill_1(float quiz_factor);
    eng::Task tamamo_skill_2(float quiz_factor);
    eng::Task tamamo_skill_3();
    // The shared steps of a hero skill: the map darkens (first step); the state is
    // played and the skill's mana paid (second step).
    void dim_for_skill();
    void pay_cost(TargetHero hero, int skill, const char* state);
    // Effect `child` of `hero`, played over `target`.
    void play_effect(TargetHero hero, int child, const Combatant& target);
    // The hero's passive is unlocked ("UnlockChar_<n>" 2; Jaeyeol's at least 2).
    bool has_passive(TargetHero hero) const;
    // NineTail's passive after each of her skills: 1 injury round on a living enemy.
    void inflict_heartbreak();
    void report_mission(DailyMission mission);
    int draw_between(int min, int max);
    Enemy* target() const;
    void hand_back();
    void dash(float x);
    void play_sound(const std::string& name);
    void show_status_text(const Combatant& target, bool gain, const std::string& text);
    Combatant* party_side() const;
    Combatant* foe_side() const;
};

}  // namespace jq
