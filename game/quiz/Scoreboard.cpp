#include "game/quiz/Scoreboard.h"

#include <algorithm>
#include <string>

#include "engine/core/log.h"
#include "engine/core/random.h"

namespace jq {

namespace {

// The presentation for the vowel-only and mixed kinds: 0 hearing, 1 syllable
// to romanisation, 2 romanisation to syllable. Setting 1 draws one of the two
// romanisation directions; a setting the page never writes keeps the old one.
void choose_presentation(int questions, int& quiz_type_b, eng::Random& random) {
    switch (questions) {
        case 2:
            quiz_type_b = random.range(0, 3);
            break;
        case 1:
            quiz_type_b = random.range(1, 3);
            break;
        case 0:
            quiz_type_b = 0;
            break;
        default:
            break;
    }
}

}  // namespace

void Scoreboard::tell_me_aattack_type(int skill_type, int questions, eng::Random& random, eng::Log* log) {
    // The normal attack asks one question; every other quiz attack is a skill.
    total_quantity = skill_type == to_int(jq::SkillType::kNormalAttack) ? 1 : 3;
    if (level < kFirstConsonantStage) {
        quiz_type_a = kQuizOnlyVowels;
        choose_presentation(questions, quiz_type_b, random);
    } else if (questions == 2) {
        // Every kind is open. Finding the vowel or the consonant has a
        // presentation of its own, so QuizTypeB is drawn for the mixed kind only.
        quiz_type_a = random.range(kQuizMix, kQuizFindConsonant + 1);
        if (quiz_type_a == kQuizMix) quiz_type_b = random.range(0, 3);
    } else {
        quiz_type_a = kQuizMix;
        choose_presentation(questions, quiz_type_b, random);
    }
    if (log != nullptr) {
        log->line("考試題型=" + std::to_string(quiz_type_a) + ",分類題型=" + std::to_string(quiz_type_b));
    }
    skill = skill_type;
    round_correct = 0;
    now_quantity = 0;
}

float Scoreboard::now_damage() const {
    const std::vector<int>& row = magnification[skill == to_int(SkillType::kNormalAttack) ? 0 : 1];
    // A series never has more right answers than questions; a count outside the
    // row is held to its nearest end rather than read past it.
    const int last = static_cast<int>(row.size()) - 1;
    const int right = std::clamp(round_correct, 0, last);
    return static_cast<float>(row[static_cast<size_t>(right)]) * 0.01f;
}

void Scoreboard::reset_rewards() {
    can_reply = false;
    round_correct = 0;
    correct_score = 0;
    wrong_score = 0;
    use_props = 0;
    unleashed = 0;
}

}  // namespace jq
