// Skill values against worked numbers, played by the real sequences on the real battle
// objects: a battle is opened headless, the gauge race is stopped, the stage's enemy is
// replaced by the one under test, and one sequence is run to its end. Where a draw
// decides the outcome, the game's random source is seeded so that the draw is known.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/random.h"
#include "game/battle/BattleController.h"
#include "game/battle/Party.h"
#include "game/battle/QuizPanel.h"
#include "game/combat/StatusCounters.h"
#include "game/enemies/Enemy.h"
#include "game/skills/HeroSkillValues.h"
#include "tests/support/harness.h"

namespace jq {
namespace {

// A whole game with one open battle. The tests build a new one for each row or seed, so life,
// counters, stored keys and random state never pass from one to the next. A row normally calls
// field(), then hero(), then sets its special values, and casts last.
struct Bench {
    test::GameHarness h{"Lobby", 5};
    BattleController* battle = nullptr;

    Bench() {
        // Stored before the battle opens, so that it starts as a normal fight: 999 reads as a
        // finished tutorial.
        h.store().set_int("Teaching", 999);
        h.store().set_int("DoubleCheck", 1);
        // The _QueenSkill_3 row eats one of these two and expects 1 to be left.
        h.store().set_int("Item_3", 2);
        battle = h.find("GameControl/BattleControl")->get<BattleController>();
        h.frames(2);
        EXPECT_TRUE(battle->start_battle(4));
        // Waits for the race to begin, for at most 600 frames, so a battle that never gets there
        // fails at the check below instead of hanging the run.
        for (int i = 0; i < 600 && battle->phase() != BattlePhase::kRacing; ++i) h.frames(1);
        EXPECT_EQ(battle->phase(), BattlePhase::kRacing);
        battle->hold_gauges(true);  // nothing acts unless the test says so
        h.seconds(0.5);
    }
    Party& party() { return *battle->hero_party; }
    Enemy& foe() { return *battle->current_enemy; }

    // Replaces the stage's enemy by the resource `name` at `level`, as the battle makes it.
    Enemy& field(const std::string& name, int level, int life = 0) {
        if (battle->current_enemy) battle->current_enemy->node().destroy();
        eng::Node* made = h.engine().instantiate("Enemy/" + name, *battle->enemy_holder);
        Enemy* e = made->get<Enemy>();
        made->set_position({1.7f, 0.0f});
        // Entering the battle comes before the life override, so the values set for the level
        // can't replace it.
        e->enter_battle(level);
        // With life 0 the enemy keeps the life of its level. Rows that measure damage pass 20000,
        // so that even a loss of 9999 leaves it alive and the damage is simply 20000 minus the
        // life left.
        if (life > 0) {
            e->max_hp = life;
            e->hp(life);
        }
        // Set before the next frame runs, so the battle steps with the new enemy and not with the
        // destroyed one.
        battle->current_enemy = e;
        h.frames(1);
        return *e;
    }
    // The active hero, with the attack and critical chance the test wants.
    void hero(int n, int attack, int critical_rate) {
        // The hero is changed first, so the change can't undo the attack and critical rate set
        // after it.
        party().change_hero(n);
        party().attack = attack;
        party().critical_rate = critical_rate;
        // Enough for any hero skill, as the dearest costs 4.
        party().mp(5);
    }
    void cast(int skill, float mag, double run = 7.0) {
        // The gauges are held, so no turn comes by itself and the test has to open one. This fails
        // if the run time of an earlier turn was too short for it to end.
        EXPECT_TRUE(battle->begin_turn(BattleSide::kHero)) << "the last turn is over";
        party().perform_skill(skill, mag);
        // The time must cover the whole sequence, or later hits are missing from the sum. Rows
        // pass a short time on purpose to look at a state in the middle.
        h.seconds(run);
    }
    // action() takes no move number. Rows for a special move set the foe's mana first, which is
    // what they use to bring that move about.
    void enemy_turn(double run = 6.0) {
        EXPECT_TRUE(battle->begin_turn(BattleSide::kFoe)) << "the last turn is over";
        foe().action();
        h.seconds(run);
    }
    // Seeds the game's random source so that its next uniform draw over [lo, hi) is `want`.
    void next_draw(int lo, int hi, int want) {
        // Tries seeds on a separate generator until the first draw is the wanted one, then gives
        // that seed to the game. Call it right before the cast, since a draw in between would use
        // up the prepared number. For one value in 100, a match among this many seeds is
        // practically certain.
        for (uint64_t s = 1; s < 100000; ++s) {
            eng::Random probe(s);
            if (probe.range(lo, hi) == want) {
                h.engine().random().seed(s);
                return;
            }
        }
        ADD_FAILURE() << "no seed gives " << want;
    }
    bool logged(const std::string& line) {
        for (const auto& l : h.engine().log().lines()) {
            if (l == line) return true;
        }
        return false;
    }
    // Whether a floating text with exactly `text` is on show.
    bool text_shown(const std::string& text) {
        eng::Node* dtc = h.find("GameControl/DamageTextControl");
        for (size_t i = 0; dtc && i < dtc->child_count(); ++i) {
            eng::Node* c = dtc->child(i);
            // A hidden text node may still carry the words of an earlier hit, so only nodes active
            // in the scene count. The text itself sits on the node's first child.
            if (!c->active_in_hierarchy() || !c->child(0)) continue;
            if (const auto* t = c->child(0)->get<eng::Text>(); t && t->text() == text) return true;
        }
        return false;
    }
};

// One worked example. run() returns the number compared with expected, and may check side effects
// on the way, such as a cleared counter.
struct ScoreRow {
    const char* what;
    std::function<int(Bench&)> run;  // plays the sequence, returns the observed number
    int expected;
};

std::vector<ScoreRow> rows() {
    return {
        {"E5 poison burst: six strikes of 1 and 121 from ATK 100 and 4 rounds",
         [](Bench& b) {
             b.field("Enemy_5", 10);
             b.party().attack = 100;
             // High enough for the hero to survive: the loss is 6 x 1 + 121 = 127.
             b.party().hp(300);
             b.party().counters->poison(4);
             b.foe().mp(3);
             b.enemy_turn();
             EXPECT_EQ(b.party().counters->poison(), 0);
             return 300 - b.party().hp();
         },
         127},
        {"E14 purifying song: 3 hero rounds at level 28",
         [](Bench& b) {
             Enemy& e = b.field("Enemy_14", 28);
             // Leaves room for 200 life, so the heal of 3 x 28 = 84 isn't cut off at the maximum.
             e.hp(e.max_hp - 200);
             b.party().counters->attack_up(3);
             e.mp(2);
             b.enemy_turn();
             EXPECT_EQ(b.party().counters->attack_up(), 0);
             return e.hp() - (e.max_hp - 200);
         },
         84},
        {"E14 purifying song while injured itself",
         [](Bench& b) {
             Enemy& e = b.field("Enemy_14", 28);
             e.hp(e.max_hp - 200);
             e.counters->injured(2);
             // Again three rounds, now split over two counters. Without the injury they would heal
             // 84; with it, 26 is left.
             b.party().counters->defence_up(1);
             b.party().counters->speed_up(2);
             e.mp(2);
             b.enemy_turn();
             return e.hp() - (e.max_hp - 200);
         },
         26},
        {"E12 foam on a hero at 1 life adds ceil(0.1) = 1",
         [](Bench& b) {
             Enemy& e = b.field("Enemy_12", 20);
             const int a = e.attack_damage(1.0f);
             // With 1 life, a tenth is 0.1, which rounds up to 1 extra damage. The hero has too
             // little life to show the full hit, so the row reads the floating text instead of the
             // life lost.
             b.party().hp(1);
             e.mp(2);
             EXPECT_TRUE(b.battle->begin_turn(BattleSide::kFoe));
             e.action();
             // Only one second, to look while the damage text is still on show.
             b.h.seconds(1.0);
             return b.text_shown("-" + std::to_string(a + 1)) ? 1 : 0;
         },
         1},
        {"_TamamoSkill_3, CS 0, draw 8: soul taken",
         [](Bench& b) {
             b.field("Enemy_0", 10, 20000);
             b.hero(5, 50, 0);
             b.battle->quiz_panel->score.right_in_battle = 0;
             // The draw wins while it is below the chance, so 8 is the last winning draw with CS 0
             // and the next row's 9 the first to fail. At 10.5 % the border lies between 10 and
             // 11.
             b.next_draw(0, 100, 8);
             b.cast(3, 1.0f);
             return 20000 - b.foe().hp();
         },
         9999},
        {"_TamamoSkill_3, CS 0, draw 9: fails",
         [](Bench& b) {
             b.field("Enemy_0", 10, 20000);
             b.hero(5, 50, 0);
             b.battle->quiz_panel->score.right_in_battle = 0;
             b.next_draw(0, 100, 9);
             b.cast(3, 1.0f);
             return 20000 - b.foe().hp();
         },
         1},
        {"_TamamoSkill_3, CS 3 (10.5 %), draw 10: soul taken",
         [](Bench& b) {
             b.field("Enemy_0", 10, 20000);
             b.hero(5, 50, 0);
             b.battle->quiz_panel->score.right_in_battle = 3;
             b.next_draw(0, 100, 10);
             b.cast(3, 1.0f);
             return 20000 - b.foe().hp();
         },
         9999},
        {"_TamamoSkill_3, CS 3, draw 11: fails",
         [](Bench& b) {
             b.field("Enemy_0", 10, 20000);
             b.hero(5, 50, 0);
             b.battle->quiz_panel->score.right_in_battle = 3;
             b.next_draw(0, 100, 11);
             b.cast(3, 1.0f);
             return 20000 - b.foe().hp();
         },
         1},
        {"_TamamoSkill_3 against a boss, draw 0: 1",
         [](Bench& b) {
             b.field("Boss_5", 30, 20000);
             b.hero(5, 50, 0);
             // 0 is the lowest draw and would win against a normal enemy, so a loss of 1 shows
             // that a boss is exempt.
             b.next_draw(0, 100, 0);
             b.cast(3, 1.0f);
             return 20000 - b.foe().hp();
         },
         1},
        {"_QueenSkill_2 at an enemy gauge of 299: 5 x ceil(0.8372 x 100)",
         [](Bench& b) {
             b.field("Enemy_0", 10, 20000);
             b.hero(4, 100, 0);
             // Set after the gauges are held, so only the skill moves it: 299 - 5 x 15 = 224. Each
             // hit rounds 83.72 up to 84, which makes 420; rounding the total once would give 419.
             b.battle->foe_gauge_value = 299.0f;
             b.cast(2, 1.0f);
             EXPECT_FLOAT_EQ(b.battle->foe_gauge_value, 224.0f) << "five pushes of 15";
             return 20000 - b.foe().hp();
         },
         420},
        {"_QueenSkill_2 at an enemy gauge of 71: 5 x 0.2 x 100, gauge to 0",
         [](Bench& b) {
             b.field("Enemy_0", 10, 20000);
             b.hero(4, 100, 0);
             // Five pushes of 15 make 75, more than the 71 there is, so the gauge must stop at 0
             // and not go to -4.
             b.battle->foe_gauge_value = 71.0f;
             b.cast(2, 1.0f);
             EXPECT_FLOAT_EQ(b.battle->foe_gauge_value, 0.0f);
             return 20000 - b.foe().hp();
         },
         100},
        {"_NoraSkill_1 critical against level 10: 70 gold",
         [](Bench& b) {
             b.field("Enemy_0", 10, 20000);
             // A critical rate of 100 makes the hit critical without a seed, and the stolen gold
             // is then fixed at 70.
             b.hero(3, 40, 100);
             // Stops after 2.3 seconds, while the gold text is still visible. The log line is
             // checked after the rest of the sequence has run.
             b.cast(1, 1.0f, 2.3);
             EXPECT_TRUE(b.text_shown("<color=#F9FF75>金幣+70</color>"));
             b.h.seconds(2.0);
             return b.logged("諾拉偷取金幣=70") ? 70 : -1;
         },
         70},
        {"_JaeyeolSkill_1 at 10 of 100 life: life 8, hit doubled to 60",
         [](Bench& b) {
             b.field("Enemy_0", 10, 20000);
             b.hero(1, 20, 0);
             b.party().max_hp = 100;
             b.party().hp(10);
             // The life cost is paid at the start, so 8 can be seen after a tenth of a second,
             // before the hit lands. The hit is then 60, twice the 30 dealt at full life.
             b.cast(1, 1.0f, 0.1);
             EXPECT_EQ(b.party().hp(), 8);
             b.h.seconds(3.0);
             return 20000 - b.foe().hp();
         },
         60},
        {"_JaeyeolSkill_1 at full life: life 80, hit 30",
         [](Bench& b) {
             b.field("Enemy_0", 10, 20000);
             b.hero(1, 20, 0);
             b.party().max_hp = 100;
             b.party().hp(100);
             b.cast(1, 1.0f);
             EXPECT_EQ(b.party().hp(), 80);
             return 20000 - b.foe().hp();
         },
         30},
        {"_JaeyeolSkill_1 breaking a shield: ceil(22.5) = 23, always critical (35)",
         [](Bench& b) {
             // State 2 turns on this hero's passive. The critical rate stays 0, so the critical
             // that raises 23 to 35 doesn't come from a lucky draw.
             b.h.store().set_int("UnlockChar_1", 2);
             b.field("Enemy_0", 10, 20000);
             b.foe().counters->defence_up(3);
             b.hero(1, 20, 0);
             b.party().max_hp = 100;
             b.party().hp(100);
             b.cast(1, 1.0f);
             EXPECT_EQ(b.foe().counters->defence_up(), 0);
             return 20000 - b.foe().hp();
         },
         35},
        {"_JaeyeolSkill_1 at 1 life keeps 1",
         [](Bench& b) {
             b.field("Enemy_0", 10, 20000);
             b.hero(1, 20, 0);
             // The cost must not kill the hero: 1 life stays 1.
             b.party().hp(1);
             b.cast(1, 1.0f, 0.1);
             return b.party().hp();
         },
         1},
        {"_YelimSkill_3 against an enemy without poison: 6 x 1 and a poison hit of 1",
         [](Bench& b) {
             b.field("Enemy_0", 10, 20000);
             b.hero(2, 30, 0);
             b.cast(3, 1.0f);
             return 20000 - b.foe().hp();
         },
         7},
        {"_YelimSkill_3 on 4 poison rounds, Atk 30: 6 + 60, poison cleared",
         [](Bench& b) {
             b.field("Enemy_0", 10, 20000);
             // The poison rounds feed the last hit and are used up by it: 6 x 1 + 60 = 66, against
             // 6 x 1 + 1 = 7 without poison.
             b.foe().counters->poison(4);
             b.hero(2, 30, 0);
             b.cast(3, 1.0f);
             EXPECT_EQ(b.foe().counters->poison(), 0);
             return 20000 - b.foe().hp();
         },
         66},
        {"_QueenSkill_3 with VIT 57: four heals of 29",
         [](Bench& b) {
             b.hero(4, 30, 0);
             b.party().vitality = 57;
             // 200 below the maximum, so four heals of 29, 116 in all, fit without being cut off.
             // The row keeps the stage's own enemy, as it only looks at the party.
             const int start = b.party().max_hp - 200;
             b.party().hp(start);
             b.party().counters->silence(2);
             b.party().counters->poison(1);
             b.cast(3, 1.0f);
             EXPECT_EQ(b.h.store().get_int("Item_3"), 1) << "one Honey eaten";
             EXPECT_EQ(b.party().counters->silence() + b.party().counters->poison(), 0);
             return b.party().hp() - start;
         },
         116},
    };
}

TEST(SkillValues, WorkedNumbersThroughTheRealSequences) {
    for (const ScoreRow& r : rows()) {
        SCOPED_TRACE(r.what);
        Bench b;
        EXPECT_EQ(r.run(b), r.expected);
    }
}

// Plays the theft with six seeds and reads each amount from the log. The critical rate of 0 keeps
// the fixed 70 of a critical out of the sample.
TEST(SkillValues, NoraStealsTenToSeventyInStepsOfTenWithoutACritical) {
    std::vector<int> seen;
    for (uint64_t seed = 1; seed <= 6; ++seed) {
        Bench b;
        b.field("Enemy_0", 10, 20000);
        b.hero(3, 40, 0);
        // Seeded after the enemy and hero are set up, so that their draws can't shift the ones
        // used by the cast.
        b.h.engine().random().seed(seed);
        b.cast(1, 1.0f);
        int gold = -1;
        for (int g = 1; g <= 7; ++g) {
            if (b.logged("諾拉偷取金幣=" + std::to_string(10 * g))) gold = 10 * g;
        }
        // Stops the test if no amount from 10 to 70 was logged, so that -1 never gets into the
        // list.
        ASSERT_GT(gold, 0) << "seed " << seed;
        seen.push_back(gold);
    }
    // Fails only if all six amounts equal the first one. It proves that the draw varies, not how
    // evenly.
    EXPECT_NE(std::count(seen.begin(), seen.end(), seen.front()), static_cast<long>(seen.size()))
        << "the draw 1..7 varies";
}

TEST(SkillValues, ShareFactorsAtTheirWorkedPoints) {
    using namespace hero_skill;
    EXPECT_FLOAT_EQ(tamamo_lotus_factor(1000, 1000), 1.0f);
    // Both lotus points lie on 0.3 + 0.7 x life share: 1 of 1000 gives 0.3 + 0.0007.
    EXPECT_FLOAT_EQ(tamamo_lotus_factor(1, 1000), 0.3007f);
    EXPECT_FLOAT_EQ(tamamo_blizzard_factor(10), 0.55f);
    EXPECT_FLOAT_EQ(nora_speed_share(50, false), 0.25f) << "floor of the clamp";
    EXPECT_FLOAT_EQ(nora_speed_share(300, false), 0.6f) << "ceiling of the clamp";
    EXPECT_FLOAT_EQ(nora_speed_share(120, true), 0.45f);
    EXPECT_EQ(yelim_stacks(0), 0);
    EXPECT_EQ(yelim_stacks(2), 3);
    // The three points fit 1.5 stacks a round, rounded up: 4.5 becomes 5.
    EXPECT_EQ(yelim_stacks(3), 5);
    EXPECT_EQ(jaeyeol_life_after_cost(10), 8);
    EXPECT_EQ(jaeyeol_life_after_cost(1), 1);
}

}  // namespace
}  // namespace jq
