// The text store: table shapes, the texts other code depends on word for word,
// the separators the readers cut at, the rich-text tags, and the lesson pages
// against the letter tables.
#include <gtest/gtest.h>

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/settings_store.h"
#include "game/hangul/Hangul.h"
#include "game/presentation/Localization.h"
#include "game/quiz/TextTables.h"
#include "game/save/Save.h"
#include "tests/support/texts.h"

namespace jq {
namespace {

// Built on the first call and shared by the tests after that. Being static, it outlives the
// references into it that the Case arrays below hold.
const TextTables& lang() {
    static const TextTables kStore;
    return kStore;
}

// Compares single bytes, so `c` has to be an ASCII character. In UTF-8 the bytes of a Chinese or
// Korean character are 0x80 or above and cannot match '-', '_' or '?'; a full-width "？" therefore
// does not count as '?'. One hit means the reader's cut gives two pieces.
std::size_t count_of(std::string_view text, char c) {
    std::size_t n = 0;
    for (char x : text) n += (x == c) ? 1 : 0;
    return n;
}

// Visits every text of the store with a name for failure messages.
void for_each_text(const std::function<void(const std::string&, const std::string&)>& visit) {
    // The walk is the same helper the font coverage test calls, so both look at the same table
    // texts.
    test::for_each_table_text(lang(), visit);
}

// --- Shapes -----------------------------------------------------------------

std::vector<std::size_t> row_sizes(const TextTable& t) {
    // One width per row, in table order. Comparing two such vectors checks the number of rows and
    // the width of each at once: a table that lost its last row gives a shorter vector.
    std::vector<std::size_t> sizes;
    for (const TextRow& row : t) sizes.push_back(row.size());
    return sizes;
}

// The expected shape of a table with equal rows: repeat(6, 3) is {3, 3, 3, 3, 3, 3}. The round
// parentheses matter, since braces would make the two-element list {n, value}.
std::vector<std::size_t> repeat(std::size_t n, std::size_t value) {
    return std::vector<std::size_t>(n, value);
}

// The hero introductions and the skill tables are lists of tables, one level deeper than the
// others, so they are picked apart by index here or checked in the loop at the end.
TEST(LanguageTables, HaveTheirRowsAndColumns) {
    const TextTables& l = lang();
    struct Case {
        const char* name;
        const TextTable& table;
        // Help pages and tutorial steps differ in width from row to row, so theirs are spelled
        // out; the other tables use repeat().
        std::vector<std::size_t> sizes;
    };
    const Case cases[] = {
        {"PlayerIntroduction[0] (names)", l.hero_introduction.at(0), repeat(6, 3)},
        {"PlayerIntroduction[1] (biographies)", l.hero_introduction.at(1), repeat(6, 2)},
        {"PlayerValue", l.stat_labels, repeat(6, 2)},
        {"Item_Name", l.item_name, repeat(11, 2)},
        {"Item_Dec", l.item_description, repeat(11, 2)},
        {"Level_Dec", l.stage_description, repeat(16, 2)},
        {"Level_Name", l.stage_name, repeat(16, 2)},
        {"Enemy_Name", l.enemy_name, repeat(15, 2)},
        {"Boss_Name", l.boss_name, repeat(7, 2)},
        {"DP", l.help_pages, {2, 2, 1, 1, 1, 1, 1, 1, 1}},
        {"KD", l.lesson_pages, repeat(14, 2)},
        {"DailyMission", l.daily_mission, repeat(20, 2)},
        {"AchievementMission", l.achievement_mission, repeat(14, 2)},
        {"_Talk", l.tutorial_script, {8, 7, 13, 4, 5, 6, 4, 3, 8}},
    };
    // EXPECT rather than ASSERT, so that one wrong table does not hide the state of the ones after
    // it.
    for (const Case& c : cases) EXPECT_EQ(row_sizes(c.table), c.sizes) << c.name;
    // The at(0) and at(1) above need two tables to be there; this line also rules out a third.
    EXPECT_EQ(l.hero_introduction.size(), 2u);

    // Skill tables: per row the number of entries, every entry two columns.
    const std::vector<std::size_t> dec_entries = {5, 5, 5, 5, 5, 5, 1, 3};
    // Rows 0 to 5 have one name fewer than they have descriptions, so the count or entry number of
    // one table must not be carried over to the other.
    const std::vector<std::size_t> name_entries = {4, 4, 4, 4, 4, 4, 1, 3};
    // These two have to stop the test: the loop below runs over eight rows and indexes both tables
    // with the same `r`.
    ASSERT_EQ(l.skill_description.size(), dec_entries.size());
    ASSERT_EQ(l.skill_names.size(), name_entries.size());
    for (std::size_t r = 0; r < dec_entries.size(); ++r) {
        // The comparison covers both levels: for row 7 the expected value is {2, 2, 2}, three
        // entries of two columns.
        EXPECT_EQ(row_sizes(l.skill_description[r]), repeat(dec_entries[r], 2)) << "Skill_Dec row " << r;
        EXPECT_EQ(row_sizes(l.skill_names[r]), repeat(name_entries[r], 2)) << "SkillName_Dec row " << r;
    }
}

// A text still to be translated holds kUnfinishedText and passes. A blank is refused, so a lost
// text cannot pass for one that is merely waiting.
TEST(LanguageTables, NoTextIsEmpty) {
    for_each_text(
        [](const std::string& where, const std::string& text) { EXPECT_FALSE(text.empty()) << where; });
}

// --- The English column -------------------------------------------------------

TEST(LanguageTables, EnglishIsWrittenExactlyWhereItIsFinished) {
    const TextTables& l = lang();
    // Compared with whole texts below, so a text that merely contains the placeholder counts as
    // written.
    const std::string todo(kUnfinishedText);
    // Passes for whatever differs from the placeholder, an empty text included; NoTextIsEmpty
    // covers that case.
    auto finished = [&](const std::string& where, const std::string& text) {
        EXPECT_NE(text, todo) << where;
    };
    // The opposite check. Once a translation is put into one of these tables the test fails until
    // the table is listed as finished, which keeps the list below in step with the store.
    auto unfinished = [&](const std::string& where, const std::string& text) {
        EXPECT_EQ(text, todo) << where;
    };
    // Runs `check` on column 1, the English one. Help pages 2 to 8 have a single column, and the
    // size test keeps t[r][1] from reading past them. `check` is auto because the two lambdas
    // above have different types.
    auto column1 = [](const TextTable& t, std::string_view name, auto check) {
        for (std::size_t r = 0; r < t.size(); ++r)
            if (t[r].size() > 1) check(std::string(name) + "[" + std::to_string(r) + "][1]", t[r][1]);
    };
    // Covers the six heroes in both tables. Column 2 of the names, the Korean one, is left out
    // here.
    for (std::size_t h = 0; h < 6; ++h) {
        finished("hero name " + std::to_string(h), l.hero_introduction[0][h][1]);
        finished("biography " + std::to_string(h), l.hero_introduction[1][h][1]);
    }
    column1(l.stat_labels, "PlayerValue", finished);
    column1(l.item_name, "Item_Name", finished);
    column1(l.item_description, "Item_Dec", finished);
    column1(l.enemy_name, "Enemy_Name", finished);
    column1(l.boss_name, "Boss_Name", finished);
    // From here on the English column must still be the placeholder in each row that has one, so a
    // table translated halfway fails too.
    column1(l.stage_description, "Level_Dec", unfinished);
    column1(l.stage_name, "Level_Name", unfinished);
    column1(l.help_pages, "DP", unfinished);
    column1(l.lesson_pages, "KD", unfinished);
    column1(l.daily_mission, "DailyMission", unfinished);
    column1(l.achievement_mission, "AchievementMission", unfinished);
    for (std::size_t r = 0; r < l.skill_names.size(); ++r)
        column1(l.skill_names[r], "SkillName_Dec[" + std::to_string(r) + "]", unfinished);
    // Skill descriptions: all of Jieun's and Jaeyeol's leader skill only.
    for (std::size_t r = 0; r < l.skill_description.size(); ++r)
        for (std::size_t e = 0; e < l.skill_description[r].size(); ++e) {
            const std::string where = "Skill_Dec[" + std::to_string(r) + "][" + std::to_string(e) + "][1]";
            // Five entries of row 0 and the first of row 1 make six finished descriptions. The
            // rows hold 6 * 5 + 1 + 3 = 34 entries, so the other 28 must be placeholders.
            if (r == 0 || (r == 1 && e == 0))
                finished(where, l.skill_description[r][e][1]);
            else
                unfinished(where, l.skill_description[r][e][1]);
        }
}

// Ties two tables together: renaming an item in item_name without changing the heading of its
// description fails here.
TEST(LanguageTables, EnglishItemTextsNameTheItemAndHealingFoodsSayRestoreHp) {
    const TextTables& l = lang();
    for (std::size_t i = 0; i < l.item_description.size(); ++i) {
        // The one '-' divides heading and body. A hyphen inside an English item name or body would
        // add a piece and stop the test at the next line.
        const std::vector<std::string> parts = TextTables::split(l.item_description[i][1], '-');
        ASSERT_EQ(parts.size(), 2u) << i;
        // Exact match, with the blanks inside the brackets and nothing between the closing bracket
        // and the '-': item 10 has to open with "【 Fried Chicken and Beer 】-".
        EXPECT_EQ(parts[0], "【 " + l.item_name[i][1] + " 】") << i;
    }
    // The words may stand anywhere in the text, but the search is case-sensitive, so "restore HP"
    // would not do.
    for (std::size_t food : {6u, 7u, 8u, 9u})
        EXPECT_NE(l.item_description[food][1].find("Restore HP"), std::string::npos) << food;
}

// --- Word-for-word texts --------------------------------------------------------

TEST(LanguageTables, QuotedTextsAreKeptWordForWord) {
    // Whole strings are compared, so tags, doubled blanks, line breaks and a trailing blank such
    // as the one in "殘影 " count as part of the text.
    const TextTables& l = lang();
    struct Case {
        const char* where;
        // Refers into the static store rather than copying the long texts.
        const std::string& actual;
        const char* expected;
    };
    // The compiler joins neighbouring literals without adding anything, so "【 人蔘 " and "】(인삼)-"
    // read as "【 人蔘 】(인삼)-". Line breaks of the text itself are the \n escapes, not the breaks in
    // this source.
    const Case cases[] = {
        {"level label", l.stat_labels[0][0], "等級："},
        {"level label, English", l.stat_labels[0][1], "Lv."},
        {"CRI label, English", l.stat_labels[4][1], "CRI："},
        {"gold label", l.stat_labels[5][0], "金幣："},
        {"hero 0 name", l.hero_introduction[0][0][0], "智恩"},
        {"hero 5 picture name", l.hero_introduction[0][5][1], "NineTail"},
        {"hero 4 Korean name", l.hero_introduction[0][4][2], "여왕벌"},
        {"item 10 name, English", l.item_name[10][1], "Fried Chicken and Beer"},
        {"Ginseng description", l.item_description[2][0],
         "【 人蔘 "
         "】(인삼)-\n泡菜國素有百草之王稱號的藥材，能治療百毒。\n<size=16><color=#C8FFC0>"
         "※可減少「中毒」狀態2回合。</color></size>"},
        {"Ginseng Chicken Soup description", l.item_description[9][0],
         "【 人蔘雞湯 "
         "】(삼계탕)-\n泡菜國傳統名菜，以整隻童子雞與高麗蔘等食材長時間燉煮製成，非常營養的進補品。\n<size="
         "16><color=#C8FFC0>※可淨化「中毒、重創、沉默」狀態。</color></"
         "size>\n<size=16><color=#C8FFC0>※可恢復40+100%體質的生命。</color></size>"},
        {"Nora skill 3 name, trailing space kept", l.skill_names[3][2][0], "殘影 "},
        {"normal attack name", l.skill_names[6][0][0], "普通攻擊"},
        {"party skill 12 name", l.skill_names[7][2][0], "粉碎重擊"},
        {"Jieun leader skill", l.skill_description[0][0][0],
         "【 精神】<size=14>(隊長)</size>-\n回合開始時若瑪娜為0點，依玩家等級有25~50%機率恢復3點瑪娜。"},
        {"Jaeyeol passive", l.skill_description[1][4][0],
         "【 碎盾猛擊 "
         "】<size=14>(被動)</"
         "size>-\n宰烈發動野蠻揮擊時，若敵方有「防禦上升」，將觸發暴擊並解除敵方「防禦上升」並暴擊。"},
        {"NineTail passive, no final stop", l.skill_description[5][4][0],
         "【 心碎 】<size=14>(被動)</size>-\n九尾狐發動技能後，使敵方受到「重創」1回合"},
        {"normal attack description", l.skill_description[6][0][0],
         "【 普通攻擊 】<size=14>(攻擊)</size>-\n造成攻擊力<color=#C8FFC0>100%</color>的傷害。"},
        {"party skill 10 description", l.skill_description[7][0][0],
         "【 潛能解放 "
         "】<size=14>(隊伍)</"
         "size>-\n每累積答對3題，可獲得「攻擊上升、防禦上升、速度上升」狀態1回合。\n<size=16><color=#C8FFC0>"
         "※隊伍技能每場戰鬥只能擇一且發動1次。</color>\n<color=#C8FFC0>※解鎖1名角色的被動技後開放</color>。</"
         "size>"},
        {"stage 3 name", l.stage_name[3][0], "1 - 4\n試煉森林 BOSS"},
        {"stage 15 name", l.stage_name[15][0], "6 - 2\n永凍冰原 BOSS"},
        {"stage 0 description", l.stage_description[0][0],
         "<size=20>【 1 - 1 "
         "】試煉森林</size>\n\n關卡中題目會出現「<color=#C8FFC0>ㅏ、ㅓ、ㅗ</color>」3個基本母音。"},
        {"stage 11 description", l.stage_description[11][0],
         "<size=20>【 4 - 3 "
         "】炎之煉獄BOSS</size>\n\n關卡中題目會出現目前學過的<color=#C8FFC0>平聲子音</"
         "color>與全部母音。\n\n<color=#C8FFC0>※挑戰限制：獲得19顆星星並解鎖2角色。</color>。"},
        {"stage 15 description", l.stage_description[15][0],
         "<size=20>【 6 - 2 "
         "】永凍冰原BOSS</size>\n\n關卡中題目會出現目前學過的<color=#C8FFC0>平聲子音</"
         "color>、<color=#C8FFC0>氣聲子音</color>、<color=#C8FFC0>硬聲子音</"
         "color>與全部母音。\n\n<color=#C8FFC0>※挑戰限制：獲得26顆星星並解鎖4角色。</color>"},
        {"enemy 5 name, English", l.enemy_name[5][1], "PoisionBee"},
        {"enemy 14 name", l.enemy_name[14][0], "冰原之音"},
        {"boss 6 name", l.boss_name[6][0], "諾拉"},
        {"boss 5 name, English", l.boss_name[5][1], "Tamamo"},
        {"daily mission 2, single spaces", l.daily_mission[2][0],
         "獲得  <color=#A2FF88>?</color> / 10 水晶！"},
        {"daily mission 19", l.daily_mission[19][0], "完成  <color=#A2FF88>?</color> / 4 個日常任務！"},
        {"achievement 0", l.achievement_mission[0][0], "完成日常任務  <color=#A2FF88>?</color> / ?  次"},
        {"achievement 13", l.achievement_mission[13][0], "觸發暴擊  <color=#A2FF88>?</color> / ?  次"},
        {"help page 2", l.help_pages[2][0],
         "使用道具_"
         "使用道具時不會消耗回合，仍可進行其他動作，但戰鬥中使用道具的次數越少，勝利時獲得的加成評分越高。"},
        {"help page 3", l.help_pages[3][0],
         "切換角色_"
         "切換一名角色上場並消耗1點瑪娜，若切換上場的角色為「隊長」則不需消耗瑪娜。\n\n切換角色不會消耗回合，"
         "仍可進行其他動作。"},
        {"lesson page 8", l.lesson_pages[8][0],
         "同聲母音_<size=20><color=#ADFFB0>ㅐㅔ：</color></"
         "size>兩個唸法相同，發音似「欸」。\n\n<size=20><color=#ADFFB0>ㅒㅖ：</color></"
         "size>兩個唸法相同，發音似「耶」。\n\n<size=20><color=#ADFFB0>ㅚㅙㅞ：</color></"
         "size>三個唸法相同，發音似「威」。\n\n<size=20><color=#ADFFB0>ㅣㅢ：</color></"
         "size>"
         "兩個唸法在特殊情況下相同，發音似「伊」。當ㅢ跟無聲子音拚成의，且在單字字首時才唸「ㅢ」，其他情況可"
         "被簡化唸「ㅣ」。\n\n<i><size=15><color=#B5B5B5>※中文發音僅供參考，實際學習以語音為主！</color></"
         "size></i>"},
    };
    for (const Case& c : cases) EXPECT_EQ(c.actual, c.expected) << c.where;
}

TEST(LanguageTables, HelpAndLessonPagesCarryTheirTitles) {
    const TextTables& l = lang();
    // Titles in page order. The length of each list is also the expected number of pages, so a new
    // page needs its title added here.
    const std::vector<std::string> help = {"角色能力", "發動技能", "使用道具", "切換角色", "狀態",
                                           "日常任務", "寶箱",     "成就任務", "關卡評分"};
    const std::vector<std::string> lessons = {
        "背景知識",        "無聲子音",        "1 - 1 基本母音", "1 - 2 基本母音", "1 - 3 基本母音",
        "2 - 1 Y系列母音", "2 - 2 Y系列母音", "3 - 1 複合母音", "同聲母音",       "4 - 1 平聲子音",
        "4 - 2 平聲子音",  "5 - 1 氣聲子音",  "6 - 1 硬聲子音", "較少用的韓文"};
    // Both sizes are asserted because the loops below index the page tables by the length of the
    // title lists.
    ASSERT_EQ(l.help_pages.size(), help.size());
    ASSERT_EQ(l.lesson_pages.size(), lessons.size());
    for (std::size_t p = 0; p < help.size(); ++p) {
        // A page is title, '_', body. Page 2 cuts into "使用道具" and its explanation; an underscore
        // within the body would give a third piece and fail.
        const auto parts = TextTables::split(l.help_pages[p][0], '_');
        ASSERT_EQ(parts.size(), 2u) << "help page " << p;
        EXPECT_EQ(parts[0], help[p]) << "help page " << p;
        // Needed besides the size check: split() keeps empty pieces, so "title_" also gives two,
        // the second one empty.
        EXPECT_FALSE(parts[1].empty()) << "help page " << p;
    }
    for (std::size_t p = 0; p < lessons.size(); ++p) {
        // Lesson titles may contain '-', as in "4 - 1 平聲子音". That does not disturb the cut, which
        // is made at '_'.
        const auto parts = TextTables::split(l.lesson_pages[p][0], '_');
        ASSERT_EQ(parts.size(), 2u) << "lesson page " << p;
        EXPECT_EQ(parts[0], lessons[p]) << "lesson page " << p;
        EXPECT_FALSE(parts[1].empty()) << "lesson page " << p;
    }
}

// --- How the readers cut the texts ------------------------------------------

TEST(LanguageTables, EveryTextHoldsTheSeparatorsItsReaderCutsAt) {
    const TextTables& l = lang();
    const std::string todo(kUnfinishedText);
    // `n` counts separators, which is one less than the pieces a reader gets.
    auto expect_count = [&](const std::string& where, const std::string& text, char sep, std::size_t n) {
        // The placeholder is the same string in whichever table it stands, so it cannot follow
        // each table's own separator rule and is passed over.
        if (text == todo) return;
        EXPECT_EQ(count_of(text, sep), n) << where << ": " << text;
    };
    for (std::size_t i = 0; i < l.item_description.size(); ++i)
        for (std::size_t c = 0; c < 2; ++c)
            expect_count("Item_Dec " + std::to_string(i), l.item_description[i][c], '-', 1);
    for (std::size_t r = 0; r < l.skill_description.size(); ++r)
        for (std::size_t e = 0; e < l.skill_description[r].size(); ++e)
            for (std::size_t c = 0; c < 2; ++c)
                expect_count("Skill_Dec " + std::to_string(r) + "/" + std::to_string(e),
                             l.skill_description[r][e][c], '-', 1);
    // Loops over the texts that exist instead of over columns 0 and 1, because most help pages
    // have one column.
    for (std::size_t p = 0; p < l.help_pages.size(); ++p)
        for (const std::string& text : l.help_pages[p]) expect_count("DP " + std::to_string(p), text, '_', 1);
    for (std::size_t p = 0; p < l.lesson_pages.size(); ++p)
        for (const std::string& text : l.lesson_pages[p])
            expect_count("KD " + std::to_string(p), text, '_', 1);
    // One '?' for the progress. The target is part of the text, as in "? / 10".
    for (std::size_t m = 0; m < l.daily_mission.size(); ++m)
        expect_count("DailyMission " + std::to_string(m), l.daily_mission[m][0], '?', 1);
    // Two '?' here, progress and then target, because the target is filled in as well: "? / ?".
    for (std::size_t a = 0; a < l.achievement_mission.size(); ++a)
        expect_count("AchievementMission " + std::to_string(a), l.achievement_mission[a][0], '?', 2);
    // Two lines, numbers above place, need exactly one break: "1 - 4\n試煉森林 BOSS".
    for (std::size_t s = 0; s < l.stage_name.size(); ++s)
        expect_count("Level_Name " + std::to_string(s), l.stage_name[s][0], '\n', 1);
}

// Each block repeats by hand the cut and the join of one reader. The readers themselves do not run
// here, so a change to the way they join the pieces has to be made in this test too.
TEST(LanguageTables, ReadersShowTheCutTextsAsIntended) {
    const TextTables& l = lang();
    // Daily mission 6 with progress 3: the number replaces the "?".
    {
        const auto parts = TextTables::split(l.daily_mission[6][0], '?');
        ASSERT_EQ(parts.size(), 2u);
        // The first piece ends with the opening colour tag and the second begins with the closing
        // one, so the inserted 3 takes the colour meant for the "?".
        EXPECT_EQ(parts[0] + "3" + parts[1], "答對題目  <color=#A2FF88>3</color> / 10  題！");
    }
    // An unfinished mission text shows only the progress number.
    {
        const auto parts = TextTables::split(l.daily_mission[6][1], '?');
        // At least two, not exactly two, because the placeholder may cut into more pieces; the
        // join uses the first two. Both must be empty for the result to be "3".
        ASSERT_GE(parts.size(), 2u);
        EXPECT_EQ(parts[0] + "3" + parts[1], "3");
    }
    // Achievement texts take the progress and then the target.
    {
        const auto parts = TextTables::split(l.achievement_mission[4][0], '?');
        // Two '?' give three pieces. With progress 12 and target 50 the numbers go into the first
        // and second gap.
        ASSERT_EQ(parts.size(), 3u);
        EXPECT_EQ(parts[0] + "12" + parts[1] + "50" + parts[2],
                  "答對題目  <color=#A2FF88>12</color> / 50  題");
    }
    // The Ginseng description: heading, then a body that opens with a line break.
    {
        const auto parts = TextTables::split(l.item_description[2][0], '-');
        ASSERT_EQ(parts.size(), 2u);
        EXPECT_EQ(parts[0], "【 人蔘 】(인삼)");
        // The break follows the '-' directly and stays with the body. A reader that joins heading
        // and body gets two lines without adding a break of its own.
        EXPECT_EQ(parts[1].substr(0, 1), "\n");
    }
    // The result panel shows stage 3 as place name, a blank, then the numbers.
    {
        const auto lines = TextTables::split(l.stage_name[3][0], '\n');
        ASSERT_EQ(lines.size(), 2u);
        // The text stores the numbers first and the place second; the join swaps them, so lines[1]
        // comes before lines[0].
        EXPECT_EQ(lines[1] + " " + lines[0], "試煉森林 BOSS 1 - 4");
    }
}

TEST(LanguageTables, SplitKeepsEmptyPieces) {
    struct Case {
        std::string_view text;
        char sep;
        std::vector<std::string> pieces;
    };
    const Case cases[] = {
        {"a?b", '?', {"a", "b"}},
        {"??", '?', {"", "", ""}},
        {"", '?', {""}},
        {"no separator", '_', {"no separator"}},
        {"title_", '_', {"title", ""}},
        {"5-a-b", '-', {"5", "a", "b"}},
    };
    for (const Case& c : cases) EXPECT_EQ(TextTables::split(c.text, c.sep), c.pieces) << c.text;
}

// --- The tutorial script ------------------------------------------------------------

TEST(LanguageTables, TutorialLinesHaveTheirFacesAndQuotedWords) {
    const TextTables& l = lang();
    // faces[step][line] is the piece before the '-', kept as text because that is what split()
    // returns. Adding or removing a line in the script means changing the same place here.
    const std::vector<std::vector<std::string>> faces = {
        {"5", "0", "0", "3", "0", "5", "4", "0"},
        {"5", "0", "0", "1", "0", "4", "0"},
        {"4", "0", "1", "5", "0", "0", "0", "0", "0", "4", "5", "0", "0"},
        {"2", "0", "5", "0"},
        {"5", "0", "0", "0", "0"},
        {"5", "0", "1", "5", "0", "0"},
        {"5", "4", "0", "5"},
        {"5", "0", "0"},
        {"4", "0", "5", "0", "0", "0", "0", "0"},
    };
    ASSERT_EQ(l.tutorial_script.size(), faces.size());
    std::size_t total = 0;
    for (std::size_t step = 0; step < faces.size(); ++step) {
        // Asserted so that the inner loop, which runs to the length of the script's step, cannot
        // pass the end of the expected list.
        ASSERT_EQ(l.tutorial_script[step].size(), faces[step].size()) << "step " << step;
        for (std::size_t line = 0; line < faces[step].size(); ++line) {
            const auto parts = TextTables::split(l.tutorial_script[step][line], '-');
            // A '-' inside the spoken words would make a third piece, so the words themselves must
            // do without one.
            ASSERT_EQ(parts.size(), 2u) << "step " << step << " line " << line;
            EXPECT_EQ(parts[0], faces[step][line]) << "step " << step << " line " << line;
            EXPECT_FALSE(parts[1].empty()) << "step " << step << " line " << line;
        }
        total += l.tutorial_script[step].size();
    }
    // The step lengths add up to this: 8 + 7 + 13 + 4 + 5 + 6 + 4 + 3 + 8 = 58.
    EXPECT_EQ(total, 58u);

    // The lines that state a rule or name the next action, word for word; the
    // last line of a step names the control the pointer moves to.
    struct Quote {
        std::size_t step;
        std::optional<std::size_t> line;  // set where it must close the step
        const char* text;
    };
    // Steps and lines count from 0: {2, 12} is the thirteenth and last line of step 2. Where the
    // place within the step does not matter, the line is nullopt.
    const Quote quotes[] = {
        {0, 7, "請跟著畫面上的光點移動..."},
        {1, std::nullopt, "這種咒語是由21種母音與19種子音所組成，我們稱為「韓語40音」。"},
        {1, std::nullopt, "每個關卡都會以學習3至5個發音為目標，因此壓力不會太大！"},
        {1, 6, "請點擊光點聽聽看「ㅏ」的發音..."},
        {2, std::nullopt, "也就是你看到的那個圈圈字「ㅇ」，當這個子音單獨與母音組成時，不發任何聲音..."},
        {2, 12, "請點擊光點進入戰鬥..."},
        {3, 3, "請點擊光點選擇對敵方使出攻擊..."},
        {4, std::nullopt, "瑪娜每回合會自動恢復2點，最多可儲存5點。"},
        {4, 4, "請點擊光點選擇對敵方發動普通攻擊..."},
        {5, std::nullopt, "只要選對正確的韓文答案，我就能發揮100%的攻擊傷害！"},
        {5, std::nullopt, "如果剛才沒聽清楚題目的話，可以點擊題目框下的頭像，就能重複播放題目語音了。"},
        {6, 3, "請點擊光點對敵方施展傷害更強的「火元素」..."},
        {7, std::nullopt, "不同的是使用普通攻擊只需要回答1題，而發動技能則需要回答3題。"},
        {8, std::nullopt, "其餘關於遊戲的說明，都可以在畫面中找到「？」按鈕來了解詳細內容。"},
        {8, 7, "請點擊「返回首頁」離開戰鬥！"},
    };
    for (const Quote& q : quotes) {
        const TextRow& lines = l.tutorial_script[q.step];
        // Optional because 0 is a real line number and could not stand for "not found".
        std::optional<std::size_t> found;
        // Compares the words after the face number as a whole. The loop does not stop at a match,
        // so if a line occurred twice the later one would be kept.
        for (std::size_t i = 0; i < lines.size(); ++i)
            if (TextTables::split(lines[i], '-').back() == q.text) found = i;
        // Must end the test when nothing was found, since *found is read next.
        ASSERT_TRUE(found.has_value()) << "step " << q.step << ": " << q.text;
        if (q.line) {
            EXPECT_EQ(*found, *q.line) << q.text;
        }
    }
}

// --- Rich-text tags ---------------------------------------------------------------

// Returns the first fault in the tags of `text`, or nothing when every tag is
// one the text widgets draw (<color=#RRGGBB>, <size=n>, <i> and their closing
// tags) and they close in the order they opened.
std::optional<std::string> tag_fault(std::string_view text) {
    // Written as range tests so that a negative char, which a byte of Chinese text can be, is
    // simply refused; std::isxdigit would need a cast to unsigned char first.
    auto is_hex = [](char c) {
        return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F') || (c >= 'a' && c <= 'f');
    };
    // An empty value is refused, which is what makes "<size=>" a fault. So are signs, points and
    // percent marks.
    auto is_digits = [](std::string_view s) {
        if (s.empty()) return false;
        for (char c : s)
            if (c < '0' || c > '9') return false;
        return true;
    };
    // A stack of tag names with the innermost last. Values are dropped, so <size=20> is kept as
    // "size" and can be matched with </size>.
    std::vector<std::string> open;
    std::size_t pos = 0;
    // Goes from bracket to bracket. Each pass returns a fault or moves `pos` behind a '>', so the
    // loop ends.
    while ((pos = text.find_first_of("<>", pos)) != std::string_view::npos) {
        // The '>' of a complete tag was stepped over along with it, so one met here belongs to no
        // tag.
        if (text[pos] == '>') return "stray '>' at " + std::to_string(pos);
        const std::size_t end = text.find('>', pos);
        if (end == std::string_view::npos) return "unterminated tag at " + std::to_string(pos);
        // The text between the brackets: for "<i>" at position 0, `end` is 2 and the length 2 - 0
        // - 1 = 1.
        const std::string_view tag = text.substr(pos + 1, end - pos - 1);
        pos = end + 1;
        // The emptiness test comes first because tag[0] does not exist for "<>", which ends up as
        // an unsupported tag.
        if (!tag.empty() && tag[0] == '/') {
            const std::string_view name = tag.substr(1);
            // Has to come before open.back(), which needs at least one element.
            if (open.empty()) return "closing </" + std::string(name) + "> with nothing open";
            // Only the innermost open tag may close. "<size=20><color=#ADFFB0>x</size></color>"
            // fails here although both tags have a partner.
            if (open.back() != name)
                return "closing </" + std::string(name) + "> while <" + open.back() + "> is open";
            open.pop_back();
        } else if (tag == "i") {
            open.emplace_back("i");
        } else if (tag.substr(0, 5) == "size=" && is_digits(tag.substr(5))) {
            open.emplace_back("size");
        } else if (tag.size() == 13 && tag.substr(0, 7) == "color=#" && [&] {
                       // The length is checked first: 7 characters for "color=#" and 6 digits make
                       // 13, so "color=#C8FFC" with its 12 is refused before this runs. The lambda
                       // is called on the spot to fit the loop into the condition.
                       for (char c : tag.substr(7))
                           if (!is_hex(c)) return false;
                       return true;
                   }()) {
            open.emplace_back("color");
        } else {
            return "unsupported tag <" + std::string(tag) + ">";
        }
    }
    // Names the innermost tag left open; "<size=20>x" gives "<size> never closed".
    if (!open.empty()) return "<" + open.back() + "> never closed";
    return std::nullopt;
}

// Tests the checker itself, since a tag_fault() that found nothing would let the test of the real
// texts pass. It compares whether a fault is found, not which message comes back.
TEST(RichTextChecker, FindsTheFaultsItIsMeantToFind) {
    struct Case {
        std::string_view text;
        bool ok;
    };
    const Case cases[] = {
        {"plain text\n", true},
        {"<size=20><color=#ADFFB0>ㅏ(a)：</color></size>", true},
        {"<i><size=15><color=#b5b5b5>x</color></size></i>", true},
        {"<size=16><color=#C8FFC0>a</color>\n<color=#C8FFC0>b</color>。</size>", true},
        {"<color=#C8FFC0>open", false},
        {"close</color>", false},
        {"<size=20><color=#ADFFB0>x</size></color>", false},
        {"<b>bold</b>", false},
        {"<color=#C8FFC>short</color>", false},
        {"<color=#C8FFCG>not hex</color>", false},
        {"<size=>x</size>", false},
        {"<size=20>x", false},
        {"a > b", false},
        {"<size=20", false},
    };
    for (const Case& c : cases) EXPECT_EQ(!tag_fault(c.text).has_value(), c.ok) << c.text;
}

TEST(LanguageTables, EveryTextUsesOnlyBalancedSupportedTags) {
    for_each_text([](const std::string& where, const std::string& text) {
        // Gives the first fault of a text, so a text with several shows them one run at a time.
        const auto fault = tag_fault(text);
        EXPECT_FALSE(fault.has_value()) << where << ": " << fault.value_or("") << "\n" << text;
    });
}

// --- Lesson pages against the letter tables ---------------------------------------

TEST(LanguageTables, LessonPagesTeachEveryLetterOfTheirStage) {
    const TextTables& l = lang();
    // Letters and romanisations are taken from here, so a lesson page that disagrees with the
    // letter tables fails.
    const Hangul korean;
    const std::string note =
        "<i><size=15><color=#B5B5B5>※中文發音僅供參考，實際學習以語音為主！</color></size></i>";
    struct Page {
        std::size_t page;
        bool vowels;  // else consonants
        int lo, hi;   // letter numbers lo..hi-1, as the stage's quiz draws them
    };
    // Pages 0, 8 and 13 are not listed. Page 8, for one, puts letters together under headings like
    // "ㅐㅔ：", without the romanisation looked for below.
    const Page pages[] = {
        {1, false, 7, 8},     // the silent initial ㅇ
        {2, true, 0, 3},      // stage 0: ㅏ ㅓ ㅗ
        {3, true, 3, 6},      // stage 1: ㅜ ㅡ ㅣ
        {4, true, 6, 10},     // stage 2: ㅐ ㅔ ㅚ ㅟ
        {5, true, 10, 13},    // stage 4: ㅑ ㅕ ㅛ
        {6, true, 13, 16},    // stage 5: ㅠ ㅒ ㅖ
        {7, true, 16, 21},    // stage 7: ㅘ ㅝ ㅙ ㅞ ㅢ
        {9, false, 0, 4},     // stage 9: ㄱ ㄴ ㄷ ㄹ
        {10, false, 4, 9},    // stage 10: ㅁ ㅂ ㅅ ㅇ ㅈ
        {11, false, 9, 14},   // stage 12: ㅊ ㅋ ㅌ ㅍ ㅎ
        {12, false, 14, 19},  // stage 14: ㄲ ㄸ ㅃ ㅆ ㅉ
    };
    const std::string open = "<size=20><color=#ADFFB0>";
    for (const Page& p : pages) {
        const std::string body = TextTables::split(l.lesson_pages[p.page][0], '_').back();
        std::size_t headings = 0;
        // Counts the places where a heading opens. This finds a letter too many, which the search
        // for the expected letters below would not notice.
        for (std::size_t at = body.find(open); at != std::string::npos; at = body.find(open, at + 1))
            ++headings;
        // The range is half-open: page 7 has 16 to 21, so 21 - 16 = 5 headings.
        EXPECT_EQ(headings, static_cast<std::size_t>(p.hi - p.lo)) << "page " << p.page;
        std::size_t previous = 0;
        for (int n = p.lo; n < p.hi; ++n) {
            const std::string& letter = p.vowels ? korean.vowel[n] : korean.consonant[n];
            const std::string& romanisation =
                p.vowels ? korean.vowel_romanisation[n] : korean.consonant_romanisation[n];
            // The colon is the full-width "：". A plain ':' in a page would make its heading go
            // unfound.
            const std::string heading = open + letter + "(" + romanisation + ")：</color></size>";
            const std::size_t at = body.find(heading);
            // Asserted because npos is the largest std::size_t: it would pass the order check
            // below and spoil the position worked out from it.
            ASSERT_NE(at, std::string::npos) << "page " << p.page << " lacks " << heading;
            // Not strictly greater, since the first heading may stand at position 0, where
            // `previous` starts. Headings of different letters cannot share a position.
            EXPECT_GE(at, previous) << "page " << p.page << ": " << letter << " out of order";
            previous = at;
            // A hint follows the heading before the next paragraph.
            const std::size_t hint = at + heading.size();
            // If the blank line came straight after the heading, find() would return `hint`
            // itself. Being greater means at least one byte of explanation lies between them.
            EXPECT_GT(body.find("\n\n", hint), hint) << "page " << p.page << ": " << letter;
        }
        // The minimum keeps the subtraction from wrapping around when the body is shorter than the
        // note; the comparison then simply fails.
        EXPECT_EQ(body.substr(body.size() - std::min(body.size(), note.size())), note) << "page " << p.page;
    }
}

// --- Language columns ------------------------------------------------------------

TEST(LanguageColumns, StoredLanguageReadsAColumnThatExists) {
    struct Case {
        int stored;
        int column;
    };
    // Only 1 reads the second column. The texts have two columns, so 2 falls back to column 0 just
    // as the stray values -1 and 5 do.
    const Case cases[] = {{0, 0}, {1, 1}, {2, 0}, {-1, 0}, {5, 0}};
    Localization label;
    label.by_language = {"繁體中文", "English"};
    for (const Case& c : cases) {
        eng::SettingsStore store;
        store.set_int("Language", c.stored);
        // Save and Localization each turn the stored number into a column, so both are held to the
        // same table; if they differed, one screen could mix languages.
        EXPECT_EQ(Save(store).text_column(), c.column) << c.stored;
        EXPECT_EQ(label.text_for(c.stored), label.by_language[static_cast<std::size_t>(c.column)])
            << c.stored;
    }
}

}  // namespace
}  // namespace jq
