#pragma once
// The Hangul chart, its syllable sheet and the lesson window. The chart shows four pages
// of vowel rows, each row the 19 syllables of that vowel with every consonant; a syllable
// is usable once the stages have taught its letters. Touching one plays its voice and,
// unless the player turned it off, opens the sheet, which shows how the syllable is
// composed (consonant + vowel with both romanisations, the syllable in large print and
// its romanisation) with buttons to hear it in each voice. The quiz opens the same sheet
// for the question's syllable.
#include <array>
#include <span>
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

// The lesson window: one lesson page of the text store, its heading and its body.
class LessonWindow : public eng::Behaviour {
public:
    explicit LessonWindow(BattleHost& game) : game_(game) {}

    static constexpr int kPageCount = 14;

    eng::Text* title = nullptr;
    eng::Text* body = nullptr;
    void open_page(int page);
    void close();

protected:
    void awake() override;

private:
    BattleHost& game_;
};

class HangulChart : public eng::Behaviour {
public:
    HangulChart(BattleHost& game, SyllableSheet& sheet) : syllable_sheet(&sheet), game_(game) {}

    static constexpr int kPageCount = 4;
    static constexpr int kRowCount = 6;
    static constexpr int kCellCount = 19;       // one per consonant
    static constexpr int kSilentConsonant = 7;  // ㅇ, usable from the start

    // One vowel row: its node (shown when the page has that many vowels), the vowel's
    // label and the syllable cells, cell j being consonant j.
    struct Row {
        eng::Node* node = nullptr;
        eng::Text* label = nullptr;
        std::array<eng::Button*, kCellCount> cells{};
    };

    SyllableSheet* const syllable_sheet;
    int shown_vowel = 0;
    int shown_consonant = 0;

    // Set by the scene after construction; see check_parts().
    eng::Node* window = nullptr;   // the chart's window, shown by open_close
    eng::Node* tab_bar = nullptr;  // hidden while the chart is shown
    std::array<Row, kRowCount> rows{};
    eng::Text* page_caption = nullptr;
    eng::Button* next_button = nullptr;
    eng::Button* previous_button = nullptr;
    eng::Text* sheet_toggle_label = nullptr;  // says whether a touch opens the sheet

    // Shows the chart on its first page (true) or hides it (false).
    void open_close(bool open);
    // The page buttons: +1 or -1.
    void turn_page(int x);
    // A cell was touched: row 0..5 of the current page, consonant 0..18.
    void open_cell(int row, int consonant);
    // Whether a touched cell also opens the sheet.
    void change_windows();
    int page() const { return page_; }

    // The vowels each page shows, as vowel indices.
    static std::span<const int> page_vowels(int page);
    // Whether the syllable of `vowel` and `consonant` is usable when the stored progress
    // ("Complete") is `progress`.
    static bool cell_unlocked(int progress, int vowel, int consonant);

    void play_voice(int name);
    // From the quiz: opens the sheet whatever the toggle says, and counts no mission.
    void open_letter_sheet(int vowel, int consonant);
    // The sheet text of vowel x and consonant y.
    static std::string sheet_text(const Hangul& k, int x, int y);

    // Checks the parts the scene hands over after construction: a missing one throws,
    // naming it. Runs when the chart wakes and, for the main scene, at launch.
    void check_parts() const;

protected:
    void awake() override;

private:
    void fill_page();
    void show_toggle();

    BattleHost& game_;
    int page_ = 0;
};

}  // namespace jq
