// The 40音表 page: the chart's unlocked cells, a touched syllable's voice and sheet, the
// sheet toggle and the lesson window.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "engine/core/widgets.h"
#include "tests/scenario/lobby_fixture.h"

namespace {

using lobby::Lobby;

const std::string kTable = "KoreanChart/KoreanTable";
const std::string kSheet = "BattleCanvas/SyllableSheet";

std::string cell(int row, int consonant) {
    return kTable + "/Card/Body/Vowel/Row_" + std::to_string(row) + "/Cells/Cell_" +
           std::to_string(consonant);
}

lobby::Preset progress(int complete) {
    lobby::Preset p = lobby::veteran();
    p.emplace_back("Complete", complete);
    return p;
}

// The main scene over a save of `complete` stages, the chart opened from the 40音表 page.
struct ChartLobby : Lobby {
    explicit ChartLobby(int complete) : Lobby(progress(complete)) {
        EXPECT_EQ(h.press("Canvas/HomeBtn/Tabs/Tab_4"), "");
        h.frames(2);
        EXPECT_EQ(h.press("Canvas/PageGroup/Page_KoreanForm/Content/OpenTable"), "");
        h.frames(2);
    }
};

// The cells a finger can use on the page shown; a locked one is faded and refused.
int usable_cells(Lobby& l, int* rows_shown) {
    int usable = 0;
    *rows_shown = 0;
    for (int r = 0; r < 6; ++r) {
        if (!l.shown(kTable + "/Card/Body/Vowel/Row_" + std::to_string(r))) continue;
        ++*rows_shown;
        for (int c = 0; c < 19; ++c) {
            eng::Node* n = l.h.find(cell(r, c));
            const bool touchable = l.h.touchable(cell(r, c));
            const auto* group = n->get<eng::Group>();
            EXPECT_NE(group, nullptr);
            if (!group) continue;
            EXPECT_FLOAT_EQ(group->alpha(), touchable ? 1.0f : 0.1f) << cell(r, c);
            usable += touchable ? 1 : 0;
        }
    }
    return usable;
}

TEST(HangulChart, UnlocksTheLettersTheStagesHaveTaught) {
    struct Case {
        int complete;
        std::array<int, 4> usable;  // per page
    };
    const Case cases[] = {
        {0, {3, 0, 0, 0}},         // 아 어 오 only
        {8, {6, 4, 6, 5}},         // every vowel, the ㅇ column only
        {9, {30, 20, 30, 25}},     // ㄱ ㄴ ㄷ ㄹ and ㅇ
        {15, {114, 76, 114, 95}},  // everything
        {16, {114, 76, 114, 95}},  // above 15 reads 15
    };
    const std::array<int, 4> rows = {6, 4, 6, 5};
    for (const Case& c : cases) {
        ChartLobby l(c.complete);
        EXPECT_FALSE(l.shown("Canvas/HomeBtn")) << "the tab bar is hidden under the chart";
        for (int page = 0; page < 4; ++page) {
            l.h.frames(1);
            int shown = 0;
            EXPECT_EQ(usable_cells(l, &shown), c.usable[static_cast<size_t>(page)])
                << "Complete " << c.complete << " page " << page;
            EXPECT_EQ(shown, rows[static_cast<size_t>(page)]);
            EXPECT_EQ(l.h.touchable(kTable + "/Card/Body/Pages/Previous"), page > 0);
            EXPECT_EQ(l.h.touchable(kTable + "/Card/Body/Pages/Next"), page < 3);
            if (page < 3) {
                EXPECT_EQ(l.h.press(kTable + "/Card/Body/Pages/Next"), "");
            }
        }
        EXPECT_EQ(l.h.text(kTable + "/Card/Body/Pages/Caption"), "第 4 頁 - 其他複合母音 5 個");
        ASSERT_EQ(l.h.press(kTable + "/Card/Close"), "");
        l.h.frames(1);
        EXPECT_TRUE(l.shown("Canvas/HomeBtn"));
        EXPECT_FALSE(l.shown(kTable));
    }
}

TEST(HangulChart, ATouchedSyllablePlaysItsVoiceAndOpensTheSheetUnlessTurnedOff) {
    ChartLobby l(15);
    l.h.store().set_int("CV", 1);
    for (int i = 0; i < 2; ++i) ASSERT_EQ(l.h.press(kTable + "/Card/Body/Pages/Next"), "");
    ASSERT_EQ(l.h.text(cell(0, 7)), "야");
    ASSERT_EQ(l.h.press(cell(0, 7)), "");
    l.h.frames(1);
    EXPECT_TRUE(l.h.sound_played("Voice/Ilu/ya")) << "in the chosen voice";
    ASSERT_TRUE(l.shown(kSheet));
    const std::string sheet = l.h.find(kSheet + "/Card/Body/Detail")->get<eng::Text>()->text();
    EXPECT_NE(sheet.find("ㅇ</color> + <color=#FFFA94>ㅑ</color>"), std::string::npos) << sheet;
    EXPECT_NE(sheet.find("[ <color=#FFFA94>ng*</color> ]  +  [ <color=#FFFA94>ya</color> ]"),
              std::string::npos);
    // The sheet's voice buttons replay the syllable shown, each in its own voice.
    ASSERT_EQ(l.h.press(kSheet + "/Card/Body/VoiceB"), "");
    EXPECT_TRUE(l.h.sound_played("Voice/Marn/ya"));
    ASSERT_EQ(l.h.press(kSheet + "/Card/Close"), "");
    l.h.frames(1);

    // Turned off: the voice alone; the stored toggle flips back and forth.
    ASSERT_EQ(l.h.press(kTable + "/Card/Body/Pages/SheetToggle"), "");
    EXPECT_EQ(l.get("VoiceWindows"), 1);
    EXPECT_EQ(l.h.text(kTable + "/Card/Body/Pages/SheetToggle/Label"), "字卡：關");
    ASSERT_EQ(l.h.press(cell(1, 7)), "");
    l.h.frames(1);
    EXPECT_TRUE(l.h.sound_played("Voice/Ilu/yeo")) << l.h.text(cell(1, 7));
    EXPECT_FALSE(l.shown(kSheet));
    ASSERT_EQ(l.h.press(kTable + "/Card/Body/Pages/SheetToggle"), "");
    EXPECT_EQ(l.get("VoiceWindows"), 0);

    // Reopened, the chart is back on its first page.
    ASSERT_EQ(l.h.press(kTable + "/Card/Close"), "");
    ASSERT_EQ(l.h.press("Canvas/PageGroup/Page_KoreanForm/Content/OpenTable"), "");
    EXPECT_EQ(l.h.text(kTable + "/Card/Body/Pages/Caption"), "第 1 頁 - 單母音 6 個");
    EXPECT_EQ(l.h.text(cell(0, 0)), "가");
}

TEST(HangulChart, TheLessonButtonsOpenTheirPages) {
    ChartLobby l(0);
    ASSERT_EQ(l.h.press(kTable + "/Card/Close"), "");
    const std::string window = "Windows/KoreanDescription";
    for (int x : {0, 13}) {
        const std::string button =
            "Canvas/PageGroup/Page_KoreanForm/Content/Lessons/Lesson_" + std::to_string(x);
        ASSERT_EQ(l.h.press(button), "");
        l.h.frames(1);
        ASSERT_TRUE(l.shown(window));
        EXPECT_EQ(l.h.text(window + "/Card/Title"), l.h.text(button + "/Label"));
        EXPECT_FALSE(l.h.text(window + "/Card/Body/Detail").empty());
        ASSERT_EQ(l.h.press(window + "/Card/Close"), "");
        l.h.frames(1);
        EXPECT_FALSE(l.shown(window));
    }
    EXPECT_EQ(l.h.text(window + "/Card/Title"), "較少用的韓文");
}

}  // namespace
