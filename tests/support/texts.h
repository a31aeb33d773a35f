#pragma once
// Visits every text of the text tables, each with a name for failure messages
// ("Skill_Dec[2][1][0]").
#include <functional>
#include <string>

#include "game/quiz/_03_Language.h"

namespace test {

inline void for_each_table_text(const jq::_03_Language& l,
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
    table3("PlayerIntroduction", l.PlayerIntroduction);
    table2("PlayerValue", l.PlayerValue);
    table2("Item_Name", l.Item_Name);
    table2("Item_Dec", l.Item_Dec);
    table3("Skill_Dec", l.Skill_Dec);
    table3("SkillName_Dec", l.SkillName_Dec);
    table2("Level_Dec", l.Level_Dec);
    table2("Level_Name", l.Level_Name);
    table2("Enemy_Name", l.Enemy_Name);
    table2("Boss_Name", l.Boss_Name);
    table2("DP", l.DP);
    table2("KD", l.KD);
    table2("DailyMission", l.DailyMission);
    table2("AchievementMission", l.AchievementMission);
    table2("_Talk", l._Talk);
}

}  // namespace test
