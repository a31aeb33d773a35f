#pragma once
// The drawing half of the quiz panel: the letters each stage asks, and the
// drawing of one question with its wrong options (distractors) into the
// quiz record. The panel owns one and calls draw_question before each
// question it shows.
//
// A question or a distractor is a syllable (VowelIndex, ConsonantIndex) into
// the tables of `Korean`. The drawing keeps vowels that sound alike out of one
// question, never repeats the question just before once the tutorial is over,
// and puts the right answer on a random button.
//
// Every draw comes from the one `eng::Random`, in a fixed order (replays and
// tests rely on it): first the answer slot, then the question (vowel, then
// consonant, again after each rejected attempt), then the first distractor,
// then the second, each attempt drawing its vowel before its consonant.
#include <array>
#include <initializer_list>
#include <string_view>
#include <vector>

#include "game/quiz/Scoreboard.h"
#include "game/save/GameIds.h"
#include "game/save/Save.h"

namespace eng {
class Log;
class Random;
}  // namespace eng

namespace jq {

// Letters a stage draws from: lo..hi-1. An empty range {0, 0} draws 0.
struct LetterRange {
    int lo = 0;
    int hi = 0;
};

inline constexpr int kLetterRangeRows = 16;  // one row per battle stage
// The leader who keeps every battle at two answer buttons.
inline constexpr int kTwoButtonLeader = to_int(TargetHero::kQueen);

// Answer buttons of a battle: three from stage 9 on, unless Queen leads.
int option_count_for(int level, int leader);

class QuestionDrawer {
public:
    // `save` tells whether the tutorial is over; `log` may be null.
    QuestionDrawer(Scoreboard& score, eng::Random& random, Save save, eng::Log* log = nullptr);

    // The letters of each stage. Vowels: the simple vowels, then ㅐ ㅔ ㅚ ㅟ, the
    // y-vowels and the w-vowels with ㅢ, each group followed by a review stage.
    // Consonants from stage 9 on, group by group; stages 0..8 ask vowels only
    // and never read their consonant row.
    // clang-format off
    static constexpr std::array<LetterRange, kLetterRangeRows> kQuizVowel = {{
        {0, 3}, {3, 6}, {6, 10}, {0, 10},     // stages 0..3:  ㅏ ㅓ ㅗ | ㅜ ㅡ ㅣ | ㅐ ㅔ ㅚ ㅟ | review
        {10, 13}, {13, 16}, {0, 16},          // stages 4..6:  ㅑ ㅕ ㅛ | ㅠ ㅒ ㅖ | review
        {16, 21}, {0, 21},                    // stages 7..8:  ㅘ ㅝ ㅙ ㅞ ㅢ | review
        {0, 21}, {0, 21}, {0, 21}, {0, 21},   // stages 9..15: every vowel
        {0, 21}, {0, 21}, {0, 21}}};
    static constexpr std::array<LetterRange, kLetterRangeRows> kQuizConsonant = {{
        {0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0},
        {0, 4},                               // stage 9:  ㄱ ㄴ ㄷ ㄹ
        {4, 9}, {0, 9},                       // 10, 11:   ㅁ ㅂ ㅅ ㅇ ㅈ | review
        {9, 14}, {0, 14},                     // 12, 13:   ㅊ ㅋ ㅌ ㅍ ㅎ | review
        {14, 19}, {0, 19}}};                  // 14, 15:   ㄲ ㄸ ㅃ ㅆ ㅉ | review
    // clang-format on

    // Vowels a distractor's vowel must avoid.
    std::vector<int> avoided_vowels;

    // Kind 0: vowel-only syllables (consonant ㅇ); stages 0..8.
    void draw_vowel_only();
    // Kind 1: syllables of the stage's vowels and consonants.
    void draw_syllable();
    // Kind 2: find the vowel; distractors are vowels only.
    void draw_find_vowel();
    // Kind 3: find the consonant; distractors are consonants only.
    void draw_find_consonant();
    // The drawing of the record's `drawing_kind`.
    void draw_question();

    // True when the question just drawn repeats the previous one after the
    // tutorial (the caller draws again); otherwise it becomes the previous one.
    bool repeats_previous();
    // Fills `avoided_vowels` with the vowel's similar-sound group.
    void avoid_sound_alikes(int vowel);
    bool is_avoided(int vowel) const;

    Scoreboard& score;

private:
    LetterRange vowel_range() const;
    LetterRange consonant_range() const;
    int options() const;
    bool tutorial_over() const;
    int draw(LetterRange range);

    void draw_right_button();
    // Redraws the question (vowel, consonant) until the no-repeat check passes.
    void draw_mixed_question();
    // A vowel of `range` outside `avoided_vowels`.
    int draw_free_vowel(LetterRange range);
    // A consonant of `range` other than those in `taken`.
    int draw_other_consonant(LetterRange range, std::initializer_list<int> taken);
    // A syllable that does not pair a vowel of `avoided_vowels` with a consonant of `taken`.
    void draw_free_syllable(std::initializer_list<int> taken, int& vowel, int& consonant);
    void log_value(std::string_view text, int value);

    eng::Random& random_;
    Save save_;
    eng::Log* log_;
};

}  // namespace jq
