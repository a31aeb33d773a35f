#pragma once
// The quiz record of one battle scene: the series of questions that powers the
// current attack (its kind, its length, how far it got, the question on show)
// and the battle's answer tallies that the result, skills, bosses and missions
// read. The quiz panel refers to it as its `Score`.
#include <array>
#include <vector>

#include "game/quiz/SkillType.h"

namespace eng {
class Log;
class Random;
}  // namespace eng

namespace jq {

// Drawing kinds (`QuizTypeA`).
inline constexpr int kQuizOnlyVowels = 0;
inline constexpr int kQuizMix = 1;
inline constexpr int kQuizFindVowel = 2;
inline constexpr int kQuizFindConsonant = 3;

// From this stage on the questions carry consonants.
inline constexpr int kFirstConsonantStage = 9;

class Scoreboard {
public:
    bool canReply = false;
    int Skill = 0;
    int QuizTypeA = 0;
    int QuizTypeB = 0;
    int Level = 0;
    int Few_Options = 2;
    int Total_Quantity = 0;
    int Now_Quantity = 0;
    int Correct_Answer = 0;
    int Topic_A = 0;
    int Topic_B = 0;
    int Wrong1_A = 0;
    int Wrong1_B = 0;
    int Wrong2_A = 0;
    int Wrong2_B = 0;
    // The last question the no-repeat check let through. Never reset: the check
    // reaches across attacks and battles.
    int Previous_A = 0;
    int Previous_B = 0;
    // Damage percentage by right answers: row 0 the normal attack, row 1 skills.
    std::array<std::vector<int>, 2> Magnification = {{{40, 100}, {20, 40, 70, 100}}};
    int Round_Correct = 0;
    int Correct_Score = 0;
    int Wrong_Score = 0;
    int Use_Props = 0;
    int Unleashed = 0;

    // Prepares the series for one attack: its length, its drawing kind and
    // presentation, and clears the series counters. `Questions` is the stored
    // setting of that name: 0 hearing only, 1 romanisation only, 2 everything.
    // Draws come from `random` in this order: the kind (stage 9 on, setting 2),
    // then the presentation when the kind reads one.
    void TellMeAattackType(int SkillType, int Questions, eng::Random& random, eng::Log* log = nullptr);

    // The multiplier reached so far: the percentage for `Round_Correct` right
    // answers in the row of `Skill`, times 0.01.
    float nowDamage() const;

    // Clears the answer flag and the attack and battle tallies; the series
    // settings, the question and `Previous_*` stay.
    void isRest();
};

}  // namespace jq
