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
class PlayerChar;
class Character;
class Enemy;

class PlayerSkill : public eng::Behaviour {
public:
    explicit PlayerSkill(BattleContext& battle) : battle_(battle) {}

    PlayerChar* NowHero = nullptr;
    int Atk = 0;
    int Cri = 0;

    void isAttack(int hero, int skill, float mag);
    void NormalAttack(int hero, float mag);
    void Unleashed();
    void SuperHealing();
    void SmashBash();
    // The heroes' own skills 1..3; any other skill number starts nothing.
    void JieunSkill(int skill, float mag);
    void JaeyeolSkill(int skill, float mag);
    void YelimSkill(int skill, float mag);
    void NoraSkill(int skill, float mag);
    void QueenSkill(int skill, float mag);
    void TamamoSkill(int skill, float mag);

    // ceil(mag x Atk x k x (1 + A - D)) in single precision, A and D 0.25 while the
    // party has attack-up or the enemy defence-up rounds.
    int AttackValue(float mag, float k) const;
    // Uniform 0..99 below Cri.
    bool RollCritical();

private:
    BattleContext& battle_;
    eng::Task NormalAttackSeq(int hero, float mag);
    eng::Task UnleashedSeq();
    eng::Task SuperHealingSeq();
    eng::Task SmashBashSeq();
    // The heroes' own skills, one file per hero (HeroSkills_<hero>.cpp).
    eng::Task _JieunSkill_1(float mag);
    eng::Task _JieunSkill_2(float mag);
    eng::Task _JieunSkill_3(float mag);
    eng::Task _JaeyeolSkill_1(float mag);
    eng::Task _JaeyeolSkill_2();
    eng::Task _JaeyeolSkill_3();
    eng::Task _YelimSkill_1();
    eng::Task _YelimSkill_2(float mag);
    eng::Task _YelimSkill_3(float mag);
    eng::Task _NoraSkill_1(float mag);
    eng::Task _NoraSkill_2(float mag);
    eng::Task _NoraSkill_3();
    eng::Task _QueenSkill_1(float mag);
    eng::Task _QueenSkill_2(float mag);
    eng::Task _QueenSkill_3();
    eng::Task _TamamoSkill_1(float mag);
    eng::Task _TamamoSkill_2(float mag);
    eng::Task _TamamoSkill_3();
    // The shared steps of a hero skill: the map darkens (first step); the state is
    // played and the skill's mana paid (second step).
    void SkillIn();
    void PayCost(Hero hero, int skill, const char* state);
    // Effect `child` of `hero`, played over `target`.
    void PlayEffect(Hero hero, int child, const Character& target);
    // The hero's passive is unlocked ("UnlockChar_<n>" 2; Jaeyeol's at least 2).
    bool Passive(Hero hero) const;
    // NineTail's passive after each of her skills: 1 injury round on a living enemy.
    void HeartBreak();
    void ReportMission(DailyMission mission);
    int Draw(int min, int max);
    Enemy* Target() const;
    void HandBack();
    void Dash(float x);
    void Sound(const std::string& name);
    void BuffText(const Character& target, bool buff, const std::string& text);
    Character* Party() const;
    Character* Foe() const;
};

}  // namespace jq
