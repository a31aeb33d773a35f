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
void choose_presentation(int questions, int& presentation_kind, eng::Random& random) {
    switch (questions) {
        case 2:
            presentation_kind = random.range(0, 3);
            break;
        case 1:
            presentation_kind = random.range(1, 3);
            break;
        case 0:
            presentation_kind = 0;
            break;
        default:
            break;
    }
}

}  // namespace

void Scoreboard::start_series(int skill_type, int questions, eng::Random& random, eng::Log* log) {
    // The normal attack asks one question; every other quiz attack is a skill.
    series_length = skill_type == to_int(jq::SkillType::kNormalAttack) ? 1 : 3;
    if (stage < kFirstConsonantStage) {
        drawing_kind = kQuizOnlyVowels;
        choose_presentation(questions, presentation_kind, random);
    } else if (questions == 2) {
        // Every kind is open. Finding the vowel or the consonant has a
        // presentation of its own, so presentation_kind is drawn for the mixed kind only.
        drawing_kind = random.range(kQuizMix, kQuizFindConsonant + 1);
        if (drawing_kind == kQuizMix) presentation_kind = random.range(0, 3);
    } else {
        drawing_kind = kQuizMix;
        choose_presentation(questions, presentation_kind, random);
    }
    if (log != nullptr) {
        log->line("考試題型=" + std::to_string(drawing_kind) +
                  ",分類題型=" + std::to_string(presentation_kind));
    }
    attack_skill = skill_type;
    right_in_series = 0;
    questions_asked = 0;
}

float Scoreboard::damage_factor() const {
    const std::vector<int>& row = damage_percent[attack_skill == to_int(SkillType::kNormalAttack) ? 0 : 1];
    // A series never has more right answers than questions; a count outside the
    // row is held to its nearest end rather than read past it.
    const int last = static_cast<int>(row.size()) - 1;
    const int right = std::clamp(right_in_series, 0, last);
    return static_cast<float>(row[static_cast<size_t>(right)]) * 0.01f;
}

void Scoreboard::reset_rewards() {
    accepting_answer = false;
    right_in_series = 0;
    right_in_battle = 0;
    wrong_in_battle = 0;
    items_used = 0;
    team_skills_used = 0;
}

}  // namespace jq
