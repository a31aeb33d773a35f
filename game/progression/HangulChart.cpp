#include "game/progression/HangulChart.h"

#include <algorithm>

#include "engine/core/engine.h"
#include "engine/core/required.h"
#include "game/battle/BattleHost.h"
#include "game/hangul/Hangul.h"
#include "game/presentation/SoundPlayer.h"
#include "game/save/Save.h"

namespace jq {

void SyllableSheet::check_parts() const {
    eng::required(syllable_text, "SyllableSheet", "the syllable text");
    eng::required(voice_a, "SyllableSheet", "the first voice button");
    eng::required(voice_b, "SyllableSheet", "the second voice button");
}

void SyllableSheet::awake() { check_parts(); }

void SyllableSheet::show_syllable(const std::string& x) {
    syllable_text->set_text(x);
    for (auto [b, label] : {std::pair{voice_a, "Ilu"}, std::pair{voice_b, "Marn"}}) {
        b->set_interactable(true);
        if (eng::Node* c = b->node().child(0)) {
            if (auto* t = c->get<eng::Text>()) t->set_text(label);
        }
    }
    node().set_active(true);
}

void SyllableSheet::close() {
    game_.sound.play_sound_effect("Touch2");
    node().set_active(false);
}

std::string HangulChart::sheet_text(const Hangul& k, int x, int y) {
    const size_t v = static_cast<size_t>(std::clamp(x, 0, kVowelCount - 1));
    const size_t c = static_cast<size_t>(std::clamp(y, 0, kConsonantCount - 1));
    return "<color=#FFFA94>" + k.consonant[c] + "</color> + <color=#FFFA94>" + k.vowel[v] +
           "</color>\n<size=20>[ <color=#FFFA94>" + k.consonant_romanisation[c] +
           "</color> ]  +  [ <color=#FFFA94>" + k.vowel_romanisation[v] + "</color> ]</size>\n\n<size=80>" +
           k.syllables[v][c] + "</size>\n[ " + k.romanisation[v][c] + " ]\n";
}

void HangulChart::play_voice(int name) {
    game_.sound.play_voice(
        name,
        game_.hangul.romanisation[static_cast<size_t>(shown_vowel)][static_cast<size_t>(shown_consonant)]);
}

void HangulChart::open_letter_sheet(int vowel, int consonant) {
    shown_vowel = std::clamp(vowel, 0, kVowelCount - 1);
    shown_consonant = std::clamp(consonant, 0, kConsonantCount - 1);
    syllable_sheet->show_syllable(sheet_text(game_.hangul, shown_vowel, shown_consonant));
    play_voice(game_.save.voice_actor());
}

}  // namespace jq
