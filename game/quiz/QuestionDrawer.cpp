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

int option_count_for(int level, int leader) {
    return level >= kFirstConsonantStage && leader != kTwoButtonLeader ? 3 : 2;
}

QuestionDrawer::QuestionDrawer(Scoreboard& score, eng::Random& random, Save save, eng::Log* log)
    : score(score), random_(random), save_(save), log_(log) {}

// `Level` is a stage number, 0..15; any other value reads the nearest row.
LetterRange QuestionDrawer::vowel_range() const {
    return kQuizVowel[static_cast<size_t>(std::clamp(score.stage, 0, kLetterRangeRows - 1))];
}

LetterRange QuestionDrawer::consonant_range() const {
    return kQuizConsonant[static_cast<size_t>(std::clamp(score.stage, 0, kLetterRangeRows - 1))];
}

// The panel has three buttons: a count outside 2..3 is held to the nearest,
// so the answer slot always names a button that exists.
int QuestionDrawer::options() const { return std::clamp(score.option_count, 2, 3); }

bool QuestionDrawer::tutorial_over() const { return save_.tutorial_done(); }

int QuestionDrawer::draw(LetterRange range) { return random_.range(range.lo, range.hi); }

void QuestionDrawer::log_value(std::string_view text, int value) {
    if (log_ != nullptr) log_->line(std::string(text) + std::to_string(value));
}

void QuestionDrawer::draw_right_button() { score.right_button = random_.range(0, options()); }

bool QuestionDrawer::repeats_previous() {
    if (tutorial_over() && score.answer_vowel == score.previous_vowel &&
        score.answer_consonant == score.previous_consonant) {
        if (log_ != nullptr) log_->line("跟上一題撞題!!");
        return true;
    }
    score.previous_vowel = score.answer_vowel;
    score.previous_consonant = score.answer_consonant;
    return false;
}

void QuestionDrawer::avoid_sound_alikes(int vowel) {
    avoided_vowels.clear();
    switch (vowel) {
        case 0:   // ㅏ
        case 10:  // ㅑ
            avoided_vowels = {0, 10};
            break;
        case 5:   // ㅣ
        case 20:  // ㅢ
            avoided_vowels = {5, 20};
            break;
        case 6:   // ㅐ
        case 7:   // ㅔ
        case 14:  // ㅒ
        case 15:  // ㅖ
            avoided_vowels = {6, 7, 14, 15};
            break;
        case 8:   // ㅚ
        case 18:  // ㅙ
        case 19:  // ㅞ
            avoided_vowels = {8, 18, 19};
            break;
        default:
            avoided_vowels = {vowel};
            break;
    }
}

bool QuestionDrawer::is_avoided(int vowel) const {
    return std::find(avoided_vowels.begin(), avoided_vowels.end(), vowel) != avoided_vowels.end();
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
    for (int v = first_of(range); v < end_of(range) && !any; ++v) any = !is_avoided(v);
    if (!any) range = kAllVowels;
    int vowel = 0;
    do {
        vowel = draw(range);
    } while (is_avoided(vowel));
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
    // A syllable is refused only when both its vowel is in avoided_vowels and its
    // consonant is taken; one free vowel or one free consonant is enough.
    bool any = false;
    for (int v = first_of(vowels); v < end_of(vowels) && !any; ++v) any = !is_avoided(v);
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
    } while (is_avoided(vowel) && contains(taken, consonant));
}

void QuestionDrawer::draw_mixed_question() {
    do {
        score.answer_vowel = draw(vowel_range());
        score.answer_consonant = draw(consonant_range());
    } while (repeats_previous());
}

void QuestionDrawer::draw_vowel_only() {
    draw_right_button();
    score.answer_consonant = kSilentConsonant;
    score.wrong1_consonant = kSilentConsonant;
    score.wrong2_consonant = kSilentConsonant;
    // The tutorial always asks 아 and may ask it twice in a row.
    do {
        score.answer_vowel = tutorial_over() ? draw(vowel_range()) : 0;
        log_value("母音", score.answer_vowel);
    } while (repeats_previous());
    avoid_sound_alikes(score.answer_vowel);
    score.wrong1_vowel = draw_free_vowel(vowel_range());
    avoided_vowels.push_back(score.wrong1_vowel);
    // Vowel-only questions belong to stages 0..8, which have two buttons; a
    // third button, should one be shown, gets a proper distractor all the same.
    if (options() > 2) score.wrong2_vowel = draw_free_vowel(vowel_range());
}

void QuestionDrawer::draw_syllable() {
    draw_right_button();
    draw_mixed_question();
    avoid_sound_alikes(score.answer_vowel);
    // A distractor on the question's consonant keeps out of its vowel group;
    // on another consonant any vowel will do.
    draw_free_syllable({score.answer_consonant}, score.wrong1_vowel, score.wrong1_consonant);
    avoided_vowels.push_back(score.wrong1_vowel);
    if (options() > 2) {
        draw_free_syllable({score.answer_consonant, score.wrong1_consonant}, score.wrong2_vowel,
                           score.wrong2_consonant);
    }
}

// The distractors' consonants are neither drawn nor changed.
void QuestionDrawer::draw_find_vowel() {
    draw_right_button();
    draw_mixed_question();
    avoid_sound_alikes(score.answer_vowel);
    score.wrong1_vowel = draw_free_vowel(vowel_range());
    avoided_vowels.push_back(score.wrong1_vowel);
    if (options() > 2) score.wrong2_vowel = draw_free_vowel(vowel_range());
}

// The distractors' vowels are neither drawn nor changed, nor is avoided_vowels.
void QuestionDrawer::draw_find_consonant() {
    draw_right_button();
    draw_mixed_question();
    score.wrong1_consonant = draw_other_consonant(consonant_range(), {score.answer_consonant});
    if (options() > 2) {
        score.wrong2_consonant =
            draw_other_consonant(consonant_range(), {score.answer_consonant, score.wrong1_consonant});
    }
}

// `drawing_kind` is only ever set by start_series, to 0..3; anything else
// draws the mixed kind, which every stage can show.
void QuestionDrawer::draw_question() {
    switch (score.drawing_kind) {
        case kQuizOnlyVowels:
            draw_vowel_only();
            break;
        case kQuizFindVowel:
            draw_find_vowel();
            break;
        case kQuizFindConsonant:
            draw_find_consonant();
            break;
        default:
            draw_syllable();
            break;
    }
}

}  // namespace jq
