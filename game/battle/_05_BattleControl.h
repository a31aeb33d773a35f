#pragma once
// Runs one battle from the stage choice to the return to the main screen: sets up the
// background and the enemy, drops the action bar in, then races the two action gauges
// to 300 in the fixed step. The side that gets there acts while both gauges stand
// still; when its action is over its counters tick down, poison strikes and the race
// goes on, until a side's life reaches 0 or the heroes retreat.
#include <memory>
#include <string>

#include "engine/core/animator.h"
#include "engine/core/node.h"
#include "engine/core/widgets.h"

namespace jq {

class _00_GameControl;
class _07_EffectsControl;
class Enemy_Value;
class UIShake;
class Player;
class Enemy;
class Character;
class Battle_Options;
class Topic_Control;
class Victory;

class _05_BattleControl : public eng::Behaviour {
public:
    static constexpr float kGoal = 300.0f;

    _00_GameControl* Game = nullptr;
    Enemy_Value* EnemyValue = nullptr;
    _07_EffectsControl* FX = nullptr;
    eng::Animator* Transitions = nullptr;
    eng::Animator* MapBlack = nullptr;
    UIShake* Shake = nullptr;
    Player* m_Player = nullptr;
    Enemy* m_Enemy = nullptr;
    Battle_Options* BattleOptions = nullptr;
    int MonsterNumber = -1;
    eng::Node* PlayerMoveAvatar = nullptr;
    eng::Node* EnemyMoveAvatar = nullptr;
    int Level_Number = 0;
    bool GameOver = false;
    bool GameStart = false;
    bool isAction = false;
    float Player_Speed = 0.0f;
    float Enemy_Speed = 0.0f;
    float Player_Action = 0.0f;
    float Enemy_Action = 0.0f;
    bool isPlayerAction = false;
    Topic_Control* Topic = nullptr;
    jq::Victory* victory = nullptr;
    eng::Node* defeat = nullptr;
    eng::Text* TransitionsText = nullptr;
    eng::Node* Spray_blood = nullptr;
    // Scene references the flow shows and hides.
    eng::Node* ActionBar = nullptr;      // the action bar (its child 0 holds the markers)
    eng::Node* EnemyStatus = nullptr;    // set when the enemy is made: its status panel
    eng::Node* EnemyHolder = nullptr;    // where enemies are created (this object)
    eng::Node* Background = nullptr;     // the map object of _04_MapControl
    eng::Node* LobbyBackdrop = nullptr;  // the main screen's scenery, not drawn during a battle

    // Starts a battle on a stage (0..15). Returns false, with a log line, when the
    // stage's enemy does not exist yet.
    bool Battle_Start(int x);
    void GetSpeed();
    void isAttack(int SkillType);
    static bool answer_the_questions(int hero, int SkillType);
    void Runaway(bool Run);
    void Battle_GameOver();
    void GOAL();
    void PlayerAction();
    // The enemy resource of a stage for slot k ("Enemy_0", "Boss_3", ...).
    std::string EnemyName(int stage, int k) const;
    // True while a battle is on (from Battle_Start to the end of the return).
    bool InBattle() const { return in_battle_; }

protected:
    void awake() override;
    void start() override;
    void fixed_update() override;

private:
    eng::Task Opening();
    eng::Task endRound_Wait(Character* who);
    eng::Task WinSequence();
    eng::Task LossSequence();
    eng::Task ReturnSequence();
    bool CloneEnemy();
    void Step(Character& c, float z);
    void SetMarkers();
    void SetLifeFill(float f);
    void SetStatusShown(bool shown);
    bool TutorialDone() const;
    bool in_battle_ = false;
};

}  // namespace jq
