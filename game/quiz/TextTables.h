#pragma once
// The game's text store: every name and description the game shows, built
// once when the object is created and only read afterwards. In the main scene it
// is a behaviour on the third child of the game controller's object.
//
// Most tables hold one text per language column (LanguageIndex): column 0 is
// Traditional Chinese, column 1 English. Readers index the tables directly,
// with Save::text_column() (always a column that exists) as the last index.
// Some rows carry column 0 only (help pages 2..8)
// and the tutorial script has no language column at all.
//
// Texts keep the rich-text tags the text widgets draw (<color=#RRGGBB>,
// <size=n>, <i>) and their line breaks. Several readers cut a text at a
// separator: "-" for item_description and skill_description (heading, body)
// and for the tutorial lines (face number, text); "_" for help_pages and
// lesson_pages (title, body); "?" for daily_mission (one) and
// achievement_mission (two), where the readers put the progress and the target.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/node.h"

namespace jq {

inline constexpr int kTraditionalChinese = 0;
inline constexpr int kEnglish = 1;
inline constexpr int kLanguageColumns = 2;

// What an English cell holds where its translation is not written yet.
inline constexpr std::string_view kUnfinishedText = "??";

using TextRow = std::vector<std::string>;
using TextTable = std::vector<TextRow>;
using TextTable3 = std::vector<TextTable>;

class TextTables : public eng::Behaviour {
public:
    TextTables();

    // [0][HeroIndex] = {name in column 0, name in column 1, Korean name};
    // [1][HeroIndex][LanguageIndex] = biography. The column-1 name is also
    // the name of the hero's picture under "Character/".
    TextTable3 hero_introduction;
    // [label][LanguageIndex]: 0 level, 1 VIT, 2 ATK, 3 SPD, 4 CRI, 5 gold.
    TextTable stat_labels;
    // [ItemIndex][LanguageIndex]
    TextTable item_name;
    TextTable item_description;
    // [HeroIndex][entry][LanguageIndex]: entry 0 the leader skill, 1..3 the
    // skills, 4 the passive; [6][0] the normal attack; [7][0..2] the party
    // skills 10, 11, 12.
    TextTable3 skill_description;
    // [HeroIndex][0..2] skills 1..3, [HeroIndex][3] the passive; [6][0] the
    // normal attack; [7][0..2] the party skills.
    TextTable3 skill_names;
    // [StageIndex][LanguageIndex]
    TextTable stage_description;
    TextTable stage_name;
    // [normal enemy number 0..14][LanguageIndex]
    TextTable enemy_name;
    // [boss number 0..6][LanguageIndex]
    TextTable boss_name;
    // [help page 0..8][LanguageIndex]; pages 2..8 have column 0 only.
    TextTable help_pages;
    // [lesson page 0..13][LanguageIndex]
    TextTable lesson_pages;
    // [daily mission id 0..19][LanguageIndex]
    TextTable daily_mission;
    // [achievement id 0..13][LanguageIndex]
    TextTable achievement_mission;
    // [tutorial step 0..8][line]: "face-text", face "0" keeps the face shown.
    TextTable tutorial_script;

    // A text cut at every `separator`, keeping empty pieces, so "a?b" gives
    // {"a", "b"} and "??" gives {"", "", ""}.
    static std::vector<std::string> split(std::string_view text, char separator);
};

}  // namespace jq
