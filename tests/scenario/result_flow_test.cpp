// A whole won battle from the stage map to the result panel and back home, headless.
#include <gtest/gtest.h>

#include "tests/scenario/lobby_fixture.h"

#include "game/battle/BattleController.h"
#include "game/battle/BattleResult.h"
#include "game/battle/QuizPanel.h"
#include "game/enemies/Enemy.h"
#include "tests/support/harness.h"

namespace {

// Drives a tutorial-stage win through the lobby map, the attack menu and the quiz by button
// presses, then checks the stored rewards and the panel's texts. The store is the shared ground: a
// gold baseline is read before the battle, all entries are copied when the panel opens, and the
// copy is compared again once the way home appears. Expected values follow from the number of
// right answers counted in the loop and from the gold amount read off the panel. The dialogue has
// to be read first and the tutorial value set before the stage is pressed.
TEST(ResultFlow, WonBattleEndsInTheResultPanelAndGoesHome) {
    test::GameHarness h{"Lobby", 11};
    auto* battle = h.find("GameControl/BattleControl")->get<jq::BattleController>();
    auto* victory = h.find("BattleCanvas/Victory")->get<jq::BattleResult>();
    h.frames(2);
    lobby::read_tutorial_dialogue(h);
    // The tutorial's battle step: stage 0 fields the grass slime at level 1; the
    // tutorial is switched off once the battle has begun.
    h.store().set_int("Teaching", 3);
    h.store().set_int("DoubleCheck", 1);
    const int gold = h.store().get_int("Item_0");

    ASSERT_EQ(h.press("Canvas/PageGroup/Page_Battle/TouchBar/Stage0"), "");
    ASSERT_EQ(h.press("Canvas/PageGroup/Page_Battle/Dec/Card/Battle"), "");
    h.seconds(4.0);
    // The loop below dereferences the enemy in its condition, so a battle that has not fielded one
    // by now must end the test here.
    ASSERT_NE(battle->current_enemy, nullptr);
    h.store().set_int("Teaching", 999);
    int answers = 0;
    // The cap of 20 keeps an enemy that never falls from looping forever; the wait for the victory
    // panel then decides the outcome.
    while (battle->current_enemy->hp() > 0 && answers < 20) {
        ASSERT_TRUE(
            h.wait_for([&] { return h.shown("BattleCanvas/Command/Main") || battle->decided(); }, 30.0));
        // The wait also ends when the battle is decided, and by then the attack menu need not be
        // there to press.
        if (battle->decided()) break;
        ASSERT_EQ(h.press("BattleCanvas/Command/Main/Attack"), "");
        ASSERT_EQ(h.press("BattleCanvas/Command/Skill/Heroes/NormalAttack"), "");
        // Built anew at each call, because the button holding the right answer is read from the
        // current question; a path saved earlier could name an old one.
        const auto right = [&] {
            return "BattleCanvas/Quiz/Options/Option" +
                   std::to_string(battle->quiz_panel->score.right_button);
        };
        ASSERT_TRUE(h.wait_for(
            [&] { return battle->quiz_panel->score.accepting_answer && h.touchable(right()); }, 10.0));
        ASSERT_EQ(h.press(right()), "");
        ++answers;
        h.seconds(0.5);
    }
    ASSERT_TRUE(h.wait_for([&] { return h.shown("BattleCanvas/Victory"); }, 20.0));
    // Every reward is stored in the frame the panel opens; the panel adds nothing later.
    EXPECT_EQ(h.store().get_int("Complete"), 1) << "written at the moment of the win";
    // The roll is not fixed by the test, so the amount is taken from the panel and the store must
    // have grown by exactly that.
    const int rolled_gold = victory->item_quantity[0];
    EXPECT_EQ(h.store().get_int("Item_0"), gold + rolled_gold) << "the gold is paid at the win";
    EXPECT_GT(h.store().get_int("Pass_0"), 0) << "the score is added at the win";
    const auto at_the_win = h.store().entries();
    ASSERT_TRUE(h.wait_for([&] { return h.shown("BattleCanvas/Victory/Card/Body/GoHome"); }, 6.0));
    EXPECT_EQ(h.store().entries(), at_the_win);

    // Faultless battles of 1..5 right answers, no items.
    const int k_score[] = {0, 13, 25, 37, 49, 60};
    // Guards the table lookup below: index 5 is its last entry. Three answers, for example, expect
    // 37 both in the text and in Pass_0.
    ASSERT_LE(answers, 5);
    EXPECT_EQ(h.text("BattleCanvas/Victory/Card/Body/Correct/Text"),
              "答對 " + std::to_string(answers) + " 題");
    EXPECT_EQ(h.text("BattleCanvas/Victory/Card/Body/Wrong/Text"), "答錯 0 題");
    EXPECT_EQ(h.text("BattleCanvas/Victory/Card/Body/Exp/Text"),
              "獲得 " + std::to_string(k_score[answers]) + " 評分");
    EXPECT_EQ(h.store().get_int("Pass_0"), k_score[answers]);
    EXPECT_EQ(h.store().get_int("Item_0"), gold + rolled_gold) << "the gold is paid";
    EXPECT_TRUE(h.find("BattleCanvas/Victory/Card/Body/Items/Slots/Item_0")->active_self());
    // A search for the stage label anywhere in the text, not a comparison of the whole line.
    EXPECT_TRUE(h.text("BattleCanvas/Victory/Card/Body/Stage").rfind("1 - 1") != std::string::npos);

    ASSERT_EQ(h.press("BattleCanvas/Victory/Card/Body/GoHome/Home"), "");
    h.seconds(2.5);
    EXPECT_FALSE(battle->in_battle());
    EXPECT_FALSE(h.shown("BattleCanvas/Victory"));
    EXPECT_EQ(h.store().get_int("Lv"), 1) << "stage 0 cleared: one star";
    EXPECT_TRUE(h.shown("Canvas/PageGroup/Page_Battle/TouchBar/Stage1")) << "the map shows the next stage";
    EXPECT_TRUE(h.shown("Canvas/PageGroup/Page_Battle/TouchBar/Stage1/New"));
}

}  // namespace
