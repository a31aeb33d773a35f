// What the quiz shows once a question is answered, in real battles of the main scene:
// the right answer marked after a wrong one, the chosen answer still readable after a
// right one, and the syllable sheet offered only then.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/core/render.h"
#include "game/battle/QuizPanel.h"
#include "game/enemies/Enemy.h"
#include "tests/scenario/battle_driver.h"

namespace {

// Ends in a slash and is a plain C string, so a node name has to be a std::string before it is
// added. That is why the option names are built in parentheses first.
constexpr const char* kOptions = "BattleCanvas/Quiz/Options/";

// The driver base supplies the harness, the battle and the press and wait helpers; the fixture
// adds the steps and readings that concern the quiz.
struct QuizReveal : ::testing::Test, battle_test::BattleDriver {
    QuizReveal() : BattleDriver(7, {{"DoubleCheck", 1}}) {}
    void SetUp() override {
        open_first_stage();
        // With this much health the enemy outlives the attacks in these tests, so a second
        // question can follow. The maximum is raised first so that the new health does not exceed
        // it.
        battle->current_enemy->max_hp = 100000;
        battle->current_enemy->hp(100000);
    }
    // Goes from the hero's turn through the attack menu to a quiz that accepts answers, and can be
    // called again for the next question. A failed ASSERT leaves only this function, not the test
    // that called it.
    void ask() {
        ASSERT_TRUE(wait_for([&] { return hero_turn(); }, 30.0));
        press("BattleCanvas/Command/Main/Attack");
        press("BattleCanvas/Command/Skill/Heroes/NormalAttack");
        ASSERT_TRUE(wait_for(
            [&] { return shown("BattleCanvas/Quiz") && battle->quiz_panel->score.accepting_answer; }, 10.0));
        // The panel opens from a point: its answers are tapped once they can be seen.
        for (int slot = 0; slot < 2; ++slot)
            ASSERT_TRUE(
                wait_for([&] { return h.touchable(kOptions + ("Option" + std::to_string(slot))); }, 5.0));
    }
    // Read live from the current question, so the slot may differ once the next one is asked.
    int right() const { return battle->quiz_panel->score.right_button; }
    eng::Node& option(int slot) { return *h.find(kOptions + ("Option" + std::to_string(slot))); }
    eng::Color tint(int slot) { return option(slot).get<eng::Image>()->color(); }
    bool usable(int slot) { return option(slot).get<eng::Button>()->interactable(); }
    // Whether the mark at `mark` sits on the button of `slot`, clear of its centre.
    bool marks(const std::string& mark, int slot) {
        eng::Node* m = h.find(kOptions + mark);
        if (!m || !m->active_in_hierarchy()) return false;
        const eng::Vec2 b = option(slot).position();
        // The mark has to share the button's exact height and sit more than 0.3 of its width to
        // the right: on a button 200 wide at x 0, beyond 60. Both nodes lie under Options, so
        // their positions compare directly.
        return m->position().y == b.y && m->position().x > b.x + option(slot).size().x * 0.3f;
    }
};

// Compares doubled centre distances with summed sizes. Widths 100 and 40 overlap at a distance of
// 60 (120 < 140) but not at 70, where the edges only touch.
bool overlap(const eng::Rect& a, const eng::Rect& b) {
    return std::abs(a.center.x - b.center.x) * 2 < a.size.x + b.size.x &&
           std::abs(a.center.y - b.center.y) * 2 < a.size.y + b.size.y;
}

// The margin of 0.1 over both other channels keeps white and greys from counting as a colour.
bool greenish(eng::Color c) { return c.g > c.r + 0.1f && c.g > c.b + 0.1f; }
bool reddish(eng::Color c) { return c.r > c.g + 0.1f && c.r > c.b + 0.1f; }

TEST_F(QuizReveal, AWrongAnswerShowsTheRightOneAndOffersTheSheet) {
    ask();
    EXPECT_FALSE(shown("BattleCanvas/Quiz/Sheet")) << "the sheet would give the asked syllable away";
    // Picks a wrong slot that ask() has already found touchable: right slot 0 gives 1, 1 gives 0,
    // and 2 gives 1.
    const int chosen = (right() + 1) % 2;
    press(kOptions + ("Option" + std::to_string(chosen)));
    h.frames(1);

    EXPECT_TRUE(greenish(tint(right()))) << "the right answer turns green";
    EXPECT_TRUE(marks("CorrectFX", right())) << "and carries the right mark";
    EXPECT_TRUE(usable(right()));
    EXPECT_TRUE(reddish(tint(chosen))) << "the wrong choice turns red";
    EXPECT_TRUE(marks("WrongMark", chosen));
    for (int slot = 0; slot < battle->quiz_panel->score.option_count; ++slot) {
        if (slot != right()) {
            EXPECT_FALSE(usable(slot)) << "slot " << slot << " goes out of use";
        }
    }
    EXPECT_TRUE(shown("BattleCanvas/Quiz/Sheet")) << "answered: the sheet is offered";

    ASSERT_TRUE(wait_for([&] { return h.touchable("BattleCanvas/Quiz/Wrong/Next"); }, 5.0));
    press("BattleCanvas/Quiz/Wrong/Next");
    // The second question uses the same panel, so tints or marks left over from the first answer
    // would show up here.
    ask();
    for (int slot = 0; slot < 3; ++slot) EXPECT_EQ(tint(slot), eng::kWhite) << "plain again, slot " << slot;
    EXPECT_FALSE(shown(std::string(kOptions) + "CorrectFX"));
    EXPECT_FALSE(shown(std::string(kOptions) + "WrongMark"));
    EXPECT_FALSE(shown("BattleCanvas/Quiz/Sheet")) << "the next question hides the sheet again";
}

TEST_F(QuizReveal, ARightAnswerStaysReadableUnderItsMark) {
    ask();
    // Read before the press, while this question is surely the current one. An empty label could
    // match unrelated text in the search below.
    const std::string label = battle->quiz_panel->label(right());
    ASSERT_FALSE(label.empty());
    press(kOptions + ("Option" + std::to_string(right())));
    h.frames(1);
    EXPECT_TRUE(greenish(tint(right())));
    EXPECT_TRUE(marks("CorrectFX", right()));
    EXPECT_FALSE(marks("WrongMark", right()));
    EXPECT_TRUE(shown("BattleCanvas/Quiz/Sheet"));

    // Nothing drawn after the chosen answer's letters covers them.
    const auto& cmds = h.engine().draw_list().cmds;
    // The list's size stands for "not found". The loop does not stop at a match, so the last
    // command drawing this text is the one examined.
    size_t at = cmds.size();
    for (size_t i = 0; i < cmds.size(); ++i) {
        if (cmds[i].kind == eng::DrawKind::kText && cmds[i].text == label) at = i;
    }
    ASSERT_LT(at, cmds.size()) << "the answer's text is drawn";
    // Later commands paint over earlier ones, so only those after the text matter. Anything with
    // an alpha of 0.05 or less is too faint to count as covering it.
    for (size_t i = at + 1; i < cmds.size(); ++i) {
        EXPECT_FALSE(cmds[i].color.a > 0.05f && overlap(cmds[i].dst, cmds[at].dst))
            << "draw command " << i << " (kind " << static_cast<int>(cmds[i].kind) << ") covers " << label;
    }
}

}  // namespace
