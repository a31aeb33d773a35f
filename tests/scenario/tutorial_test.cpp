// The tutorial from a fresh save: the guide's lines, the pointer on the one control
// that works next, and the controls that do nothing meanwhile.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/widgets.h"
#include "game/quiz/Tutorial.h"
#include "tests/scenario/lobby_fixture.h"

namespace {

using lobby::Lobby;

jq::Tutorial& tutorial(Lobby& l) { return *l.h.find("Teaching")->get<jq::Tutorial>(); }

// Reads the dialogue to its end: each line typed out, then a touch.
void read_dialogue(Lobby& l) {
    jq::Tutorial& t = tutorial(l);
    while (t.step_shown() >= 0) {
        ASSERT_TRUE(l.h.wait_for([&] { return t.line_complete(); }, 5.0));
        ASSERT_EQ(l.h.press("Teaching/Dialogue/Continue"), "");
        l.h.frames(1);
    }
}

// Follows the pointer until the tutorial has ended and the player is home again; the
// steps whose dialogue was seen, in order.
std::string follow_the_pointer(Lobby& l) {
    jq::Tutorial& t = tutorial(l);
    std::string steps;
    for (int guard = 0; guard < 20000; ++guard) {
        if (t.step_shown() >= 0) {
            steps += std::to_string(t.step_shown());
            read_dialogue(l);
            continue;
        }
        if (eng::Node* target = t.pointed_control()) {
            // The pointer's fingertip is on the control's middle, where a finger would press.
            const std::optional<eng::Vec2> at = l.h.tap_point(target->path());
            if (at) {
                const eng::Vec2 p = l.h.find("TeachingPointer/Pointer")->position();
                EXPECT_TRUE(l.shown("TeachingPointer/Pointer"));
                EXPECT_NEAR(p.x - jq::Tutorial::kFingertipOffset.x, at->x, 30.0f) << target->path();
                EXPECT_NEAR(p.y - jq::Tutorial::kFingertipOffset.y, at->y, 30.0f) << target->path();
                EXPECT_EQ(l.h.press(target->path()), "");
            }
        } else if (l.get("Teaching") == 999 && l.shown("Canvas/HomeBtn") &&
                   !l.shown("BattleCanvas/Command")) {
            break;
        }
        l.h.frames(1);
    }
    return steps;
}

// Follows the pointer until "Teaching" is `step` and the game waits for the player.
void play_until(Lobby& l, int step) {
    jq::Tutorial& t = tutorial(l);
    for (int guard = 0; guard < 20000; ++guard) {
        if (t.step_shown() >= 0) {
            read_dialogue(l);
            continue;
        }
        eng::Node* target = t.pointed_control();
        if (l.get("Teaching") == step && target && l.h.touchable(target->path())) return;
        if (target && l.h.tap_point(target->path())) {
            EXPECT_EQ(l.h.press(target->path()), "");
        }
        l.h.frames(1);
    }
    FAIL() << "the tutorial never waited at step " << step;
}

TEST(Tutorial, ControlsOtherThanThePointedOneDoNothing) {
    const std::string card = "Canvas/PageGroup/Page_Battle/Dec/Card";
    struct Case {
        int step;
        std::string control;
        std::string stays_hidden;  // what the control would have opened ("" none)
        bool open_skills = false;  // press the pointed attack command first
    };
    const Case cases[] = {
        {1, "Canvas/HomeBtn/Tabs/Tab_4", "Canvas/PageGroup/Page_KoreanForm"},
        {1, "Canvas/FunctionBtn/Help", "Windows/Description_Page"},
        {1, "Canvas/FunctionBtn/Settings", "Windows/System_Page"},
        {2, card + "/Close", ""},
        {2, card + "/Battle", "BattleCanvas/ActionBar"},
        {2, card + "/Voices/Letter1", ""},
        {4, "BattleCanvas/Command/Main/Items", "BattleCanvas/Command/Item"},
        {4, "BattleCanvas/Command/Main/Retreat", ""},
        {5, "BattleCanvas/Command/Skill/Heroes/Skill1", "BattleCanvas/ItemDec"},
        {7, "BattleCanvas/Command/Skill/Heroes/NormalAttack", "BattleCanvas/ItemDec", true},
        {7, "BattleCanvas/Command/Skill/Heroes/Skill2", "BattleCanvas/ItemDec", true},
    };
    for (const Case& c : cases) {
        Lobby l;
        play_until(l, c.step);
        eng::Node* pointed = tutorial(l).pointed_control();
        ASSERT_NE(pointed, nullptr);
        if (c.open_skills) {
            ASSERT_EQ(l.h.press(pointed->path()), "");
            l.h.frames(2);
            pointed = tutorial(l).pointed_control();
            ASSERT_NE(pointed, nullptr);
            ASSERT_EQ(pointed->path(), "BattleCanvas/Command/Skill/Heroes/Skill1");
        }
        const std::string target = pointed->path();
        l.h.platform().recorder().clear();
        (void)l.h.press(c.control);  // refused or pressed: either way nothing may happen
        l.h.frames(3);
        EXPECT_EQ(l.get("Teaching"), c.step) << c.control;
        EXPECT_EQ(tutorial(l).step_shown(), -1) << c.control;
        if (!c.stays_hidden.empty()) {
            EXPECT_FALSE(l.shown(c.stays_hidden)) << c.control;
        }
        EXPECT_FALSE(l.h.sound_played("Voice/Vos/eo")) << c.control;
        // The pointed control is still there to press.
        ASSERT_NE(tutorial(l).pointed_control(), nullptr) << c.control;
        EXPECT_EQ(tutorial(l).pointed_control()->path(), target) << c.control;
        EXPECT_TRUE(l.h.touchable(target)) << c.control;
    }
}

TEST(Tutorial, AFreshPlayerFollowsThePointerThroughTheFirstBattle) {
    Lobby l;
    EXPECT_EQ(tutorial(l).step_shown(), 0);
    EXPECT_EQ(l.h.text("Teaching/Dialogue/Box/Progress"), "教學進度 - 1/9");
    // A touch before the line is typed out does nothing.
    ASSERT_EQ(l.h.press("Teaching/Dialogue/Continue"), "");
    EXPECT_FALSE(tutorial(l).line_complete());
    EXPECT_EQ(follow_the_pointer(l), "012345678");
    EXPECT_EQ(l.get("Teaching"), 999);
    EXPECT_GE(l.get("Complete"), 1) << "the first battle was won";
    EXPECT_TRUE(l.h.touchable("Canvas/HomeBtn/Tabs/Tab_0")) << "the tabs work again";
    EXPECT_FALSE(l.shown("TeachingPointer/Pointer"));
}

}  // namespace
