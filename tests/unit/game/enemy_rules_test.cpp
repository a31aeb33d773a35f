// The choice rule of every normal enemy and boss: from the mana after the turn's gain,
// the life, the counters and a scripted series of draws, the sequence the turn plays,
// and how many draws the rule made (a rule draws in its own order, also where the
// result is not needed, so a draw too many or too few shifts every later outcome).
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "game/enemies/B0_QueenBee.h"
#include "game/enemies/B1_ZombieKing.h"
#include "game/enemies/B2_Mermaid.h"
#include "game/enemies/B3_Jangseung.h"
#include "game/enemies/B4_SacredTree.h"
#include "game/enemies/B5_Tamamo.h"
#include "game/enemies/E10_Zombie.h"
#include "game/enemies/E11_Jangseung.h"
#include "game/enemies/E12_Crab.h"
#include "game/enemies/E13_Mermaid.h"
#include "game/enemies/E14_MermaidFreeze.h"
#include "game/enemies/E1_SlimeFire.h"
#include "game/enemies/E2_SlimeIce.h"
#include "game/enemies/E3_SlimeLight.h"
#include "game/enemies/E4_Bee.h"
#include "game/enemies/E5_PoisonBee.h"
#include "game/enemies/E6_TreeSpirit.h"
#include "game/enemies/E7_Elves.h"
#include "game/enemies/E8_FoxFire.h"
#include "game/enemies/E9_FoxIce.h"

namespace jq {
namespace {

// Hands out the scripted draws in order and records the range each was asked for.
struct Draws {
    // Values handed to the rule, one per call, first to last. The size is also the limit: an empty
    // script means that the rule may not draw at all.
    std::vector<int> script;
    // Grows by one pair per call, even for a call the script can't serve, so its size is the
    // number of draws made. The test compares it with the expected ranges afterwards.
    std::vector<std::pair<int, int>> asked;
    // Stands in for the random source. The range is half-open, so `hi` itself is never a legal
    // draw: {0, 2} allows 0 and 1.
    int operator()(int lo, int hi) {
        asked.emplace_back(lo, hi);
        // The call is recorded before this check, so the size is the 1-based number of the current
        // draw. With the script {2, 1}, a third call makes the size 3, which is more than 2, and
        // fails here before the script would be read past its end.
        if (asked.size() > script.size()) {
            ADD_FAILURE() << "a draw more than scripted, over [" << lo << ", " << hi << ")";
            // ADD_FAILURE marks the test as failed but does not stop it, so a value is still
            // needed. The low bound lies inside the requested range and lets the rule run on to a
            // result.
            return lo;
        }
        // The size already counts this call, hence the minus one: the first call sees size 1 and
        // reads script[0].
        const int v = script[asked.size() - 1];
        // Guards the table itself: a 2 scripted for a draw over [0, 2) could never occur in play,
        // so a row built on it would prove nothing. The failure is not fatal and the value is
        // still returned.
        EXPECT_TRUE(v >= lo && v < hi) << "scripted draw " << v << " outside [" << lo << ", " << hi << ")";
        return v;
    }
};

// A template, so that one helper serves the result type of each enemy's choose(). Turning the
// result into text lets rules with different result types share one table and gives readable
// failure messages.
template <class Sequence>
std::string name(Sequence s) {
    // The order must match the numeric values of the sequences: 0 is the normal attack and 2 is
    // _Skill1. The index is not range-checked, so an enemy with a further sequence needs a further
    // entry here.
    static const char* const kNames[] = {"_NormalAttack", "_Skill0", "_Skill1", "_Skill2"};
    return kNames[static_cast<int>(s)];
}

using Rule = std::function<std::string(const std::function<int(int, int)>&)>;

// One row of the table. Rows are filled by position, so reordering or inserting a field means
// changing the rows too.
struct Case {
    const char* what;
    // Wraps one choose() call with its state arguments fixed, leaving the source of draws as the
    // only input. This hides the different parameter lists of the enemies.
    Rule rule;
    // Needs as many values as `ranges` has pairs. Draws reports a script that is too short; one
    // that is too long shows up only through the comparison of the ranges.
    std::vector<int> draws;
    const char* expected;
    std::vector<std::pair<int, int>> ranges;  // the draws the rule must ask for, in order
};

// Half-open like the ranges Draws receives: a coin yields 0 or 1, kThree yields 0, 1 or 2.
const std::pair<int, int> kCoin{0, 2};
const std::pair<int, int> kThree{0, 3};

// Rows often come in pairs around a threshold: E12 at 69 of 100 life picks _Skill1 on a draw of 0,
// at 70 it picks _Skill0. Rules without draws leave the D parameter unnamed and list no ranges. A
// rule may draw twice: B0 with {2, 1} first gets 2 over [0, 3), and as the hero's state does not
// allow _Skill2 there, draws again over [0, 2), gets 1 and plays _Skill1. Mana comes first in each
// choose(), but the later arguments differ per enemy, so check their order when adding a row.
std::vector<Case> cases() {
    using D = const std::function<int(int, int)>&;
    // clang-format off
    return {
        {"E1 at 2 mana without attack-up", [](D) { return name(E1_SlimeFire::choose(2, 0, false)); }, {}, "_Skill0", {}},
        {"E1 still burning", [](D) { return name(E1_SlimeFire::choose(5, 1, false)); }, {}, "_NormalAttack", {}},
        {"E1 silenced", [](D) { return name(E1_SlimeFire::choose(2, 0, true)); }, {}, "_NormalAttack", {}},
        {"E1 at 1 mana", [](D) { return name(E1_SlimeFire::choose(1, 0, false)); }, {}, "_NormalAttack", {}},
        {"E2 at 3 mana", [](D) { return name(E2_SlimeIce::choose(3, false)); }, {}, "_Skill0", {}},
        {"E2 at 2 mana", [](D) { return name(E2_SlimeIce::choose(2, false)); }, {}, "_NormalAttack", {}},
        {"E2 silenced", [](D) { return name(E2_SlimeIce::choose(5, true)); }, {}, "_NormalAttack", {}},
        {"E3 at 3 mana", [](D) { return name(E3_SlimeLight::choose(3, false)); }, {}, "_Skill0", {}},
        {"E3 at 2 mana", [](D) { return name(E3_SlimeLight::choose(2, false)); }, {}, "_NormalAttack", {}},
        {"E4 at 2 mana", [](D) { return name(E4_Bee::choose(2, false)); }, {}, "_Skill0", {}},
        {"E4 at 1 mana", [](D) { return name(E4_Bee::choose(1, false)); }, {}, "_NormalAttack", {}},
        {"E4 silenced", [](D) { return name(E4_Bee::choose(2, true)); }, {}, "_NormalAttack", {}},
        {"E5 burst on 3 poison rounds", [](D) { return name(E5_PoisonBee::choose(4, false, 3)); }, {}, "_Skill1", {}},
        {"E5 poisoned hero but 3 mana", [](D) { return name(E5_PoisonBee::choose(3, false, 3)); }, {}, "_NormalAttack", {}},
        {"E5 burst silenced", [](D) { return name(E5_PoisonBee::choose(5, true, 4)); }, {}, "_NormalAttack", {}},
        {"E5 sting on 2 poison rounds", [](D) { return name(E5_PoisonBee::choose(2, false, 2)); }, {}, "_Skill0", {}},
        {"E5 sting at 1 mana", [](D) { return name(E5_PoisonBee::choose(1, false, 0)); }, {}, "_NormalAttack", {}},
        {"E6 at 4 mana", [](D) { return name(E6_TreeSpirit::choose(4, false)); }, {}, "_Skill0", {}},
        {"E6 at 3 mana", [](D) { return name(E6_TreeSpirit::choose(3, false)); }, {}, "_NormalAttack", {}},
        {"E7 draw 1", [](D d) { return name(E7_Elves::choose(2, false, d)); }, {1}, "_Skill1", {kCoin}},
        {"E7 draw 0", [](D d) { return name(E7_Elves::choose(2, false, d)); }, {0}, "_Skill0", {kCoin}},
        {"E7 at 1 mana draws nothing", [](D d) { return name(E7_Elves::choose(1, false, d)); }, {}, "_NormalAttack", {}},
        {"E7 silenced draws nothing", [](D d) { return name(E7_Elves::choose(5, true, d)); }, {}, "_NormalAttack", {}},
        {"E8 unhurt, draw 0", [](D d) { return name(E8_FoxFire::choose(3, false, 100, 100, 0, d)); }, {0}, "_Skill0", {kCoin}},
        {"E8 unhurt, draw 1", [](D d) { return name(E8_FoxFire::choose(3, false, 100, 100, 0, d)); }, {1}, "_Skill1", {kCoin}},
        {"E8 below half, draw 0: still draws, awakens", [](D d) { return name(E8_FoxFire::choose(3, false, 49, 100, 0, d)); }, {0}, "_Skill1", {kCoin}},
        {"E8 at exactly half is not low", [](D d) { return name(E8_FoxFire::choose(3, false, 50, 100, 0, d)); }, {0}, "_Skill0", {kCoin}},
        {"E8 below half with speed-up", [](D d) { return name(E8_FoxFire::choose(3, false, 10, 100, 2, d)); }, {0}, "_Skill0", {kCoin}},
        {"E8 at 2 mana draws nothing", [](D d) { return name(E8_FoxFire::choose(2, false, 10, 100, 0, d)); }, {}, "_NormalAttack", {}},
        {"E8 silenced draws nothing", [](D d) { return name(E8_FoxFire::choose(5, true, 10, 100, 0, d)); }, {}, "_NormalAttack", {}},
        {"E9 below half, draw 0", [](D d) { return name(E9_FoxIce::choose(3, false, 49, 100, 0, d)); }, {0}, "_Skill1", {kCoin}},
        {"E9 unhurt, draw 0", [](D d) { return name(E9_FoxIce::choose(4, false, 100, 100, 0, d)); }, {0}, "_Skill0", {kCoin}},
        {"E10 at 3 mana", [](D) { return name(E10_Zombie::choose(3, false)); }, {}, "_Skill0", {}},
        {"E10 at 2 mana", [](D) { return name(E10_Zombie::choose(2, false)); }, {}, "_NormalAttack", {}},
        {"E11 at 4 mana", [](D) { return name(E11_Jangseung::choose(4, false)); }, {}, "_Skill0", {}},
        {"E11 at 3 mana", [](D) { return name(E11_Jangseung::choose(3, false)); }, {}, "_NormalAttack", {}},
        {"E11 silenced", [](D) { return name(E11_Jangseung::choose(5, true)); }, {}, "_NormalAttack", {}},
        {"E12 below 70 %, draw 0", [](D d) { return name(E12_Crab::choose(3, false, 69, 100, 0, d)); }, {0}, "_Skill1", {kCoin}},
        {"E12 below 70 %, draw 1", [](D d) { return name(E12_Crab::choose(3, false, 69, 100, 0, d)); }, {1}, "_Skill0", {kCoin}},
        {"E12 at 70 %, draw 0", [](D d) { return name(E12_Crab::choose(3, false, 70, 100, 0, d)); }, {0}, "_Skill0", {kCoin}},
        {"E12 shelled already, draw 0", [](D d) { return name(E12_Crab::choose(3, false, 10, 100, 1, d)); }, {0}, "_Skill0", {kCoin}},
        {"E12 at 2 mana", [](D d) { return name(E12_Crab::choose(2, false, 10, 100, 0, d)); }, {}, "_NormalAttack", {}},
        {"E13 draw 1", [](D d) { return name(E13_Mermaid::choose(3, false, 0, d)); }, {1}, "_Skill0", {kCoin}},
        {"E13 draw 0", [](D d) { return name(E13_Mermaid::choose(3, false, 0, d)); }, {0}, "_Skill1", {kCoin}},
        {"E13 with speed rounds, draw 0", [](D d) { return name(E13_Mermaid::choose(3, false, 2, d)); }, {0}, "_Skill0", {kCoin}},
        {"E13 at 2 mana", [](D d) { return name(E13_Mermaid::choose(2, false, 0, d)); }, {}, "_NormalAttack", {}},
        {"E14 song on 2 hero rounds", [](D) { return name(E14_MermaidFreeze::choose(3, 2, 0)); }, {}, "_Skill1", {}},
        {"E14 song, hero silenced", [](D) { return name(E14_MermaidFreeze::choose(5, 2, 1)); }, {}, "_NormalAttack", {}},
        {"E14 one hero round, 3 mana", [](D) { return name(E14_MermaidFreeze::choose(3, 1, 0)); }, {}, "_NormalAttack", {}},
        {"E14 avalanche at 4 mana", [](D) { return name(E14_MermaidFreeze::choose(4, 1, 0)); }, {}, "_Skill0", {}},
        {"E14 avalanche, hero silenced", [](D) { return name(E14_MermaidFreeze::choose(4, 0, 2)); }, {}, "_NormalAttack", {}},
        {"B0 at 4 mana draws nothing", [](D d) { return name(B0_QueenBee::choose(4, 10, 100, 3, d)); }, {}, "_NormalAttack", {}},
        {"B0 draw 0", [](D d) { return name(B0_QueenBee::choose(5, 100, 100, 0, d)); }, {0}, "_Skill0", {kThree}},
        {"B0 draw 1", [](D d) { return name(B0_QueenBee::choose(5, 100, 100, 0, d)); }, {1}, "_Skill1", {kThree}},
        {"B0 draw 2, low and harmed", [](D d) { return name(B0_QueenBee::choose(5, 40, 100, 1, d)); }, {2}, "_Skill2", {kThree}},
        {"B0 draw 2, low unharmed, then 1", [](D d) { return name(B0_QueenBee::choose(5, 40, 100, 0, d)); }, {2, 1}, "_Skill1", {kThree, kCoin}},
        {"B0 draw 2, harmed unhurt, then 0", [](D d) { return name(B0_QueenBee::choose(5, 100, 100, 4, d)); }, {2, 0}, "_Skill0", {kThree, kCoin}},
        {"B1 at 4 mana", [](D d) { return name(B1_ZombieKing::choose(4, d)); }, {}, "_NormalAttack", {}},
        {"B1 draw 1", [](D d) { return name(B1_ZombieKing::choose(5, d)); }, {1}, "_Skill1", {kCoin}},
        {"B1 draw 0", [](D d) { return name(B1_ZombieKing::choose(5, d)); }, {0}, "_Skill0", {kCoin}},
        {"B2 song on 2 hero rounds", [](D d) { return name(B2_Mermaid::choose(5, 2, d)); }, {}, "_Skill2", {}},
        {"B2 2 hero rounds at 4 mana", [](D d) { return name(B2_Mermaid::choose(4, 2, d)); }, {}, "_NormalAttack", {}},
        {"B2 1 hero round, draw 1", [](D d) { return name(B2_Mermaid::choose(5, 1, d)); }, {1}, "_Skill1", {kCoin}},
        {"B2 1 hero round, draw 0", [](D d) { return name(B2_Mermaid::choose(5, 1, d)); }, {0}, "_Skill0", {kCoin}},
        {"B2 at 4 mana draws nothing", [](D d) { return name(B2_Mermaid::choose(4, 0, d)); }, {}, "_NormalAttack", {}},
        {"B3 without attack-up", [](D) { return name(B3_Jangseung::choose(5, 0)); }, {}, "_Skill1", {}},
        {"B3 with attack-up", [](D) { return name(B3_Jangseung::choose(5, 3)); }, {}, "_Skill0", {}},
        {"B3 at 4 mana", [](D) { return name(B3_Jangseung::choose(4, 0)); }, {}, "_NormalAttack", {}},
        {"B4 below half without defence", [](D) { return name(B4_SacredTree::choose(5, 40, 100, 0, 3)); }, {}, "_Skill1", {}},
        {"B4 below half, defended, unpoisoned", [](D) { return name(B4_SacredTree::choose(5, 40, 100, 1, 0)); }, {}, "_Skill0", {}},
        {"B4 defended and poisoned", [](D) { return name(B4_SacredTree::choose(5, 40, 100, 1, 2)); }, {}, "_Skill2", {}},
        {"B4 unhurt and unpoisoned", [](D) { return name(B4_SacredTree::choose(5, 60, 100, 0, 0)); }, {}, "_Skill0", {}},
        {"B4 at 4 mana", [](D) { return name(B4_SacredTree::choose(4, 10, 100, 0, 5)); }, {}, "_NormalAttack", {}},
        {"B5 draw 0", [](D d) { return name(B5_Tamamo::choose(5, d)); }, {0}, "_Skill0", {kThree}},
        {"B5 draw 1", [](D d) { return name(B5_Tamamo::choose(5, d)); }, {1}, "_Skill1", {kThree}},
        {"B5 draw 2", [](D d) { return name(B5_Tamamo::choose(5, d)); }, {2}, "_Skill2", {kThree}},
        {"B5 at 4 mana", [](D d) { return name(B5_Tamamo::choose(4, d)); }, {}, "_NormalAttack", {}},
        // clang-format on
    };
}

// Runs the whole table in one test. The checks are non-fatal, so a failing row does not hide the
// rows after it.
TEST(EnemyChoice, EveryRulePicksItsSequenceWithItsDraws) {
    for (const Case& c : cases()) {
        // Adds the row's label to failures raised until the end of this pass, including those
        // raised inside Draws, which doesn't know which row it serves.
        SCOPED_TRACE(c.what);
        // Built anew for each row, so that neither the position in the script nor the recorded
        // ranges carry over.
        Draws draws{c.draws, {}};
        // The lambda refers to `draws` instead of passing it directly, because std::function
        // stores a copy of its callable. The ranges would then be recorded in that copy and
        // `asked` would stay empty here.
        const std::string got = c.rule([&](int lo, int hi) { return draws(lo, hi); });
        EXPECT_EQ(got, c.expected);
        // Compares number, order and bounds at once. This is what catches a draw too few: if B0
        // skipped its second draw, `asked` would hold one pair against the two expected, even if
        // the chosen sequence happened to be right.
        EXPECT_EQ(draws.asked, c.ranges);
    }
}

// Pins results where rounding, a lower limit or a switch between two rates decides the outcome, so
// a change of number type or of the order of operations can show up here.
TEST(EnemyValues, WorkedNumbersOfThePlainFormulas) {
    // 0.3 x 100 in single precision lies just above 30, so four rounds round up to 121.
    EXPECT_EQ(E5_PoisonBee::burst(100, 4), 121);
    // Rounding up must not turn nothing into 1: without rounds the result stays exactly 0.
    EXPECT_EQ(E5_PoisonBee::burst(100, 0), 0);
    EXPECT_EQ(E12_Crab::foam_extra(1), 1) << "ceil(0.1)";
    // A tenth of 250 must not be lifted to 26. The float nearest to 0.1 lies slightly above it, so
    // widening it to double before multiplying would give about 25.0000004, which rounds up to 26.
    EXPECT_EQ(E12_Crab::foam_extra(250), 25);
    EXPECT_FLOAT_EQ(E2_SlimeIce::gauge_after_frost(30.0f), 0.0f) << "never below 0";
    // Here 120 falls by 50. The same drop from 30 would end at -20, which is why the line above
    // expects 0.
    EXPECT_FLOAT_EQ(E2_SlimeIce::gauge_after_frost(120.0f), 70.0f);
    EXPECT_EQ(B5_Tamamo::soul_strike(8, 1000), 900);
    // The rate changes between 8 and 9 in the first argument: 90 % of 1000 is 900, 9 % is 90. The
    // two calls sit on either side of that step, and the next one shows the lower rate still
    // applying at 50.
    EXPECT_EQ(B5_Tamamo::soul_strike(9, 1000), 90);
    EXPECT_EQ(B5_Tamamo::soul_strike(50, 1), 1) << "ceil(0.09) fells a hero at 1 life";
    // The float nearest to 1.3 lies just below it, so cutting off the decimals of an exact product
    // would show 129%. A whole percentage is printed without a decimal part.
    EXPECT_EQ(B5_Tamamo::format_percent(1.3f), "130%");
    // A fraction of a percent is kept, so this must not be rounded to 92% or 93%.
    EXPECT_EQ(B5_Tamamo::format_percent(0.925f), "92.5%");
}

}  // namespace
}  // namespace jq
