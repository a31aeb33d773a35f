/*
 * Runs the vowel chart, the syllable sheet it opens and the lesson window, which share one
 * BattleHost. The chart's page_ selects a list of vowel indices, and fill_page redraws the rows
 * from that list and the saved progress. A touch goes through open_cell, which turns the row into
 * a vowel index and stores it with the consonant in shown_vowel and shown_consonant; play_voice
 * reads that pair. The scene has to set the widget pointers before awake, which checks them.
 */
#include "game/progression/HangulChart.h"

#include <algorithm>

#include "engine/core/engine.h"
#include "engine/core/required.h"
#include "game/battle/BattleHost.h"
#include "game/hangul/Hangul.h"
#include "game/presentation/SoundPlayer.h"
#include "game/quiz/TextTables.h"
#include "game/save/ProgressReports.h"
#include "game/save/Save.h"

namespace jq {

namespace {

// ㅏ ㅓ ㅗ ㅜ ㅡ ㅣ; ㅐ ㅔ ㅚ ㅟ; ㅑ ㅕ ㅛ ㅠ ㅒ ㅖ; ㅘ ㅝ ㅙ ㅞ ㅢ.
constexpr std::array<int, 6> kPage0 = {0, 1, 2, 3, 4, 5};
constexpr std::array<int, 4> kPage1 = {6, 7, 8, 9};
constexpr std::array<int, 6> kPage2 = {10, 11, 12, 13, 14, 15};
constexpr std::array<int, 5> kPage3 = {16, 17, 18, 19, 20};

constexpr std::array<const char*, HangulChart::kPageCount> kPageCaptions = {
    "第 1 頁 - 單母音 6 個", "第 2 頁 - 單母音 4 個", "第 3 頁 - Y系複合母音 6 個",
    "第 4 頁 - 其他複合母音 5 個"};

// The letters the stages have taught by each progress value: {vowels, consonants}.
// Vowel v is taught when v < the first number, consonant c when c < the second.
constexpr std::array<std::array<int, 2>, 16> kTaught = {{{3, 0},
                                                         {6, 0},
                                                         {10, 0},
                                                         {10, 0},
                                                         {13, 0},
                                                         {16, 0},
                                                         {16, 0},
                                                         {21, 0},
                                                         {21, 0},
                                                         {21, 4},
                                                         {21, 9},
                                                         {21, 9},
                                                         {21, 14},
                                                         {21, 14},
                                                         {21, 19},
                                                         {21, 19}}};

constexpr float kLockedAlpha = 0.1f;

// Dims the whole cell through a group. The group is added only when the cell has none, because
// fill_page comes back to the same cells on every opening and page turn.
void set_cell_usable(eng::Button& cell, bool usable) {
    cell.set_interactable(usable);
    eng::Node& n = cell.node();
    auto* group = n.get<eng::Group>();
    if (!group) group = &n.add<eng::Group>();
    group->set_alpha(usable ? 1.0f : kLockedAlpha);
}

}  // namespace

void SyllableSheet::check_parts() const {
    eng::required(syllable_text, "SyllableSheet", "the syllable text");
    eng::required(voice_a, "SyllableSheet", "the first voice button");
    eng::required(voice_b, "SyllableSheet", "the second voice button");
}

void SyllableSheet::awake() { check_parts(); }

void SyllableSheet::show_syllable(const std::string& x) {
    syllable_text->set_text(x);
    // Each button is labelled with the voice folder name of its actor, 1 and 2 in SoundPlayer. A
    // button without a child or a text is still enabled, just not labelled.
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

void LessonWindow::awake() {
    eng::required(title, "LessonWindow", "the title");
    eng::required(body, "LessonWindow", "the body");
}

void LessonWindow::open_page(int page) {
    game_.sound.play_sound_effect("Touch1");
    const auto& pages = game_.texts.lesson_pages;
    // The touch sound has already played by now; a page outside the table leaves the window as it
    // was.
    if (page < 0 || static_cast<size_t>(page) >= pages.size()) return;
    const TextRow& row = pages[static_cast<size_t>(page)];
    const size_t column = static_cast<size_t>(game_.save.text_column());
    // A row too short for the player's text column falls back to its column 0: with two columns,
    // column 2 reads column 0.
    const std::string& text = row[column < row.size() ? column : 0];
    // The first underscore parts heading from body, and later ones stay in the body: "A_B_C" gives
    // "A" and "B_C". Without one, the whole text is the heading and the body is empty.
    const size_t cut = text.find('_');
    title->set_text(cut == std::string::npos ? text : text.substr(0, cut));
    body->set_text(cut == std::string::npos ? std::string() : text.substr(cut + 1));
    node().set_active(true);
}

void LessonWindow::close() {
    game_.sound.play_sound_effect("Touch2");
    node().set_active(false);
}

std::span<const int> HangulChart::page_vowels(int page) {
    switch (page) {
        case 0:
            return kPage0;
        case 1:
            return kPage1;
        case 2:
            return kPage2;
        default:
            return kPage3;
    }
}

// Progress is clamped to the table, so values above 15 count as 15. At progress 9 the entry is
// {21, 4}: every vowel is open with consonants 0 to 3, consonant 4 is locked, and 7 is open
// because the silent consonant needs only its vowel taught.
bool HangulChart::cell_unlocked(int progress, int vowel, int consonant) {
    const auto& [vowels, consonants] = kTaught[static_cast<size_t>(std::clamp(progress, 0, 15))];
    return vowel < vowels && (consonant < consonants || consonant == kSilentConsonant);
}

void HangulChart::check_parts() const {
    eng::required(window, "HangulChart", "the chart window");
    eng::required(tab_bar, "HangulChart", "the tab bar");
    eng::required(page_caption, "HangulChart", "the page caption");
    eng::required(next_button, "HangulChart", "the next page button");
    eng::required(previous_button, "HangulChart", "the previous page button");
    eng::required(sheet_toggle_label, "HangulChart", "the sheet toggle label");
    for (const Row& r : rows) {
        eng::required(r.node, "HangulChart", "a vowel row");
        eng::required(r.label, "HangulChart", "a vowel label");
        for (eng::Button* c : r.cells) eng::required(c, "HangulChart", "a syllable cell");
    }
}

void HangulChart::awake() {
    // Has to come first, since show_toggle writes to a label that check_parts makes sure is set.
    check_parts();
    show_toggle();
}

void HangulChart::open_close(bool open) {
    tab_bar->set_active(!open);
    if (open) {
        game_.sound.play_sound_effect("NextPage");
        page_ = 0;
        show_toggle();
        // Filled before the window is shown, so the cells already match the current progress when
        // it appears.
        fill_page();
    }
    window->set_active(open);
}

void HangulChart::turn_page(int x) {
    game_.sound.play_sound_effect("SwitchPage");
    // Turning past either end stays on that page: from page 3, +1 gives 3 again, and the page is
    // simply refilled.
    page_ = std::clamp(page_ + x, 0, kPageCount - 1);
    fill_page();
}

void HangulChart::fill_page() {
    page_caption->set_text(kPageCaptions[static_cast<size_t>(page_)]);
    previous_button->set_interactable(page_ > 0);
    next_button->set_interactable(page_ < kPageCount - 1);
    const int progress = game_.save.stages_cleared();
    const std::span<const int> vowels = page_vowels(page_);
    for (size_t i = 0; i < rows.size(); ++i) {
        Row& r = rows[i];
        // Pages hold 6, 4, 6 and 5 vowels for six rows, so page 1 hides rows 4 and 5. Rows are
        // switched back on here too when a fuller page follows.
        r.node->set_active(i < vowels.size());
        if (i >= vowels.size()) continue;
        const int v = vowels[i];
        r.label->set_text(game_.hangul.vowel[static_cast<size_t>(v)]);
        for (int j = 0; j < kCellCount; ++j) {
            eng::Button& cell = *r.cells[static_cast<size_t>(j)];
            if (eng::Node* label = cell.node().child(0)) {
                if (auto* t = label->get<eng::Text>()) {
                    t->set_text(game_.hangul.syllables[static_cast<size_t>(v)][static_cast<size_t>(j)]);
                }
            }
            set_cell_usable(cell, cell_unlocked(progress, v, j));
        }
    }
}

// The row is a place on the current page, not a vowel index: row 2 of page 1 is vowel 8. A row
// beyond the page's vowels is ignored, while the consonant is clamped.
void HangulChart::open_cell(int row, int consonant) {
    const std::span<const int> vowels = page_vowels(page_);
    if (row < 0 || static_cast<size_t>(row) >= vowels.size()) return;
    shown_vowel = vowels[static_cast<size_t>(row)];
    shown_consonant = std::clamp(consonant, 0, kConsonantCount - 1);
    if (game_.save.chart_opens_sheet()) {
        syllable_sheet->show_syllable(sheet_text(game_.hangul, shown_vowel, shown_consonant));
    }
    // Voice and mission report follow whether or not the sheet opened. The shown pair must be set
    // by now, because play_voice takes the syllable from it.
    play_voice(game_.save.voice_actor());
    game_.reports().report(DailyMission::kChartVoice, 1);
}

void HangulChart::change_windows() {
    // The setting is flipped before show_toggle reads it back, so the label shows the new state.
    game_.save.toggle_chart_sheet();
    game_.sound.play_sound_effect("Touch");
    show_toggle();
}

void HangulChart::show_toggle() {
    sheet_toggle_label->set_text(game_.save.chart_opens_sheet() ? "字卡：開" : "字卡：關");
}

// The syllable tables are indexed by vowel first, then consonant, although the text names the
// consonant first. Both numbers are clamped, so -1 reads entry 0.
std::string HangulChart::sheet_text(const Hangul& k, int x, int y) {
    const size_t v = static_cast<size_t>(std::clamp(x, 0, kVowelCount - 1));
    const size_t c = static_cast<size_t>(std::clamp(y, 0, kConsonantCount - 1));
    return "<color=#FFFA94>" + k.consonant[c] + "</color> + <color=#FFFA94>" + k.vowel[v] +
           "</color>\n<size=20>[ <color=#FFFA94>" + k.consonant_romanisation[c] +
           "</color> ]  +  [ <color=#FFFA94>" + k.vowel_romanisation[v] + "</color> ]</size>\n\n<size=80>" +
           k.syllables[v][c] + "</size>\n[ " + k.romanisation[v][c] + " ]\n";
}

// `name` is an actor number. The romanisation is passed on as stored, since SoundPlayer removes
// its slashes.
void HangulChart::play_voice(int name) {
    game_.sound.play_voice(
        name,
        game_.hangul.romanisation[static_cast<size_t>(shown_vowel)][static_cast<size_t>(shown_consonant)]);
}

void HangulChart::open_letter_sheet(int vowel, int consonant) {
    // Stored as well as shown, so later play_voice calls speak this syllable and not the last one
    // touched on the chart.
    shown_vowel = std::clamp(vowel, 0, kVowelCount - 1);
    shown_consonant = std::clamp(consonant, 0, kConsonantCount - 1);
    syllable_sheet->show_syllable(sheet_text(game_.hangul, shown_vowel, shown_consonant));
    play_voice(game_.save.voice_actor());
}

}  // namespace jq
