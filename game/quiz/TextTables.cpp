/*
 * Fills the tables from the texts functions and cuts packed cells into their parts.
 */
#include "game/quiz/TextTables.h"

#include "game/quiz/texts/Texts.h"

namespace jq {

TextTables::TextTables()
    : hero_introduction(texts::hero_introduction()),
      stat_labels(texts::stat_labels()),
      item_name(texts::item_name()),
      item_description(texts::item_description()),
      skill_description(texts::skill_description()),
      skill_names(texts::skill_names()),
      stage_description(texts::stage_description()),
      stage_name(texts::stage_name()),
      enemy_name(texts::enemy_name()),
      boss_name(texts::boss_name()),
      help_pages(texts::help_pages()),
      lesson_pages(texts::lesson_pages()),
      daily_mission(texts::daily_mission()),
      achievement_mission(texts::achievement_mission()),
      tutorial_script(texts::tutorial_script()) {}

std::vector<std::string> TextTables::split(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    std::size_t start = 0;
    for (;;) {
        const std::size_t end = text.find(separator, start);
        if (end == std::string_view::npos) {
            // The tail is added even when empty, so the result has at least one piece: "" gives
            // {""}.
            pieces.emplace_back(text.substr(start));
            return pieces;
        }
        pieces.emplace_back(text.substr(start, end - start));
        // For "a?b" the separator is at 1, so the next piece starts at 2. After a trailing
        // separator start equals the text's size, which substr accepts, giving an empty last
        // piece.
        start = end + 1;
    }
}

}  // namespace jq
