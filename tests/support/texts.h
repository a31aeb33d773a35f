/*
 * Walks the tables of a jq::TextTables in a fixed order and hands each cell to a callback,
 * together with a label built from the table's name and its indices. A three-level table is walked
 * as a series of two-level ones, so both depths end in the same inner loop. Rows may differ in
 * length or be empty, because each row's own size bounds its columns.
 */
#pragma once
// Visits every text of the text tables, each with a name for failure messages
// ("Skill_Dec[2][1][0]").
#include <functional>
#include <string>

#include "game/quiz/TextTables.h"

namespace test {

inline void for_each_table_text(const jq::TextTables& l,
                                const std::function<void(const std::string&, const std::string&)>& visit) {
    auto table2 = [&](const std::string& name, const jq::TextTable& t) {
        for (size_t r = 0; r < t.size(); ++r) {
            for (size_t c = 0; c < t[r].size(); ++c) {
                visit(name + "[" + std::to_string(r) + "][" + std::to_string(c) + "]", t[r][c]);
            }
        }
    };
    auto table3 = [&](const std::string& name, const jq::TextTable3& t) {
        for (size_t r = 0; r < t.size(); ++r) table2(name + "[" + std::to_string(r) + "]", t[r]);
    };
    // The label is a string of its own, not the member's name: a failure at Skill_Dec[2][1][0]
    // points at skill_description.
    table3("PlayerIntroduction", l.hero_introduction);
    table2("PlayerValue", l.stat_labels);
    table2("Item_Name", l.item_name);
    table2("Item_Dec", l.item_description);
    table3("Skill_Dec", l.skill_description);
    table3("SkillName_Dec", l.skill_names);
    table2("Level_Dec", l.stage_description);
    table2("Level_Name", l.stage_name);
    table2("Enemy_Name", l.enemy_name);
    table2("Boss_Name", l.boss_name);
    table2("DP", l.help_pages);
    table2("KD", l.lesson_pages);
    table2("DailyMission", l.daily_mission);
    table2("AchievementMission", l.achievement_mission);
    table2("_Talk", l.tutorial_script);
}

}  // namespace test
