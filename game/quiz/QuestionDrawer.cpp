#include "game/quiz/QuestionDrawer.h"

#include <algorithm>
#include <string>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "game/hangul/Hangul.h"
#include "game/save/Save.h"

namespace jq {

namespace {

constexpr LetterRange kAllVowels{0, kVowelCount};
constexpr LetterRange kAllConsonants{0, kConsonantCount};

// The letters a draw over `range` can give: an empty range gives its lo.
int first_of(LetterRange r) { return r.lo; }
int end_of(LetterRange r) { return r.hi > r.lo ? r.hi : r.lo + 1; }

bool contains(std::initializer_list<int> values, int value) {
    return std::find(values.begin(), values.end(), value) != values.end();
}

}  // namespace

int few_options_for(int level, int leader) {
    return level >= kFirstConsonantStage && leader != kTwoButtonLeader ? 3 : 2;
}

QuestionDrawer::QuestionDrawer(Scoreboard& score, eng::Random& random, Save save, eng::Log* log)
    : score(score), random_(random), save_(save), log_(log) {}

// `Level` is a stage number, 0..15; any other value reads the nearest row.
LetterRange QuestionDrawer::vowel_range() const {
    return kQuizVowel[static_cast<size_t>(std::clamp(score.level, 0, kLetterRangeRows - 1))];
}

LetterRange QuestionDrawer::consonant_range() const {
    return kQuizConsonant[static_cast<size_t>(std::clamp(score.level, 0, kLetterRangeRows - 1))];
}

// The panel has three buttons: a count outside 2..3 is held to the nearest,
// so the answer slot always names a button that exists.
int QuestionDrawer::options() const { return std::clamp(score.few_options, 2, 3); }

bool QuestionDrawer::tutorial_over() const { return save_.tutorial_done(); }

int QuestionDrawer::draw(LetterRange range) { return random_.range(range.lo, range.hi); }

void QuestionDrawer::say(std::string_view text, int value) {
    if (log_ != nullptr) log_->line(std::string(text) + std::to_string(value));
}

void QuestionDrawer::draw_slot() { score.correct_answer = random_.range(0, options()); }

bool QuestionDrawer::previous_topic() {
    if (tutorial_over() && score.topic_a == score.previous_a && score.topic_b == score.previous_b) {
        if (log_ != nullptr) log_->line("跟上一題撞題!!");
        return true;
    }
    score.previous_a = score.topic_a;
    score.previous_b = score.topic_b;
    return false;
}

void QuestionDrawer::add_vowel(int vowel) {
    m_vowel.clear();
    switch (vowel) {
        case 0:   // ㅏ
        case 10:  // ㅑ
            m_vowel = {0, 10};
            break;
        case 5:   // ㅣ
        case 20:  // ㅢ
            m_vowel = {5, 20};
            break;
        case 6:   // ㅐ
        case 7:   // ㅔ
        case 14:  // ㅒ
        case 15:  // ㅖ
            m_vowel = {6, 7, 14, 15};
            break;
        case 8:   // ㅚ
        case 18:  // ㅙ
        case 19:  // ㅞ
            m_vowel = {8, 18, 19};
            break;
        default:
            m_vowel = {vowel};
            break;
    }
}

bool QuestionDrawer::checking_vowels(int vowel) const {
    return std::find(m_vowel.begin(), m_vowel.end(), vowel) != m_vowel.end();
}

// The rejection loops below end only when the range holds an acceptable
// letter. Every stage a kind is played on does (each vowel range outlasts the
// largest group, each consonant range has four letters or more), but a kind
// played off its stages would not: consonant rows 0..8 are empty, and stage 5
// offers only ㅠ ㅒ ㅖ. Rather than loop forever the draw then widens to the
// whole table, which always has one; on the stages the kinds belong to it
// never widens, so their draws are untouched.
int QuestionDrawer::draw_free_vowel(LetterRange range) {
    bool any = false;
    for (int v = first_of(range); v < end_of(range) && !any; ++v) any = !checking_vowels(v);
    if (!any) range = kAllVowels;
    int vowel = 0;
    do {
        vowel = draw(range);
    } while (checking_vowels(vowel));
    return vowel;
}

int QuestionDrawer::draw_other_consonant(LetterRange range, std::initializer_list<int> taken) {
    bool any = false;
    for (int c = first_of(range); c < end_of(range) && !any; ++c) any = !contains(taken, c);
    if (!any) range = kAllConsonants;
    int consonant = 0;
    do {
        consonant = draw(range);
    } while (contains(taken, consonant));
    return consonant;
}

void QuestionDrawer::draw_free_syllable(std::initializer_list<int> taken, int& vowel, int& consonant) {
    LetterRange vowels = vowel_range();
    LetterRange consonants = consonant_range();
    // A syllable is refused only when both its vowel is in mVowel and its
    // consonant is taken; one free vowel or one free consonant is enough.
    bool any = false;
    for (int v = first_of(vowels); v < end_of(vowels) && !any; ++v) any = !checking_vowels(v);
    for (int c = first_of(consonants); c < end_of(consonants) && !any; ++c) {
        any = !contains(taken, c);
    }
    if (!any) {
        vowels = kAllVowels;
        consonants = kAllConsonants;
    }
    do {
        vowel = draw(vowels);
        consonant = draw(consonants);
    } while (checking_vowels(vowel) && contains(taken, consonant));
}

void QuestionDrawer::draw_mixed_question() {
    do {
        score.topic_a = draw(vowel_range());
        score.topic_b = draw(consonant_range());
    } while (previous_topic());
}

void QuestionDrawer::lottery_only_vowels() {
    draw_slot();
    score.topic_b = kSilentConsonant;
    score.wrong1_b = kSilentConsonant;
    score.wrong2_b = kSilentConsonant;
    // The tutorial always asks 아 and may ask it twice in a row.
    do {
        score.topic_a = tutorial_over() ? draw(vowel_range()) : 0;
        say("母音", score.topic_a);
    } while (previous_topic());
    add_vowel(score.topic_a);
    score.wrong1_a = draw_free_vowel(vowel_range());
    m_vowel.push_back(score.wrong1_a);
    // Vowel-only questions belong to stages 0..8, which have two buttons; a
    // third button, should one be shown, gets a proper distractor all the same.
    if (options() > 2) score.wrong2_a = draw_free_vowel(vowel_range());
}

void QuestionDrawer::lottery_mix() {
    draw_slot();
    draw_mixed_question();
    add_vowel(score.topic_a);
    // A distractor on the question's consonant keeps out of its vowel group;
    // on another consonant any vowel will do.
    draw_free_syllable({score.topic_b}, score.wrong1_a, score.wrong1_b);
    m_vowel.push_back(score.wrong1_a);
    if (options() > 2) {
        draw_free_syllable({score.topic_b, score.wrong1_b}, score.wrong2_a, score.wrong2_b);
    }
}

// The distractors' consonants are neither drawn nor changed.
void QuestionDrawer::lottery_find_vowels() {
    draw_slot();
    draw_mixed_question();
    add_vowel(score.topic_a);
    score.wrong1_a = draw_free_vowel(vowel_range());
    m_vowel.push_back(score.wrong1_a);
    if (options() > 2) score.wrong2_a = draw_free_vowel(vowel_range());
}

// The distractors' vowels are neither drawn nor changed, nor is mVowel.
void QuestionDrawer::lottery_find_consonant() {
    draw_slot();
    draw_mixed_question();
    score.wrong1_b = draw_other_consonant(consonant_range(), {score.topic_b});
    if (options() > 2) {
        score.wrong2_b = draw_other_consonant(consonant_range(), {score.topic_b, score.wrong1_b});
    }
}

// `QuizTypeA` is only ever set by TellMeAattackType, to 0..3; anything else
// draws the mixed kind, which every stage can show.
void QuestionDrawer::lottery_by_type() {
    switch (score.quiz_type_a) {
        case kQuizOnlyVowels:
            lottery_only_vowels();
            break;
        case kQuizFindVowel:
            lottery_find_vowels();
            break;
        case kQuizFindConsonant:
            lottery_find_consonant();
            break;
        default:
            lottery_mix();
            break;
    }
}

}  // namespace jq
