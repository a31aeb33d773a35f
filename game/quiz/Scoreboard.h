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

// Drawing kinds (`drawing_kind`).
inline constexpr int kQuizOnlyVowels = 0;
inline constexpr int kQuizMix = 1;
inline constexpr int kQuizFindVowel = 2;
inline constexpr int kQuizFindConsonant = 3;

// From this stage on the questions carry consonants.
inline constexpr int kFirstConsonantStage = 9;

class Scoreboard {
public:
    bool accepting_answer = false;
    int attack_skill = 0;
    int drawing_kind = 0;
    int presentation_kind = 0;
    int stage = 0;
    int option_count = 2;
    int series_length = 0;
    int questions_asked = 0;
    int right_button = 0;
    int answer_vowel = 0;
    int answer_consonant = 0;
    int wrong1_vowel = 0;
    int wrong1_consonant = 0;
    int wrong2_vowel = 0;
    int wrong2_consonant = 0;
    // The last question the no-repeat check let through. Never reset: the check
    // reaches across attacks and battles.
    int previous_vowel = 0;
    int previous_consonant = 0;
    // Damage percentage by right answers: row 0 the normal attack, row 1 skills.
    std::array<std::vector<int>, 2> damage_percent = {{{40, 100}, {20, 40, 70, 100}}};
    int right_in_series = 0;
    int right_in_battle = 0;
    int wrong_in_battle = 0;
    int items_used = 0;
    // Team skills started this battle; while one has been, the command menu keeps
    // the team skill buttons locked.
    int team_skills_used = 0;

    // Prepares the series for one attack: its length, its drawing kind and
    // presentation, and clears the series counters. `Questions` is the stored
    // setting of that name: 0 hearing only, 1 romanisation only, 2 everything.
    // Draws come from `random` in this order: the kind (stage 9 on, setting 2),
    // then the presentation when the kind reads one.
    void start_series(int skill_type, int questions, eng::Random& random, eng::Log* log = nullptr);

    // The multiplier reached so far: the percentage for `right_in_series` right
    // answers in the row of `attack_skill`, times 0.01.
    float damage_factor() const;

    // Clears the answer flag and the attack and battle tallies; the series
    // settings, the question and `previous_*` stay.
    void reset_rewards();
};

}  // namespace jq
