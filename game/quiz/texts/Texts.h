#pragma once
// Builders of the tables of the text store, one group of tables per file so
// that each file reads as one subject. Only TextTables calls them.
#include "game/quiz/TextTables.h"

namespace jq::texts {

TextTable3 hero_introduction();
TextTable stat_labels();
TextTable3 skill_description();
TextTable3 skill_names();

TextTable item_name();
TextTable item_description();

TextTable stage_description();
TextTable stage_name();
TextTable enemy_name();
TextTable boss_name();

TextTable daily_mission();
TextTable achievement_mission();

TextTable help_pages();
TextTable lesson_pages();
TextTable tutorial_script();

}  // namespace jq::texts
