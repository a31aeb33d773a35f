/*
 * Fills a title and a body and then shows the window, taking them either from one "heading_body"
 * string or from battle numbers set under coloured labels. Both openers return before any sound or
 * change while the tutorial is unfinished, and otherwise end in show(). Closing is inherited from
 * ModalWindow.
 */
#include "game/presentation/HelpWindow.h"

#include <cmath>

#include "engine/core/required.h"
#include "game/presentation/SoundPlayer.h"

namespace jq {

void HelpWindow::awake() {
    eng::required(title, "HelpWindow", "the title");
    eng::required(body, "HelpWindow", "the body");
}

// Hides the base class's open_page, which is not virtual: a call through a ModalWindow reference
// would skip the tutorial check and show whatever texts were set last.
void HelpWindow::open_page() { open_topic(0); }

void HelpWindow::open_topic(int x) {
    if (!save_.tutorial_done()) return;
    // An index outside the pages leaves the window as it was.
    if (x < 0 || static_cast<size_t>(x) >= pages_.size()) return;
    const std::vector<std::string>& row = pages_[static_cast<size_t>(x)];
    const size_t column = static_cast<size_t>(save_.text_column());
    // A row without the current language's column falls back to column 0, so each row needs at
    // least one text.
    const std::string& text = row[column < row.size() ? column : 0];
    // Only the first underscore splits: "A_B_C" gives heading "A" and body "B_C". Without one, the
    // whole text is the heading and the body is empty.
    const size_t cut = text.find('_');
    show(cut == std::string::npos ? text : text.substr(0, cut),
         cut == std::string::npos ? std::string() : text.substr(cut + 1));
}

std::string HelpWindow::percent_text(double factor) {
    // Rounds to tenths of a percent first: 0.8567 becomes 857 and prints "85.7%", while 0.85
    // becomes 850 and drops the decimal.
    const long tenths = std::lround(factor * 1000.0);
    std::string out = std::to_string(tenths / 10);
    if (tenths % 10 != 0) out += "." + std::to_string(std::labs(tenths % 10));
    return out + "%";
}

std::string HelpWindow::enemy_values_text(int level, int life, int max_life, int attack, int speed,
                                          double drop_factor) {
    auto label = [](const char* name) {
        return std::string("<size=20><color=#ADFFB0>") + name + "</color></size>";
    };
    return label("等級：") + std::to_string(level) + "\n\n" + label("生命：") + std::to_string(life) + "/" +
           std::to_string(max_life) + "\n\n" + label("攻擊：") + std::to_string(attack) + "\n\n" +
           label("速度：") + std::to_string(speed) + "\n\n" + label("等差掉寶修正：") +
           percent_text(drop_factor);
}

void HelpWindow::open_enemy_values(int level, int life, int max_life, int attack, int speed,
                                   double drop_factor) {
    if (!save_.tutorial_done()) return;
    show("敵方能力", enemy_values_text(level, life, max_life, attack, speed, drop_factor));
}

void HelpWindow::show(const std::string& heading, const std::string& text) {
    sound_.play_sound_effect("Touch1");
    title->set_text(heading);
    body->set_text(text);
    node().set_active(true);
}

}  // namespace jq
