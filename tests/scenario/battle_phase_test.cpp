// The battle's phase through real headless battles in the main scene: after each step of
// a win, a loss and a retreat, and against the steps the flow never takes.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "game/battle/BattleController.h"
#include "game/battle/Party.h"
#include "game/enemies/Enemy.h"
#include "tests/scenario/battle_driver.h"

namespace {

using jq::BattlePhase;
using jq::BattleSide;

// Phases are compared by name so that a failure prints words such as "racing" instead of a bare
// number. The switch has no default, which lets a compiler warn when a new phase is not listed;
// the final return covers values outside the enum.
const char* name_of(BattlePhase p) {
    switch (p) {
        case BattlePhase::kIdle:
            return "idle";
        case BattlePhase::kOpening:
            return "opening";
        case BattlePhase::kRacing:
            return "racing";
        case BattlePhase::kActing:
            return "acting";
        case BattlePhase::kWon:
            return "won";
        case BattlePhase::kLost:
            return "lost";
        case BattlePhase::kReturning:
            return "returning";
    }
    return "?";
}

// Stage 0 after the tutorial.
struct PhaseRun : battle_test::BattleDriver {
    PhaseRun() : BattleDriver(5, {{"Teaching", 999}, {"DoubleCheck", 1}}) {}
    BattlePhase phase() const { return battle->phase(); }
    // The assertion returns from this helper only, so the lines after a call still run when the
    // wait times out. The test loops therefore look for a fatal failure after each step.
    void wait_until(const std::function<bool()>& f, double seconds = 30.0) {
        ASSERT_TRUE(wait_for(f, seconds));
    }
    // Neither side falls unless the test says so.
    void sturdy() {
        // The casts give the list a single element type, which the loop needs. Both pointers are
        // followed without a check, so call this only once the opening has fielded the enemy. The
        // maximum is raised before the life so that 100000 never exceeds it.
        for (jq::Combatant* c : {static_cast<jq::Combatant*>(battle->hero_party),
                                 static_cast<jq::Combatant*>(battle->current_enemy)}) {
            c->max_hp = 100000;
            c->hp(100000);
        }
    }
};

// One move in a battle and what must hold right after it. An empty side means that the turn's side
// is not checked, as in the first steps, where the winner of the race is not known.
struct TimelineStep {
    const char* what;
    std::function<void(PhaseRun&)> act;
    BattlePhase phase;               // the phase after the step
    std::optional<BattleSide> side;  // the side that holds the turn or held the last one, if known
};

// Shared start of each timeline. It ends on an open heroes' turn, which the first step of the win,
// the loss and the retreat all build on.
const std::vector<TimelineStep> kOpening = {
    {"before any battle", [](PhaseRun&) {}, BattlePhase::kIdle, {}},
    {"stage 0 chosen",
     [](PhaseRun& r) { ASSERT_TRUE(r.battle->start_battle(0)); },
     BattlePhase::kOpening,
     {}},
    {"the opening ends",
     [](PhaseRun& r) { r.wait_until([&] { return r.phase() != BattlePhase::kOpening; }, 10.0); },
     BattlePhase::kRacing,
     {}},
    {"a gauge reaches the goal",
     [](PhaseRun& r) {
         // The earliest step where this is possible: the enemy exists now, and no turn has done
         // damage yet.
         r.sturdy();
         // Waits for the phase to leave racing, not for acting itself, so that a wrong successor
         // shows up in the phase comparison and not as a timeout.
         r.wait_until([&] { return r.phase() != BattlePhase::kRacing; });
     },
     BattlePhase::kActing,
     {}},
    {"the turns go on until the heroes'",
     [](PhaseRun& r) {
         // The enemy may win the race first, so any number of its turns can pass before this one.
         r.wait_until([&] { return r.hero_turn(); });
         // Refills what those turns took, so that the next right answer cannot end the battle
         // early.
         r.sturdy();
     },
     BattlePhase::kActing, BattleSide::kHero},
    {"a right answer ends the heroes' turn",
     [](PhaseRun& r) {
         r.normal_attack(true);
         // After the turn closes, the side still reads as the heroes': it names the holder of the
         // last turn until another one begins.
         r.wait_until([&] { return r.phase() != BattlePhase::kActing; });
     },
     BattlePhase::kRacing, BattleSide::kHero},
    {"the heroes' next turn", [](PhaseRun& r) { r.wait_until([&] { return r.hero_turn(); }); },
     BattlePhase::kActing, BattleSide::kHero},
};

struct Timeline {
    const char* name;
    std::vector<TimelineStep> steps;  // after the opening steps
};

// Each timeline goes from the heroes' turn back to idle. The side in the closing steps stays that
// of the last turn: the heroes' after a win or a retreat, the enemy's after a loss, since the
// party falls on the enemy's turn.
const Timeline kTimelines[] = {
    {"win",
     {{"a right answer fells the enemy at 1 life",
       [](PhaseRun& r) {
           // Undoes the 100000 life given in the opening steps, so that a single right answer is
           // enough.
           r.battle->current_enemy->hp(1);
           r.normal_attack(true);
           r.wait_until([&] { return r.battle->decided(); });
       },
       BattlePhase::kWon, BattleSide::kHero},
      {"the result panel",
       [](PhaseRun& r) {
           r.wait_until([&] { return r.shown("BattleCanvas/Victory/Card/Body/GoHome"); }, 20.0);
           // The phase alone would not show this: it reads won both while the winning turn is
           // still open and after it has closed.
           EXPECT_FALSE(r.battle->turn_open()) << "the last turn closed before the panel";
       },
       BattlePhase::kWon, BattleSide::kHero},
      {"home pressed", [](PhaseRun& r) { r.press("BattleCanvas/Victory/Card/Body/GoHome/Home"); },
       BattlePhase::kReturning, BattleSide::kHero},
      {"back on the main screen",
       [](PhaseRun& r) { r.wait_until([&] { return r.phase() != BattlePhase::kReturning; }, 5.0); },
       BattlePhase::kIdle, BattleSide::kHero}}},
    {"loss",
     {{"wrong answers at 1 life until the party falls",
       [](PhaseRun& r) {
           // Full life keeps the enemy standing, so only the party can fall here.
           r.battle->current_enemy->hp(r.battle->current_enemy->max_hp);
           for (int turn = 0; turn < 20 && !r.battle->decided(); ++turn) {
               r.wait_until([&] { return r.hero_turn() || r.battle->decided(); });
               if (r.battle->decided()) break;
               // Set again on each turn, so that a party that survived or regained life is back at
               // 1 before the enemy acts.
               r.battle->hero_party->hp(1);
               r.normal_attack(false);
           }
           // Covers a fall still under way when the turn limit ends the loop; if the battle is
           // already decided there is nothing left to wait for.
           r.wait_until([&] { return r.battle->decided(); });
       },
       BattlePhase::kLost, BattleSide::kFoe},
      {"the defeat panel",
       [](PhaseRun& r) { r.wait_until([&] { return r.shown("BattleCanvas/Defeat"); }, 20.0); },
       BattlePhase::kLost, BattleSide::kFoe},
      {"home pressed", [](PhaseRun& r) { r.press("BattleCanvas/Defeat/Card/Body/Home"); },
       BattlePhase::kReturning, BattleSide::kFoe},
      {"back on the main screen",
       [](PhaseRun& r) { r.wait_until([&] { return r.phase() != BattlePhase::kReturning; }, 5.0); },
       BattlePhase::kIdle, BattleSide::kFoe}}},
    {"retreat",
     {{"retreat pressed", [](PhaseRun& r) { r.press("BattleCanvas/Command/Main/Retreat"); },
       BattlePhase::kReturning, BattleSide::kHero},
      {"back on the main screen",
       [](PhaseRun& r) { r.wait_until([&] { return r.phase() != BattlePhase::kReturning; }, 5.0); },
       BattlePhase::kIdle, BattleSide::kHero}}},
};

TEST(BattlePhases, TimelineOfAWinALossAndARetreat) {
    for (const Timeline& t : kTimelines) {
        SCOPED_TRACE(t.name);
        // A new run for each timeline, so each starts idle with no side or enemy left over from
        // the last.
        PhaseRun r;
        std::vector<TimelineStep> steps = kOpening;
        // The seven opening steps go first, which makes 11 steps for the win, 11 for the loss and
        // 9 for the retreat.
        steps.insert(steps.end(), t.steps.begin(), t.steps.end());
        for (const TimelineStep& s : steps) {
            SCOPED_TRACE(s.what);
            s.act(r);
            // Later steps build on this one, so going on after a failed wait would only pile up
            // misleading errors.
            if (::testing::Test::HasFatalFailure()) return;
            EXPECT_STREQ(name_of(r.phase()), name_of(s.phase));
            // Returning still counts as being in battle; only idle does not.
            EXPECT_EQ(r.battle->in_battle(), s.phase != BattlePhase::kIdle);
            if (s.side) {
                EXPECT_EQ(r.battle->turn_side(), *s.side) << "who holds or held the last turn";
            }
            // Acting and racing fix whether a turn is open. Won and lost do not, because the
            // deciding turn closes some time after the decision, so those phases are left out
            // here.
            if (s.phase == BattlePhase::kActing) {
                EXPECT_TRUE(r.battle->turn_open());
                EXPECT_EQ(r.battle->hero_acting(), r.battle->turn_side() == BattleSide::kHero);
            }
            if (s.phase == BattlePhase::kRacing) {
                EXPECT_FALSE(r.battle->turn_open());
            }
        }
        EXPECT_EQ(r.battle->current_enemy, nullptr);
        // A single opening line in the log shows that no second battle was started along the way.
        EXPECT_EQ(r.h.log_count("戰鬥開始!!"), 1);
    }
}

// Steps the flow never takes, tried in each phase of one battle: each is refused and
// leaves the phase, the turn's side and whether it is open as they were.
TEST(BattlePhases, StepsOutsideTheFlowAreRefused) {
    // One battle serves all the stops, so their order matters: each is reached from the state the
    // one before it left.
    PhaseRun r;
    struct Attempt {
        const char* what;
        // Leaving the battle and setting the life give no answer to pass on, so those attempts
        // return false themselves; for them the checks on phase, side and open turn do the
        // judging.
        std::function<bool(PhaseRun&)> act;  // false: refused by its return value
    };
    const Attempt hero_turn{"the heroes take a turn",
                            [](PhaseRun& x) { return x.battle->begin_turn(BattleSide::kHero); }};
    const Attempt foe_turn{"the enemy takes a turn",
                           [](PhaseRun& x) { return x.battle->begin_turn(BattleSide::kFoe); }};
    const Attempt start{"another battle starts", [](PhaseRun& x) { return x.battle->start_battle(1); }};
    const Attempt retreat{"the heroes retreat", [](PhaseRun& x) {
                              x.battle->leave_battle(true);
                              return false;
                          }};
    const Attempt home{"the way home", [](PhaseRun& x) {
                           x.battle->leave_battle(false);
                           return false;
                       }};
    const Attempt party_falls{"the party falls", [](PhaseRun& x) {
                                  x.battle->hero_party->hp(0);
                                  return false;
                              }};
    struct Stop {
        const char* name;
        std::function<void(PhaseRun&)> reach;
        BattlePhase phase;
        // Steps that are allowed in the phase must stay out of this list. Retreat is missing from
        // the heroes' turn, for example, and the way home from the won stop, because there they
        // would be taken and move the battle on.
        std::vector<Attempt> refused;
    };
    const std::vector<Stop> stops = {
        {"idle", [](PhaseRun&) {}, BattlePhase::kIdle, {hero_turn, foe_turn, retreat, home, party_falls}},
        {"opening",
         [](PhaseRun& x) { ASSERT_TRUE(x.battle->start_battle(0)); },
         BattlePhase::kOpening,
         {hero_turn, start, retreat, home}},
        {"the heroes' turn",
         [](PhaseRun& x) {
             x.wait_until([&] { return x.hero_turn(); });
             // With the gauges held no side can win the race by itself, so the racing stop lasts
             // until the test hands the enemy its turn.
             x.battle->hold_gauges(true);
             x.sturdy();
         },
         BattlePhase::kActing,
         {hero_turn, foe_turn, start, home}},
        {"racing, held",
         [](PhaseRun& x) {
             // Brings the heroes' open turn to its end without an attack; the wait covers the
             // short time until the phase is racing again.
             x.battle->compute_speeds();
             x.wait_until([&] { return x.phase() == BattlePhase::kRacing; }, 2.0);
         },
         BattlePhase::kRacing,
         {start, retreat, home}},
        {"the enemy's turn",
         [](PhaseRun& x) { ASSERT_TRUE(x.battle->begin_turn(BattleSide::kFoe)); },
         BattlePhase::kActing,
         {hero_turn, foe_turn, start, retreat, home}},
        {"won, the last turn still open",
         [](PhaseRun& x) { x.battle->current_enemy->hp(0); },
         BattlePhase::kWon,
         {hero_turn, foe_turn, start, retreat, party_falls}},
        {"returning",
         [](PhaseRun& x) {
             // The win came with the enemy's turn still open. That turn has to close before the
             // panel and its home button appear.
             x.battle->compute_speeds();
             x.wait_until([&] { return x.shown("BattleCanvas/Victory/Card/Body/GoHome"); }, 20.0);
             x.press("BattleCanvas/Victory/Card/Body/GoHome/Home");
         },
         BattlePhase::kReturning,
         {hero_turn, foe_turn, start, retreat, party_falls}},
    };
    for (const Stop& s : stops) {
        SCOPED_TRACE(s.name);
        s.reach(r);
        if (::testing::Test::HasFatalFailure()) return;
        // Fatal, because the list of refused steps means something only in the expected phase.
        ASSERT_STREQ(name_of(r.phase()), name_of(s.phase));
        // Taken after the stop is reached and before the first attempt, so each attempt is
        // measured against the same untouched state.
        const BattleSide side = r.battle->turn_side();
        const bool open = r.battle->turn_open();
        for (const Attempt& a : s.refused) {
            SCOPED_TRACE(a.what);
            EXPECT_FALSE(a.act(r));
            EXPECT_STREQ(name_of(r.phase()), name_of(s.phase));
            EXPECT_EQ(r.battle->turn_side(), side);
            EXPECT_EQ(r.battle->turn_open(), open);
        }
        // Undoes the fall tried at some stops, so that a party at 0 life cannot decide the battle
        // at a later one.
        if (r.battle->hero_party) r.battle->hero_party->hp(r.battle->hero_party->max_hp);
    }
    EXPECT_FALSE(r.h.sound_played("SE/Run")) << "no retreat was taken";
    // The party was brought to 0 life after the win, and that must not be logged as a loss as
    // well.
    EXPECT_FALSE(r.h.engine().log().contains("玩家失敗!!")) << "the first decision holds";
    // The last stop leaves the battle on its way home; this lets it finish.
    r.wait_until([&] { return !r.battle->in_battle(); }, 5.0);
    EXPECT_EQ(r.h.log_count("戰鬥開始!!"), 1);
}

}  // namespace
