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
    bool can_reply = false;
    int skill = 0;
    int quiz_type_a = 0;
    int quiz_type_b = 0;
    int level = 0;
    int few_options = 2;
    int total_quantity = 0;
    int now_quantity = 0;
    int correct_answer = 0;
    int topic_a = 0;
    int topic_b = 0;
    int wrong1_a = 0;
    int wrong1_b = 0;
    int wrong2_a = 0;
    int wrong2_b = 0;
    // The last question the no-repeat check let through. Never reset: the check
    // reaches across attacks and battles.
    int previous_a = 0;
    int previous_b = 0;
    // Damage percentage by right answers: row 0 the normal attack, row 1 skills.
    std::array<std::vector<int>, 2> magnification = {{{40, 100}, {20, 40, 70, 100}}};
    int round_correct = 0;
    int correct_score = 0;
    int wrong_score = 0;
    int use_props = 0;
    int unleashed = 0;

    // Prepares the series for one attack: its length, its drawing kind and
    // presentation, and clears the series counters. `Questions` is the stored
    // setting of that name: 0 hearing only, 1 romanisation only, 2 everything.
    // Draws come from `random` in this order: the kind (stage 9 on, setting 2),
    // then the presentation when the kind reads one.
    void tell_me_aattack_type(int skill_type, int questions, eng::Random& random, eng::Log* log = nullptr);

    // The multiplier reached so far: the percentage for `Round_Correct` right
    // answers in the row of `Skill`, times 0.01.
    float now_damage() const;

    // Clears the answer flag and the attack and battle tallies; the series
    // settings, the question and `Previous_*` stay.
    void reset_rewards();
};

}  // namespace jq
