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
void choose_presentation(int Questions, int& QuizTypeB, eng::Random& random) {
    switch (Questions) {
        case 2:
            QuizTypeB = random.range(0, 3);
            break;
        case 1:
            QuizTypeB = random.range(1, 3);
            break;
        case 0:
            QuizTypeB = 0;
            break;
        default:
            break;
    }
}

}  // namespace

void Scoreboard::TellMeAattackType(int SkillType, int Questions, eng::Random& random, eng::Log* log) {
    // The normal attack asks one question; every other quiz attack is a skill.
    Total_Quantity = SkillType == to_int(jq::SkillType::kNormalAttack) ? 1 : 3;
    if (Level < kFirstConsonantStage) {
        QuizTypeA = kQuizOnlyVowels;
        choose_presentation(Questions, QuizTypeB, random);
    } else if (Questions == 2) {
        // Every kind is open. Finding the vowel or the consonant has a
        // presentation of its own, so QuizTypeB is drawn for the mixed kind only.
        QuizTypeA = random.range(kQuizMix, kQuizFindConsonant + 1);
        if (QuizTypeA == kQuizMix) QuizTypeB = random.range(0, 3);
    } else {
        QuizTypeA = kQuizMix;
        choose_presentation(Questions, QuizTypeB, random);
    }
    if (log != nullptr) {
        log->line("考試題型=" + std::to_string(QuizTypeA) + ",分類題型=" + std::to_string(QuizTypeB));
    }
    Skill = SkillType;
    Round_Correct = 0;
    Now_Quantity = 0;
}

float Scoreboard::nowDamage() const {
    const std::vector<int>& row = Magnification[Skill == to_int(SkillType::kNormalAttack) ? 0 : 1];
    // A series never has more right answers than questions; a count outside the
    // row is held to its nearest end rather than read past it.
    const int last = static_cast<int>(row.size()) - 1;
    const int right = std::clamp(Round_Correct, 0, last);
    return static_cast<float>(row[static_cast<size_t>(right)]) * 0.01f;
}

void Scoreboard::isRest() {
    canReply = false;
    Round_Correct = 0;
    Correct_Score = 0;
    Wrong_Score = 0;
    Use_Props = 0;
    Unleashed = 0;
}

}  // namespace jq
