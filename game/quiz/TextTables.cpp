#include "game/quiz/TextTables.h"

#include "game/quiz/texts/Texts.h"

namespace jq {

TextTables::TextTables()
    : player_introduction(texts::player_introduction()),
      player_value(texts::player_value()),
      item_name(texts::item_name()),
      item_dec(texts::item_dec()),
      skill_dec(texts::skill_dec()),
      skill_name_dec(texts::skill_name_dec()),
      level_dec(texts::level_dec()),
      level_name(texts::level_name()),
      enemy_name(texts::enemy_name()),
      boss_name(texts::boss_name()),
      dp(texts::help_pages()),
      kd(texts::lesson_pages()),
      daily_mission(texts::daily_mission()),
      achievement_mission(texts::achievement_mission()),
      talk(texts::tutorial_script()) {}

std::vector<std::string> TextTables::split(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    std::size_t start = 0;
    for (;;) {
        const std::size_t end = text.find(separator, start);
        if (end == std::string_view::npos) {
            pieces.emplace_back(text.substr(start));
            return pieces;
        }
        pieces.emplace_back(text.substr(start, end - start));
        start = end + 1;
    }
}

}  // namespace jq
