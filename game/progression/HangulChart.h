#pragma once
// The Hangul chart and its syllable sheet. The sheet shows how a syllable is composed
// (consonant + vowel with both romanisations, the syllable in large print and its
// romanisation) with buttons to hear it in each voice; the quiz opens it for the
// question's syllable.
#include <string>

#include "engine/core/node.h"
#include "engine/core/widgets.h"

namespace jq {

class BattleHost;
class Hangul;

// The syllable sheet.
class SyllableSheet : public eng::Behaviour {
public:
    explicit SyllableSheet(BattleHost& game) : game_(game) {}

    // Set by the scene after construction; see check_parts().
    eng::Text* syllable_text = nullptr;
    eng::Button* voice_a = nullptr;  // actor 1
    eng::Button* voice_b = nullptr;  // actor 2
    void show_syllable(const std::string& x);
    void close();

    // Checks the text and voice buttons the scene hands over after construction: a
    // missing one throws, naming it. Runs when the sheet wakes and, for the main scene,
    // at launch (the sheet is hidden at start).
    void check_parts() const;

protected:
    void awake() override;

private:
    BattleHost& game_;
};

class HangulChart : public eng::Behaviour {
public:
    HangulChart(BattleHost& game, SyllableSheet& sheet) : syllable_sheet(&sheet), game_(game) {}

    SyllableSheet* const syllable_sheet;
    int shown_vowel = 0;
    int shown_consonant = 0;

    void play_voice(int name);
    void open_letter_sheet(int vowel, int consonant);
    // The sheet text of vowel x and consonant y.
    static std::string sheet_text(const Hangul& k, int x, int y);

private:
    BattleHost& game_;
};

}  // namespace jq
