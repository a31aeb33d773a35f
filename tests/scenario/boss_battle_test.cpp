// The six bosses in the real main scene, headless: each fought to a win and to a loss
// through the command menu and the quiz, and the bosses' mana rhythm (2, 3, 2, 3 ...,
// skills exactly on the turns that reach 5, whatever their silence).
#include <gtest/gtest.h>

#include <cstdio>
#include <ctime>
#include <string>
#include <vector>

#include "game/battle/BattleController.h"
#include "game/battle/Party.h"
#include "game/battle/QuizPanel.h"
#include "game/combat/StatusCounters.h"
#include "game/enemies/Enemy.h"
#include "tests/scenario/battle_driver.h"

namespace {

using jq::BattleController;

struct Boss {
    int stage;
    const char* log_name;
};
const std::vector<Boss> kBosses = {{3, "女王蜂"},      {6, "瘟疫屍王"},  {8, "深海歌姬"},
                                   {11, "天下大將軍"}, {13, "古樹長老"}, {15, "九尾狐"}};

struct Fight : battle_test::BattleDriver {
    Fight() : BattleDriver(21, {{"Teaching", 999}, {"DoubleCheck", 1}}) {}
    // The boss's log lines other than its turn start and its normal attack: its skills.
    int skill_lines(const std::string& name) {
        int n = 0;
        for (const auto& l : h.engine().log().lines()) {
            if (l.rfind(name + " - ", 0) != 0) continue;
            const std::string what = l.substr(name.size() + 3);
            n += (what != "行動!!" && what != "普通攻擊" && what.rfind("敵方生命", 0) != 0) ? 1 : 0;
        }
        return n;
    }
    // A party that outlasts any boss turn: the test decides when it falls.
    void sturdy() {
        battle->hero_party->max_hp = 100000;
        battle->hero_party->hp(100000);
    }
};

TEST(BossBattle, EachBossIsBeatenAfterUsingItsSkills) {
    for (const Boss& b : kBosses) {
        SCOPED_TRACE(b.log_name);
        Fight f;
        const std::clock_t t0 = std::clock();
        ASSERT_TRUE(f.battle->start_battle(b.stage));
        ASSERT_TRUE(f.wait_for([&] { return f.hero_turn(); }, 30.0));
        ASSERT_TRUE(f.battle->current_enemy->is_boss);
        EXPECT_EQ(f.battle->current_enemy->log_name, b.log_name);
        // Hit back with right answers while the boss plays its turns; once it has cast
        // two skills, it is brought to 1 life and the next attack ends the fight.
        for (int turn = 0; turn < 60 && !f.battle->decided(); ++turn) {
            ASSERT_TRUE(f.wait_for([&] { return f.hero_turn() || f.battle->decided(); }, 60.0));
            if (f.battle->decided()) break;
            f.sturdy();
            if (f.skill_lines(b.log_name) >= 2) f.battle->current_enemy->hp(1);
            f.normal_attack(true);
        }
        ASSERT_TRUE(f.wait_for([&] { return f.shown("BattleCanvas/Victory"); }, 20.0));
        const double cpu_ms = 1000.0 * static_cast<double>(std::clock() - t0) / CLOCKS_PER_SEC;
        std::printf("[ figures  ] win against %s (stage %d): %.0f ms CPU\n", b.log_name, b.stage, cpu_ms);
        EXPECT_GE(f.skill_lines(b.log_name), 2);
        EXPECT_TRUE(f.h.engine().log().contains("玩家獲勝!!"));
        EXPECT_EQ(f.battle->quiz_panel->score.wrong_in_battle, 0);
        EXPECT_TRUE(f.h.engine().resources().missing().empty())
            << "every sound and effect the fight asked for exists";
        // The way home shows once the stars have been counted.
        ASSERT_TRUE(f.wait_for([&] { return f.shown("BattleCanvas/Victory/Card/Body/GoHome"); }, 6.0));
        f.press("BattleCanvas/Victory/Card/Body/GoHome/Home");
        f.h.seconds(2.5);
        EXPECT_FALSE(f.battle->in_battle());
    }
}

TEST(BossBattle, EachBossWinsAgainstAFallingParty) {
    for (const Boss& b : kBosses) {
        SCOPED_TRACE(b.log_name);
        Fight f;
        const std::clock_t t0 = std::clock();
        ASSERT_TRUE(f.battle->start_battle(b.stage));
        for (int turn = 0; turn < 20 && !f.battle->decided(); ++turn) {
            ASSERT_TRUE(f.wait_for([&] { return f.hero_turn() || f.battle->decided(); }, 60.0));
            if (f.battle->decided()) break;
            f.battle->hero_party->hp(1);
            f.normal_attack(false);
        }
        ASSERT_TRUE(f.wait_for([&] { return f.shown("BattleCanvas/Defeat"); }, 20.0));
        const double cpu_ms = 1000.0 * static_cast<double>(std::clock() - t0) / CLOCKS_PER_SEC;
        std::printf("[ figures  ] loss against %s (stage %d): %.0f ms CPU\n", b.log_name, b.stage, cpu_ms);
        EXPECT_TRUE(f.h.engine().log().contains("玩家失敗!!"));
        EXPECT_GT(f.battle->current_enemy->hp(), 0);
        f.press("BattleCanvas/Defeat/Card/Body/Home");
        f.h.seconds(2.5);
        EXPECT_FALSE(f.battle->in_battle());
    }
}

// The gauges are stopped and the boss is made to act turn after turn, silenced all along:
// it gains 2 and 3 mana alternately and casts exactly on the turns that reach 5.
TEST(BossBattle, ManaRhythmAndSkillsAtFullManaWhateverTheSilence) {
    for (const Boss& b : kBosses) {
        SCOPED_TRACE(b.log_name);
        Fight f;
        ASSERT_TRUE(f.battle->start_battle(b.stage));
        ASSERT_TRUE(f.wait_for([&] { return f.battle->phase() == jq::BattlePhase::kRacing; }, 10.0));
        f.battle->hold_gauges(true);
        f.h.seconds(0.5);
        jq::Enemy& boss = *f.battle->current_enemy;
        int casts = 0;
        for (int turn = 1; turn <= 8; ++turn) {
            SCOPED_TRACE("turn " + std::to_string(turn));
            f.sturdy();
            boss.counters->silence(9);
            boss.hp(boss.max_hp);
            const int before = boss.mp();
            const int skills_before = f.skill_lines(b.log_name);
            ASSERT_TRUE(f.battle->begin_turn(jq::BattleSide::kFoe)) << "the boss's last turn is over";
            f.battle->foe_gauge_value = 300.0f;
            boss.action();
            const int gain = turn % 2 == 1 ? 2 : 3;
            EXPECT_EQ(boss.mp(), std::min(5, before + gain));
            const bool cast = f.skill_lines(b.log_name) > skills_before;
            EXPECT_EQ(cast, boss.mp() == 5) << "mana after the gain " << boss.mp();
            casts += cast ? 1 : 0;
            f.h.seconds(8.0);  // the longest boss sequence is shorter
            EXPECT_FLOAT_EQ(f.battle->foe_gauge_value, 0.0f) << "the turn ended through EndAction";
        }
        EXPECT_GE(casts, 2);
    }
}

}  // namespace
