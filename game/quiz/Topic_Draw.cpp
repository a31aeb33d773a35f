#include "game/quiz/Topic_Draw.h"

#include <algorithm>
#include <string>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "game/hangul/Korean.h"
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

Topic_Draw::Topic_Draw(Scoreboard& score, eng::Random& random, Save save, eng::Log* log)
    : Score(score), random_(random), save_(save), log_(log) {}

// `Level` is a stage number, 0..15; any other value reads the nearest row.
LetterRange Topic_Draw::vowel_range() const {
    return QuizVowel[static_cast<size_t>(std::clamp(Score.Level, 0, kLetterRangeRows - 1))];
}

LetterRange Topic_Draw::consonant_range() const {
    return QuizConsonant[static_cast<size_t>(std::clamp(Score.Level, 0, kLetterRangeRows - 1))];
}

// The panel has three buttons: a count outside 2..3 is held to the nearest,
// so the answer slot always names a button that exists.
int Topic_Draw::options() const { return std::clamp(Score.Few_Options, 2, 3); }

bool Topic_Draw::tutorial_over() const { return save_.tutorial_done(); }

int Topic_Draw::draw(LetterRange range) { return random_.range(range.lo, range.hi); }

void Topic_Draw::say(std::string_view text, int value) {
    if (log_ != nullptr) log_->line(std::string(text) + std::to_string(value));
}

void Topic_Draw::draw_slot() { Score.Correct_Answer = random_.range(0, options()); }

bool Topic_Draw::PreviousTopic() {
    if (tutorial_over() && Score.Topic_A == Score.Previous_A && Score.Topic_B == Score.Previous_B) {
        if (log_ != nullptr) log_->line("跟上一題撞題!!");
        return true;
    }
    Score.Previous_A = Score.Topic_A;
    Score.Previous_B = Score.Topic_B;
    return false;
}

void Topic_Draw::AddVowel(int vowel) {
    mVowel.clear();
    switch (vowel) {
        case 0:   // ㅏ
        case 10:  // ㅑ
            mVowel = {0, 10};
            break;
        case 5:   // ㅣ
        case 20:  // ㅢ
            mVowel = {5, 20};
            break;
        case 6:   // ㅐ
        case 7:   // ㅔ
        case 14:  // ㅒ
        case 15:  // ㅖ
            mVowel = {6, 7, 14, 15};
            break;
        case 8:   // ㅚ
        case 18:  // ㅙ
        case 19:  // ㅞ
            mVowel = {8, 18, 19};
            break;
        default:
            mVowel = {vowel};
            break;
    }
}

bool Topic_Draw::CheckingVowels(int vowel) const {
    return std::find(mVowel.begin(), mVowel.end(), vowel) != mVowel.end();
}

// The rejection loops below end only when the range holds an acceptable
// letter. Every stage a kind is played on does (each vowel range outlasts the
// largest group, each consonant range has four letters or more), but a kind
// played off its stages would not: consonant rows 0..8 are empty, and stage 5
// offers only ㅠ ㅒ ㅖ. Rather than loop forever the draw then widens to the
// whole table, which always has one; on the stages the kinds belong to it
// never widens, so their draws are untouched.
int Topic_Draw::draw_free_vowel(LetterRange range) {
    bool any = false;
    for (int v = first_of(range); v < end_of(range) && !any; ++v) any = !CheckingVowels(v);
    if (!any) range = kAllVowels;
    int vowel = 0;
    do {
        vowel = draw(range);
    } while (CheckingVowels(vowel));
    return vowel;
}

int Topic_Draw::draw_other_consonant(LetterRange range, std::initializer_list<int> taken) {
    bool any = false;
    for (int c = first_of(range); c < end_of(range) && !any; ++c) any = !contains(taken, c);
    if (!any) range = kAllConsonants;
    int consonant = 0;
    do {
        consonant = draw(range);
    } while (contains(taken, consonant));
    return consonant;
}

void Topic_Draw::draw_free_syllable(std::initializer_list<int> taken, int& vowel, int& consonant) {
    LetterRange vowels = vowel_range();
    LetterRange consonants = consonant_range();
    // A syllable is refused only when both its vowel is in mVowel and its
    // consonant is taken; one free vowel or one free consonant is enough.
    bool any = false;
    for (int v = first_of(vowels); v < end_of(vowels) && !any; ++v) any = !CheckingVowels(v);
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
    } while (CheckingVowels(vowel) && contains(taken, consonant));
}

void Topic_Draw::draw_mixed_question() {
    do {
        Score.Topic_A = draw(vowel_range());
        Score.Topic_B = draw(consonant_range());
    } while (PreviousTopic());
}

void Topic_Draw::LotteryOnlyVowels() {
    draw_slot();
    Score.Topic_B = kSilentConsonant;
    Score.Wrong1_B = kSilentConsonant;
    Score.Wrong2_B = kSilentConsonant;
    // The tutorial always asks 아 and may ask it twice in a row.
    do {
        Score.Topic_A = tutorial_over() ? draw(vowel_range()) : 0;
        say("母音", Score.Topic_A);
    } while (PreviousTopic());
    AddVowel(Score.Topic_A);
    Score.Wrong1_A = draw_free_vowel(vowel_range());
    mVowel.push_back(Score.Wrong1_A);
    // Vowel-only questions belong to stages 0..8, which have two buttons; a
    // third button, should one be shown, gets a proper distractor all the same.
    if (options() > 2) Score.Wrong2_A = draw_free_vowel(vowel_range());
}

void Topic_Draw::LotteryMix() {
    draw_slot();
    draw_mixed_question();
    AddVowel(Score.Topic_A);
    // A distractor on the question's consonant keeps out of its vowel group;
    // on another consonant any vowel will do.
    draw_free_syllable({Score.Topic_B}, Score.Wrong1_A, Score.Wrong1_B);
    mVowel.push_back(Score.Wrong1_A);
    if (options() > 2) {
        draw_free_syllable({Score.Topic_B, Score.Wrong1_B}, Score.Wrong2_A, Score.Wrong2_B);
    }
}

// The distractors' consonants are neither drawn nor changed.
void Topic_Draw::LotteryFindVowels() {
    draw_slot();
    draw_mixed_question();
    AddVowel(Score.Topic_A);
    Score.Wrong1_A = draw_free_vowel(vowel_range());
    mVowel.push_back(Score.Wrong1_A);
    if (options() > 2) Score.Wrong2_A = draw_free_vowel(vowel_range());
}

// The distractors' vowels are neither drawn nor changed, nor is mVowel.
void Topic_Draw::LotteryFindConsonant() {
    draw_slot();
    draw_mixed_question();
    Score.Wrong1_B = draw_other_consonant(consonant_range(), {Score.Topic_B});
    if (options() > 2) {
        Score.Wrong2_B = draw_other_consonant(consonant_range(), {Score.Topic_B, Score.Wrong1_B});
    }
}

// `QuizTypeA` is only ever set by TellMeAattackType, to 0..3; anything else
// draws the mixed kind, which every stage can show.
void Topic_Draw::LotteryByType() {
    switch (Score.QuizTypeA) {
        case kQuizOnlyVowels:
            LotteryOnlyVowels();
            break;
        case kQuizFindVowel:
            LotteryFindVowels();
            break;
        case kQuizFindConsonant:
            LotteryFindConsonant();
            break;
        default:
            LotteryMix();
            break;
    }
}

}  // namespace jq
