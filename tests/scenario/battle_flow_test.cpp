// Whole battles in the real main scene, headless: opening, gauges, the command menu,
// the quiz, items, hero changes, the win, the loss and the retreat.
#include <gtest/gtest.h>

#include "game/battle/BattleController.h"
#include "game/battle/BattleResult.h"
#include "game/battle/Party.h"
#include "game/battle/QuizPanel.h"
#include "game/combat/FloatingTextPool.h"
#include "game/combat/StatusCounters.h"
#include "game/enemies/Enemy.h"
#include "tests/scenario/battle_driver.h"

namespace {

using jq::BattleController;

// A lobby whose tutorial still runs at the opening (so stage 0 fields the grass slime
// at level 1) and is switched off once the battle has begun.
struct Battle : ::testing::Test, battle_test::BattleDriver {
    // Teaching is left out of the preset, which keeps the tutorial on for the opening; the phase
    // tests store 999 there to be past it.
    Battle() : BattleDriver(7, {{"DoubleCheck", 1}}) {}
    bool quiz_open() { return shown("BattleCanvas/Quiz"); }
};

TEST_F(Battle, OpeningFieldsTheStageEnemyAndRacesTheGauges) {
    open_first_stage();
    EXPECT_EQ(battle->current_enemy->log_name, "草史萊姆");
    EXPECT_EQ(battle->current_enemy->max_hp, 60) << "during the tutorial every enemy has 60 life";
    EXPECT_EQ(battle->hero_party->max_hp, 300);
    EXPECT_FLOAT_EQ(battle->party_gauge_value, 300.0f);
    // The race runs to 300 and the side that gets there takes the turn, so with the party exactly
    // at the goal the enemy's gauge has to be short of it.
    EXPECT_LT(battle->foe_gauge_value, 300.0f);
    EXPECT_TRUE(h.engine().log().contains("戰鬥開始!!"));
    // The party gains 2 mana at its turn start, one more when Jieun's leader bonus comes up.
    EXPECT_EQ(battle->hero_party->mp(), h.sound_played("SE/ManaUp") ? 3 : 2);
}

TEST_F(Battle, WonByAnsweringRight) {
    open_first_stage();
    int attacks = 0;
    // The null test comes first because the enemy can be gone once a battle is over. The cap of 20
    // ends the loop if the attacks stop doing damage.
    while (battle->current_enemy && battle->current_enemy->hp() > 0 && attacks < 20) {
        // Waiting for the heroes' turn alone would time out after the winning attack, since no
        // further turn comes once the battle is decided.
        ASSERT_TRUE(wait_for([&] { return hero_turn() || battle->decided(); }, 30.0));
        if (battle->decided()) break;
        normal_attack(true);
        // Counts right answers, one per attack; the quiz score and the stored challenge counter
        // are both compared with it below.
        ++attacks;
        h.seconds(0.5);
    }
    ASSERT_TRUE(wait_for([&] { return h.find("BattleCanvas/Victory")->active_in_hierarchy(); }, 20.0));
    EXPECT_TRUE(h.engine().log().contains("玩家獲勝!!"));
    EXPECT_EQ(battle->quiz_panel->score.wrong_in_battle, 0);
    EXPECT_EQ(battle->quiz_panel->score.right_in_battle, attacks);
    EXPECT_EQ(h.store().get_int("Complete"), 1) << "winning stage 0 opens stage 1";
    EXPECT_EQ(h.store().get_int("New"), 1);
    // The clock has to be back at normal speed by the time the panel shows, whatever the fight did
    // to it.
    EXPECT_FLOAT_EQ(h.engine().clock().time_scale(), 1.0f);
    // The way home shows once the stars have been counted.
    ASSERT_TRUE(wait_for(
        [&] { return h.find("BattleCanvas/Victory/Card/Body/GoHome")->active_in_hierarchy(); }, 6.0));
    press("BattleCanvas/Victory/Card/Body/GoHome/Home");
    // Going home takes time, so the destroyed enemy and the closed battle can only be checked
    // after these 2.5 seconds.
    h.seconds(2.5);
    EXPECT_EQ(battle->current_enemy, nullptr) << "the enemy is destroyed on the way home";
    EXPECT_FALSE(battle->in_battle());
    EXPECT_EQ(h.store().get_int("Challenge"), attacks) << "the right answers go to the challenge counter";
}

TEST_F(Battle, LostWhenThePartyFalls) {
    open_first_stage();
    // Set after the opening, where the party stands at 300; with 1 life left, the enemy's next hit
    // decides the battle.
    battle->hero_party->hp(1);
    normal_attack(false);
    ASSERT_TRUE(wait_for([&] { return h.find("BattleCanvas/Defeat")->active_in_hierarchy(); }, 30.0));
    EXPECT_TRUE(h.engine().log().contains("玩家失敗!!"));
    EXPECT_GE(battle->quiz_panel->score.wrong_in_battle, 1);
    EXPECT_EQ(h.store().get_int("Complete"), 0) << "a loss costs nothing but opens nothing";
    press("BattleCanvas/Defeat/Card/Body/Home");
    h.seconds(2.5);
    EXPECT_FALSE(battle->in_battle());
}

TEST_F(Battle, RetreatKeepsTheRightAnswersForTheChallenge) {
    open_first_stage();
    normal_attack(true);
    // Retreat sits in the heroes' command menu, so the turn has to come round again first. This
    // relies on one right answer not felling the enemy, as a win here would let the wait run out.
    ASSERT_TRUE(wait_for([&] { return hero_turn(); }, 30.0));
    press("BattleCanvas/Command/Main/Retreat");
    h.seconds(2.5);
    EXPECT_FALSE(battle->in_battle());
    EXPECT_EQ(battle->current_enemy, nullptr);
    EXPECT_EQ(h.store().get_int("Challenge"), 1);
    EXPECT_TRUE(h.sound_played("SE/Run"));
}

TEST_F(Battle, ItemsLeaveTheTurnOpen) {
    open_first_stage();
    // The stock is read first so that the check is on the difference of one, not on how many the
    // save starts with.
    const int kimchi = h.store().get_int("Item_6");
    // At 100 of 300 life there is room for the healing to show; a full party could not rise above
    // its maximum.
    battle->hero_party->hp(100);
    press("BattleCanvas/Command/Main/Items");
    press("BattleCanvas/Command/Item/Shelf/List/Item6");
    EXPECT_EQ(h.store().get_int("Item_6"), kimchi - 1);
    EXPECT_GT(battle->hero_party->hp(), 100);
    EXPECT_TRUE(hero_turn()) << "back to the main commands, still the heroes' turn";
    // Using an item closes the item list, so the second one is again reached from the main
    // commands.
    press("BattleCanvas/Command/Main/Items");
    press("BattleCanvas/Command/Item/Shelf/List/Item2");
    EXPECT_EQ(battle->quiz_panel->score.items_used, 2);
    EXPECT_TRUE(battle->hero_acting()) << "the gauges still stand";
}

TEST_F(Battle, AtNoManaOnlyTheLeaderCanComeIn) {
    h.store().set_int("UnlockChar_1", 1);
    // Both values are stored before the battle starts, so hero 1 is the one who leads it and is on
    // the field when the list opens.
    h.store().set_int("Leader", 1);
    open_first_stage();
    // Emptied only after the opening, because the party gains mana at its turn start and would
    // otherwise have 2 or 3 to pay for a change.
    battle->hero_party->mp(0);
    press("BattleCanvas/Command/Main/Change");
    // Reads whether the hero's button accepts a press; the three heroes checked below are each
    // barred for a different reason.
    auto usable = [&](int n) {
        return h.find("BattleCanvas/Command/Character/Heroes/Hero" + std::to_string(n))
            ->get<eng::Button>()
            ->interactable();
    };
    EXPECT_FALSE(usable(1)) << "the leader is already in";
    EXPECT_FALSE(usable(0)) << "changing to anyone else costs mana";
    EXPECT_FALSE(usable(2)) << "locked";
}

TEST_F(Battle, StagesWithoutTheirEnemyRefuseClearly) {
    // The fixture starts with the tutorial on, so it is switched off here, before the stage is
    // chosen.
    h.store().set_int("Teaching", 999);
    ASSERT_TRUE(battle->start_battle(15));
    h.seconds(2.0);
    // Either outcome passes: the stage says that its enemy cannot fight yet, or it fields one.
    // Starting without an enemy and without a word is what fails.
    EXPECT_TRUE(h.engine().log().contains("這個敵人還不能出戰") || battle->current_enemy != nullptr);
    EXPECT_FALSE(battle->start_battle(16));
}

}  // namespace
