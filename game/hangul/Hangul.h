#pragma once
// The teaching material of the whole game: the 21 vowels, the 19 initial
// consonants and the 399 open syllables with their romanisations.
// Grids are indexed [VowelIndex][ConsonantIndex]; every cell is computed once
// from the Unicode composition rule and never changes afterwards. It sits as a
// component on the last child of the game controller's object.
#include <array>
#include <string>

#include "engine/core/node.h"

namespace jq {

inline constexpr int kVowelCount = 21;
inline constexpr int kConsonantCount = 19;
inline constexpr int kSilentConsonant = 7;  // ㅇ, used by the vowel-only quizzes

class Hangul : public eng::Component {
public:
    Hangul();

    std::array<std::array<std::string, kConsonantCount>, kVowelCount> syllables;
    std::array<std::array<std::string, kConsonantCount>, kVowelCount> romanisation;
    std::array<std::string, kVowelCount> vowel;
    std::array<std::string, kVowelCount> vowel_romanisation;
    std::array<std::string, kConsonantCount> consonant;
    std::array<std::string, kConsonantCount> consonant_romanisation;

    // Unicode medial (jungseong) index of each vowel and initial (choseong)
    // index of each consonant, in the game's own order.
    static constexpr std::array<int, kVowelCount> kMedialIndex = {0, 4,  8,  13, 18, 20, 1,  5,  11, 16, 2,
                                                                  6, 12, 17, 3,  7,  9,  14, 10, 15, 19};
    static constexpr std::array<int, kConsonantCount> kInitialIndex = {0,  2,  3,  5,  6, 7, 9, 11, 12, 14,
                                                                       15, 16, 17, 18, 1, 4, 8, 10, 13};

    // The name of a syllable's voice clip: its romanisation without "/".
    static std::string voice_name(const std::string& romanisation);
};

// UTF-8 encoding of one code point.
std::string utf8_encode(char32_t cp);

}  // namespace jq
