/*
 * Fills the game's vowel, consonant and syllable tables once, in the constructor. The single
 * letters and their romanisations are copied first, because the syllable grid is then built from
 * them. The tables share one vowel order and one consonant order, so a change of order has to be
 * made in all of them together, the index tables of the header included.
 */
#include "game/hangul/Hangul.h"

namespace jq {

namespace {

constexpr std::array<char32_t, kVowelCount> kVowelJamo = {
    0x314F, 0x3153, 0x3157, 0x315C, 0x3161, 0x3163, 0x3150, 0x3154, 0x315A, 0x315F, 0x3151,
    0x3155, 0x315B, 0x3160, 0x3152, 0x3156, 0x3158, 0x315D, 0x3159, 0x315E, 0x3162};
constexpr std::array<const char*, kVowelCount> kVowelRoma = {"a",   "eo", "o",  "u",  "eu",  "i",  "ae",
                                                             "e",   "oe", "wi", "ya", "yeo", "yo", "yu",
                                                             "yae", "ye", "wa", "wo", "wae", "we", "ui"};
constexpr std::array<char32_t, kConsonantCount> kConsonantJamo = {
    0x3131, 0x3134, 0x3137, 0x3139, 0x3141, 0x3142, 0x3145, 0x3147, 0x3148, 0x314A,
    0x314B, 0x314C, 0x314D, 0x314E, 0x3132, 0x3138, 0x3143, 0x3146, 0x3149};
constexpr std::array<const char*, kConsonantCount> kConsonantRoma = {
    "k/g", "n", "t/d", "l/r", "m",  "p/b", "s",  "ng*", "j", "ch",
    "k",   "t", "p",   "h",   "kk", "tt",  "pp", "ss",  "jj"};

}  // namespace

// The sequence length follows from the size of the code point: the first byte carries the length
// mark and the top bits, and each later byte carries six more bits. For example 0x3131 becomes E3
// 84 B1.
std::string utf8_encode(char32_t cp) {
    std::string out;
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
    return out;
}

Hangul::Hangul() {
    for (int v = 0; v < kVowelCount; ++v) {
        vowel[v] = utf8_encode(kVowelJamo[v]);
        vowel_romanisation[v] = kVowelRoma[v];
    }
    for (int c = 0; c < kConsonantCount; ++c) {
        consonant[c] = utf8_encode(kConsonantJamo[c]);
        consonant_romanisation[c] = kConsonantRoma[c];
    }
    for (int v = 0; v < kVowelCount; ++v) {
        for (int c = 0; c < kConsonantCount; ++c) {
            // Unicode lays out syllables by initial, then 21 medials, then 28 finals; the multiple
            // of 28 selects the slot with no final consonant. For v = 1, c = 0 this is 0xAC00 + (0
            // * 21 + 4) * 28 = 0xAC70.
            const char32_t cp =
                0xAC00 + static_cast<char32_t>((kInitialIndex[c] * 21 + kMedialIndex[v]) * 28);
            syllables[v][c] = utf8_encode(cp);
            const std::string& cons = consonant_romanisation[c];
            const std::string& vow = vowel_romanisation[v];
            // The silent consonant adds no sound at the start of a syllable, so its "ng*" is left
            // out and the vowel stands alone.
            if (c == kSilentConsonant) {
                romanisation[v][c] = vow;
            } else if (const auto slash = cons.find('/'); slash != std::string::npos) {
                // Both readings get the vowel: "k/g" with "eo" gives "keo/geo", whose voice clip
                // is then named "keogeo".
                romanisation[v][c] = cons.substr(0, slash) + vow + "/" + cons.substr(slash + 1) + vow;
            } else {
                romanisation[v][c] = cons + vow;
            }
        }
    }
}

std::string Hangul::voice_name(const std::string& romanisation) {
    std::string out;
    for (char ch : romanisation) {
        if (ch != '/') out += ch;
    }
    return out;
}

}  // namespace jq
