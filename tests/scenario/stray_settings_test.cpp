// Stored "CV", "Questions" and "Leader" values the game never writes: every screen reads
// them the same way. The settings page highlights one choice, and the stage map, the
// quiz, the syllable sheet and the battle then behave exactly as with that choice
// stored; a leader that names no unlocked hero fights as Jieun, the hero every player
// has.
#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/widgets.h"
#include "game/battle/BattleController.h"
#include "game/battle/Party.h"
#include "game/battle/QuizPanel.h"
#include "tests/support/harness.h"

namespace {

constexpr const char* kSettings = "Windows/System_Page/Card/Body/";
constexpr const char* kMap = "Canvas/PageGroup/Page_Battle/";
constexpr int kStage = 9;  // the first stage with consonants: three answer buttons unless hero 4 leads

// What a short session shows of the three settings.
struct Seen {
    int voice_highlighted = -1;
    int kind_highlighted = -1;
    std::vector<std::string> map_voices;    // the stage map's first letter
    int front_hero = -1;                    // who opens the battle
    int answer_buttons = 0;                 // the quiz's buttons in this battle
    std::vector<std::string> quiz_kinds;    // the log lines of the first two series
    std::vector<std::string> quiz_voices;   // hearing questions
    std::vector<std::string> sheet_voices;  // the syllable sheet opened from the quiz

    bool operator==(const Seen&) const = default;
};

std::ostream& operator<<(std::ostream& out, const std::vector<std::string>& v) {
    for (const std::string& s : v) out << s << ' ';
    return out;
}

std::ostream& operator<<(std::ostream& out, const Seen& s) {
    return out << "voice " << s.voice_highlighted << ", kind " << s.kind_highlighted << ", map ["
               << s.map_voices << "], front " << s.front_hero << ", buttons " << s.answer_buttons
               << ", kinds [" << s.quiz_kinds << "], quiz [" << s.quiz_voices << "], sheet ["
               << s.sheet_voices << "]";
}

struct Session {
    test::GameHarness h;

    // A player past the tutorial with every stage open, on a fixed day.
    explicit Session(const std::vector<std::pair<std::string, int32_t>>& stored) : h("Start", 5) {
        h.store().set_int("Teaching", 999);
        h.store().set_int("Complete", 16);
        h.store().set_int("DoubleCheck", 1);
        for (const auto& [key, value] : stored) h.store().set_int(key, value);
        h.engine().set_date_override(eng::Date{2024, 5, 20});
        h.engine().load_scene("Lobby");
        h.frames(2);
    }

    void press(const std::string& path) { ASSERT_EQ(h.press(path), "") << path; }

    int highlighted(const std::string& group) {
        int found = -1;
        for (int i = 0; i < 3; ++i) {
            const eng::Node* option = h.find(kSettings + group + "/Option_" + std::to_string(i));
            if (option && option->get<eng::Image>()->color() == eng::kWhite) found = found == -1 ? i : -2;
        }
        return found;  // -2 when more than one shows chosen
    }

    std::vector<std::string> voices_since_clear() {
        std::vector<std::string> out;
        for (const eng::AudioRequest& r : h.platform().recorder().requests()) {
            if (r.resource.rfind("Voice/", 0) == 0) out.push_back(r.resource);
        }
        h.platform().recorder().clear();
        return out;
    }

    std::vector<std::string> kind_lines() {
        std::vector<std::string> out;
        for (const std::string& line : h.engine().log().lines()) {
            if (line.rfind("考試題型=", 0) == 0) out.push_back(line);
        }
        return out;
    }

    Seen play() {
        Seen seen;
        auto* battle = h.find("GameControl/BattleControl")->get<jq::BattleController>();
        [&] {
            press("Canvas/FunctionBtn/Settings");
            seen.voice_highlighted = highlighted("VoiceChoose");
            seen.kind_highlighted = highlighted("ExamQuestions");
            press("Windows/System_Page/Card/Close");
            h.frames(2);

            press(std::string(kMap) + "TouchBar/Stage" + std::to_string(kStage));
            h.platform().recorder().clear();
            press(std::string(kMap) + "Dec/Card/Voices/Letter0");
            seen.map_voices = voices_since_clear();
            press(std::string(kMap) + "Dec/Card/Battle");
            ASSERT_TRUE(h.wait_for([&] { return h.shown("BattleCanvas/Command/Main"); }, 30.0));
            seen.front_hero = battle->hero_party->active_hero();
            seen.answer_buttons = battle->quiz_panel->score.option_count;

            // Two normal attacks, each a series of one question: its kind, its voice and
            // the syllable sheet's voice.
            for (int series = 0; series < 2; ++series) {
                ASSERT_TRUE(h.wait_for([&] { return h.shown("BattleCanvas/Command/Main"); }, 30.0));
                h.platform().recorder().clear();
                press("BattleCanvas/Command/Main/Attack");
                press("BattleCanvas/Command/Skill/Heroes/NormalAttack");
                const std::string right = "BattleCanvas/Quiz/Options/Option" +
                                          std::to_string(battle->quiz_panel->score.right_button);
                ASSERT_TRUE(h.wait_for(
                    [&] {
                        return h.shown("BattleCanvas/Quiz") && battle->quiz_panel->score.accepting_answer &&
                               h.touchable(right);
                    },
                    10.0));
                const std::vector<std::string> asked = voices_since_clear();
                seen.quiz_voices.insert(seen.quiz_voices.end(), asked.begin(), asked.end());
                // The sheet is offered once the question is answered.
                press(right);
                ASSERT_TRUE(h.wait_for([&] { return h.touchable("BattleCanvas/Quiz/Sheet"); }, 5.0));
                voices_since_clear();
                press("BattleCanvas/Quiz/Sheet");
                const std::vector<std::string> sheet = voices_since_clear();
                seen.sheet_voices.insert(seen.sheet_voices.end(), sheet.begin(), sheet.end());
                const std::string close = "BattleCanvas/SyllableSheet/Card/Close";
                ASSERT_TRUE(h.wait_for([&] { return h.touchable(close); }, 5.0));
                press(close);
            }
            seen.quiz_kinds = kind_lines();
        }();
        return seen;
    }
};

Seen play(const std::vector<std::pair<std::string, int32_t>>& stored) { return Session(stored).play(); }

TEST(StraySettings, ReadAsTheChoiceTheSettingsPageShowsEverywhere) {
    struct Case {
        const char* key;
        int32_t stray;
        int32_t reads_as;
        int Seen::*shows;  // where the session shows the choice read
    };
    const Case cases[] = {
        {"CV", 7, 0, &Seen::voice_highlighted},
        {"CV", 3, 0, &Seen::voice_highlighted},
        {"CV", -1, 0, &Seen::voice_highlighted},
        {"CV", INT32_MAX, 0, &Seen::voice_highlighted},
        {"Questions", 9, 0, &Seen::kind_highlighted},
        {"Questions", 3, 0, &Seen::kind_highlighted},
        {"Questions", -2, 0, &Seen::kind_highlighted},
        {"Leader", 9, 0, &Seen::front_hero},
        {"Leader", -1, 0, &Seen::front_hero},
        {"Leader", 4, 0, &Seen::front_hero},  // Queen, locked in this save: a locked leader never fights
    };
    for (const Case& c : cases) {
        const std::string what = std::string(c.key) + "=" + std::to_string(c.stray);
        const Seen stray = play({{c.key, c.stray}});
        EXPECT_EQ(stray.*c.shows, c.reads_as) << what;
        EXPECT_EQ(stray, play({{c.key, c.reads_as}})) << what;
    }
}

// The session above sees each of the three settings: stored choices that differ show
// differently in it, so the comparison with the stray values has something to compare.
TEST(StraySettings, TheSessionTellsTheChoicesApart) {
    const Seen first = play({{"CV", 0}, {"Questions", 0}, {"Leader", 0}});
    EXPECT_EQ(first.voice_highlighted, 0);
    EXPECT_EQ(first.kind_highlighted, 0);
    EXPECT_EQ(first.front_hero, 0);
    EXPECT_EQ(first.answer_buttons, 3);
    ASSERT_FALSE(first.map_voices.empty());
    ASSERT_FALSE(first.quiz_voices.empty()) << "hearing questions from the first kind";
    ASSERT_FALSE(first.sheet_voices.empty());
    for (const auto* list : {&first.map_voices, &first.quiz_voices, &first.sheet_voices}) {
        for (const std::string& clip : *list) EXPECT_EQ(clip.rfind("Voice/Vos/", 0), 0u) << clip;
    }

    const Seen third_actor = play({{"CV", 2}});
    EXPECT_EQ(third_actor.voice_highlighted, 2);
    for (const auto* list : {&third_actor.map_voices, &third_actor.quiz_voices, &third_actor.sheet_voices}) {
        ASSERT_FALSE(list->empty());
        for (const std::string& clip : *list) EXPECT_EQ(clip.rfind("Voice/Marn/", 0), 0u) << clip;
    }

    const Seen every_kind = play({{"Questions", 2}});
    EXPECT_EQ(every_kind.kind_highlighted, 2);
    EXPECT_NE(every_kind.quiz_kinds, first.quiz_kinds);

    const Seen queen = play({{"UnlockChar_4", 1}, {"Leader", 4}});
    EXPECT_EQ(queen.front_hero, 4);
    EXPECT_EQ(queen.answer_buttons, 2) << "Queen keeps every battle at two buttons";
}

}  // namespace
