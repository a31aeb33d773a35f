// The animator rigs: each is played through a short timeline on the headless engine and
// the pose is checked after every step.
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "engine/core/widgets.h"
#include "game/presentation/Looks.h"
#include "tests/support/harness.h"

namespace {

// What a step expects to see, as loose classes rather than exact values, so a rig can be retuned
// without touching the timelines.
enum class Pose { kAny, kRest, kHidden, kShown, kRaised, kForward, kBack, kFlash, kLarger };

// One act, a wait, and the state and pose expected once the wait is over.
struct Step {
    std::string act;  // "play <state>", "<param>=0|1", "speed <time scale>" or ""
    double seconds;   // real time to let pass after the act
    std::string state;
    Pose pose;
};

// The rig function registers its states on the animator. The steps then run on that same animator,
// each starting from where the one before left it.
struct Timeline {
    const char* name;
    std::function<void(eng::Animator&)> rig;
    std::vector<Step> steps;
};

bool near(float a, float b) { return std::abs(a - b) < 1e-3f; }

// Returns an empty string when the pose fits, else the reason, so comparing the result with ""
// prints that reason on failure. The drawn argument is the number of draw commands in the whole
// frame.
std::string check(Pose p, const eng::Node::Visual& v, size_t drawn) {
    switch (p) {
        case Pose::kAny:
            return "";
        case Pose::kRest:
            return near(v.scale.x, 1) && near(v.scale.y, 1) && near(v.offset.x, 0) && near(v.offset.y, 0) &&
                           near(v.tint.a, 1) && near(v.flash, 0)
                       ? ""
                       : "not at rest";
        case Pose::kHidden:
            // Alpha must be exactly 0 here, not just near it, and the frame must hold no draw
            // command: an almost transparent cover would still be drawn.
            return v.tint.a == 0.0f && drawn == 0 ? "" : "still drawn";
        case Pose::kShown:
            return near(v.tint.a, 1) && drawn > 0 ? "" : "not fully shown";
        case Pose::kRaised:
            return v.offset.y > 5 ? "" : "not raised";
        case Pose::kForward:
            return v.offset.x > 5 ? "" : "not moved right";
        case Pose::kBack:
            return v.offset.x < -2 ? "" : "not moved left";
        case Pose::kFlash:
            return v.flash > 0.2f ? "" : "no flash";
        case Pose::kLarger:
            // Both axes must grow, so a stretch along one of them does not count as a zoom.
            return v.scale.x > 1.1f && v.scale.y > 1.1f ? "" : "not zoomed";
    }
    return "?";
}

// Waits are in real time. In the camera row the speed is 0.05, so the 1.2 s after Zoomin are only
// 0.06 s of scaled time, yet the zoom must already be reached by then.
const std::vector<Timeline> kTimelines = {
    {"hero",
     jq::add_hero_looks,
     {{"", 0.1, "Rest", Pose::kAny},
      {"play Jump", 0.2, "Jump", Pose::kRaised},
      {"", 0.4, "Idle", Pose::kAny},
      {"play Atk", 0.2, "Atk", Pose::kForward},  // heroes face the enemy on the right
      {"play Hit", 0.1, "Hit", Pose::kFlash},
      {"play Hit", 0.15, "Hit", Pose::kBack},  // recoils away from the enemy
      {"", 0.3, "Idle", Pose::kAny},
      {"play Die", 1.0, "Die", Pose::kHidden}}},
    {"enemy",
     jq::add_enemy_looks,
     {{"", 0.1, "Idle", Pose::kAny},
      {"play Atk", 0.2, "Atk", Pose::kBack},  // enemies face the heroes on the left
      {"play Hit", 0.15, "Hit", Pose::kForward},
      {"", 0.3, "Idle", Pose::kAny},
      {"play Skill", 0.3, "Skill", Pose::kFlash},
      {"", 0.5, "Idle", Pose::kAny},
      {"play Die", 1.0, "Die", Pose::kHidden}}},
    {"transition cover",
     jq::add_transition_looks,
     {{"", 0.0, "Clear", Pose::kHidden},
      {"Transitions=1", 0.6, "Cover", Pose::kShown},
      {"Transitions=1", 0.2, "Cover", Pose::kShown},  // setting it again changes nothing
      {"Transitions=0", 0.6, "Uncover", Pose::kHidden}}},
    {"map darkening",
     jq::add_darkening_looks,
     {{"", 0.0, "Clear", Pose::kHidden},
      {"Skill_In=1", 0.4, "Darken", Pose::kShown},
      {"Skill_In=0", 0.4, "Brighten", Pose::kHidden}}},
    {"camera zoom in slow motion",
     jq::add_camera_looks,
     {{"", 0.1, "Normal", Pose::kRest},
      {"speed 0.05", 0.0, "Normal", Pose::kRest},
      {"play Zoomin", 1.2, "Zoomin", Pose::kLarger},
      {"", 0.4, "Zoomout", Pose::kLarger},  // still close when slow motion ends
      {"speed 1", 0.5, "Normal", Pose::kRest}}},
};

// GoogleTest finds this through the argument's namespace, so it must stay in the same one as
// Timeline. Without it a failure would describe the parameter as raw bytes.
void PrintTo(const Timeline& t, std::ostream* os) { *os << t.name; }

class Rig : public ::testing::TestWithParam<Timeline> {};

TEST_P(Rig, PlaysItsTimeline) {
    const Timeline& tl = GetParam();
    test::EngineFixture f;
    eng::Node& n = f.engine().root().add_child("figure");
    n.set_size({200, 200});
    // The panel gives the node something to draw. Without it the draw list would stay empty, and
    // the shown poses, which need at least one command, could not pass.
    n.add<eng::Panel>();
    auto& anim = n.add<eng::Animator>();
    tl.rig(anim);  // the first step looks at the pose before any frame
    for (size_t i = 0; i < tl.steps.size(); ++i) {
        const Step& s = tl.steps[i];
        if (s.act.starts_with("play ")) {
            anim.play(s.act.substr(5));
        } else if (s.act.starts_with("speed ")) {
            // The rest of the act is the scale itself: "speed 0.05" gives 0.05, and stof throws if
            // no number follows.
            f.engine().clock().set_time_scale(std::stof(s.act.substr(6)));
        } else if (auto eq = s.act.find('='); eq != std::string::npos) {
            // "Transitions=1" splits into the name Transitions and true; any value other than "1"
            // reads as false. An empty act matches none of the three forms, so only time passes.
            anim.set_bool(s.act.substr(0, eq), s.act.substr(eq + 1) == "1");
        }
        f.seconds(s.seconds);
        SCOPED_TRACE("step " + std::to_string(i) + " '" + s.act + "'");
        EXPECT_EQ(anim.current(), s.state);
        EXPECT_EQ(check(s.pose, n.visual(), f.engine().draw_list().cmds.size()), "");
    }
}

INSTANTIATE_TEST_SUITE_P(Looks, Rig, ::testing::ValuesIn(kTimelines), [](const auto& info) {
    std::string s = info.param.name;
    // GoogleTest takes only letters, digits and underscores in a parameter name, so "map
    // darkening" becomes "map_darkening". Two timelines must not end up with the same name. The
    // cast is needed because isalnum is undefined for negative char values.
    for (char& c : s) c = std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
    return s;
});

// The names the game's code plays, rig by rig.
TEST(Looks, EveryStateTheGamePlaysExists) {
    const std::vector<std::pair<std::string_view, std::vector<std::string_view>>> used = {
        {jq::rig::kHero, {"Rest", "Walk", "Jump", "Idle", "Atk", "Skill", "Hit", "Die"}},
        {jq::rig::kEnemy, {"Atk", "Skill", "Hit", "Die"}},
        {jq::rig::kCamera, {"Zoomin"}},
        {jq::rig::kUi, {"Quiz", "ItemDec", "GetTreasure", "Ima_Jump", "VowelFlip"}},
    };
    for (const auto& [rig, states] : used) {
        // A name the game plays but the rig lacks shows up here, with the rig and state in the
        // message.
        for (auto s : states) EXPECT_NE(jq::find_look(rig, s), nullptr) << rig << " " << s;
    }
}

TEST(Looks, StatesAreUniqueAndLeadToStatesOfTheirRig) {
    std::set<std::pair<std::string_view, std::string_view>> seen;
    for (const auto& l : jq::all_looks()) {
        // The second value of insert is false when the pair is already there. The same state name
        // in two different rigs is fine.
        EXPECT_TRUE(seen.insert({l.rig, l.state}).second) << l.rig << " " << l.state << " twice";
        if (!l.def.next.empty()) {
            EXPECT_FALSE(l.def.loop) << l.state << ": a looping state never moves on";
            EXPECT_NE(jq::find_look(l.rig, l.def.next), nullptr) << l.state << " -> " << l.def.next;
        }
        // A repeating movement needs a length to repeat over; a looping state with no look may
        // have a duration of zero.
        if (l.def.loop && l.def.look != eng::Look::kNone) {
            EXPECT_GT(l.def.duration, 0.0f) << l.state;
        }
    }
}

// A popup or a flipped page must end where it started, not frozen mid-way.
TEST(Looks, InterfaceLooksEndAtRestAndUnknownNamesAddNothing) {
    for (const auto& l : jq::all_looks()) {
        // Looping looks have no end to check, so only the one-shot interface looks are played.
        if (l.rig != jq::rig::kUi || l.def.loop) continue;
        // A new engine for each look, so no pose carries over from the one before.
        test::EngineFixture f;
        eng::Node& n = f.engine().root().add_child("popup");
        n.set_size({400, 300});
        n.add<eng::Panel>();
        auto& anim = n.add<eng::Animator>();
        ASSERT_TRUE(jq::add_ui_look(anim, l.state));
        anim.play(std::string(l.state));
        // Two frames take the look just past its start, where it must still be under way.
        f.frames(2);
        EXPECT_TRUE(anim.animating()) << l.state << " shows no movement";
        // The extra 0.1 s is about six frames, enough for the look to finish despite rounding to
        // whole frames.
        f.seconds(l.def.duration + 0.1);
        // The rest pose ignores the draw count, so the 1 is only a filler.
        EXPECT_EQ(check(Pose::kRest, n.visual(), 1), "") << l.state;
    }
    // An unknown name must be refused and also leave no state behind on the animator.
    eng::Animator spare;
    EXPECT_FALSE(jq::add_ui_look(spare, "NoSuchLook"));
    EXPECT_FALSE(spare.has_state("NoSuchLook"));
}

}  // namespace
