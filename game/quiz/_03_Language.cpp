/*
 * Fills the game's text tables at construction by calling the functions in texts::, and offers a
 * splitter for cells that pack several parts into one string.
 */
#include "game/quiz/_03_Language.h"

#include "game/quiz/texts/Texts.h"

namespace jq {

_03_Language::_03_Language()
    : PlayerIntroduction(texts::player_introduction()),
      PlayerValue(texts::player_value()),
      Item_Name(texts::item_name()),
      Item_Dec(texts::item_dec()),
      Skill_Dec(texts::skill_dec()),
      SkillName_Dec(texts::skill_name_dec()),
      Level_Dec(texts::level_dec()),
      Level_Name(texts::level_name()),
      Enemy_Name(texts::enemy_name()),
      Boss_Name(texts::boss_name()),
      DP(texts::help_pages()),
      KD(texts::lesson_pages()),
      DailyMission(texts::daily_mission()),
      AchievementMission(texts::achievement_mission()),
      _Talk(texts::tutorial_script()) {}

// Keeps empty pieces: "a__b" cut at '_' gives "a", "" and "b", and an empty text gives one empty
// piece, so the result always has an element 0.
std::vector<std::string> _03_Language::split(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    std::size_t start = 0;
    for (;;) {
        const std::size_t end = text.find(separator, start);
        if (end == std::string_view::npos) {
            pieces.emplace_back(text.substr(start));
            return pieces;
        }
        pieces.emplace_back(text.substr(start, end - start));
        // After a trailing separator start equals the size: find fails and substr still yields an
        // empty last piece.
        start = end + 1;
    }
}

}  // namespace jq
