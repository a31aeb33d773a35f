// The battle's particle effects: every name the battle looks up exists, each effect
// looks like what it names, and each one plays and ends on the engine.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/core/particles.h"
#include "game/presentation/Effects.h"
#include "tests/support/harness.h"

namespace {

TEST(Effects, TheBattleFindsEveryEffectItNames) {
    for (const char* n : {"Quiz_FX", "Jump_FX", "ItemRelieve_FX", "ItemPower_FX", "ItemHeal_FX",
                          "ItemMana_FX", "Turn_FX", "Unleashed_FX", "SuperHealing_FX", "SmashBash_FX"}) {
        EXPECT_NE(jq::effect(n), nullptr) << n;
    }
    for (int h = 0; h < 6; ++h) {
        for (int c = 0; c < jq::kHeroEffectCount; ++c) EXPECT_NE(jq::effect(jq::hero_effect(h, c)), nullptr);
        // The index just past a hero's last effect must find nothing, which catches a definition
        // added without raising kHeroEffectCount.
        EXPECT_EQ(jq::effect(jq::hero_effect(h, jq::kHeroEffectCount)), nullptr);
    }
    for (int e = 0; e < 15; ++e) EXPECT_EQ(jq::enemy_effect_count(false, e), 3) << "FX/#" << e;
    // Boss 2 has four effects where the others have three; the total further down counts that
    // extra one separately.
    for (int b = 0; b < 6; ++b) EXPECT_EQ(jq::enemy_effect_count(true, b), b == 2 ? 4 : 3) << "FX/#B" << b;
    EXPECT_EQ(jq::enemy_effect_count(false, 15), 0);
    EXPECT_EQ(jq::enemy_effect(true, 5, 2), "FX/#B5/2");
    EXPECT_EQ(jq::enemy_effect(false, 14, 0), "FX/#14/0");
    EXPECT_EQ(jq::hero_effect(3, 1), "Player_FX/3/1");
    EXPECT_EQ(jq::effect("NoSuch_FX"), nullptr);
    EXPECT_EQ(jq::effect(""), nullptr);

    const auto& names = jq::effect_names();
    // A set drops repeats, so equal sizes mean that no name is listed twice.
    EXPECT_EQ(std::set<std::string>(names.begin(), names.end()).size(), names.size());
    // Ten single names, six heroes with 4 each, fifteen enemies with 3, six bosses with 3 and boss
    // 2's extra one: 10 + 24 + 45 + 18 + 1 = 98. Adding an effect means updating this sum.
    EXPECT_EQ(names.size(), 10u + 6 * 4 + 15 * 3 + 6 * 3 + 1);
    for (const auto& n : names) EXPECT_NE(jq::effect(n), nullptr) << n;
}

TEST(Effects, EveryDefinitionIsPlayable) {
    for (const auto& n : jq::effect_names()) {
        const eng::EmitterDef& d = *jq::effect(n);
        SCOPED_TRACE(n);
        // With neither a burst nor a rate the emitter would have nothing to emit.
        EXPECT_TRUE(d.burst > 0 || d.rate > 0);
        EXPECT_GT(d.life_min, 0.0f);
        EXPECT_LE(d.life_min, d.life_max);
        EXPECT_LE(d.speed_min, d.speed_max);
        // One end may be zero, so a particle can grow from nothing or shrink away, but not both.
        EXPECT_GT(d.size_start + d.size_end, 0.0f);
        for (float ch : {d.color_start.r, d.color_start.g, d.color_start.b, d.color_end.r, d.color_end.g,
                         d.color_end.b}) {
            EXPECT_TRUE(ch >= 0.0f && ch <= 1.0f);
        }
        EXPECT_GT(d.color_start.a, 0.3f) << "visible when born";
        EXPECT_EQ(d.color_end.a, 0.0f) << "particles fade out instead of vanishing";
    }
}

enum class Hue { kWarm, kYellow, kBlue, kGreen, kPurple };
enum class Motion { kRises, kFast, kFalls, kSwells };

// The colour halfway through a particle's life.
Hue hue_of(const eng::EmitterDef& d) {
    // Averages the start and end colours. For example (1, 0.8, 0.2) fading to (1, 0.4, 0) gives
    // (1, 0.6, 0.1), which passes none of the tests below and so counts as warm.
    const float r = (d.color_start.r + d.color_end.r) / 2, g = (d.color_start.g + d.color_end.g) / 2,
                b = (d.color_start.b + d.color_end.b) / 2;
    // The order of the tests matters. Yellow comes before green because (0.85, 0.9, 0.3) would
    // also pass as green, and purple before blue because (0.6, 0.3, 0.9) would also pass as blue.
    // Warm is whatever remains, even a plain grey.
    if (r > 0.8f && g > 0.7f && b < 0.6f) return Hue::kYellow;
    if (g > r && g > b) return Hue::kGreen;
    if (r > g + 0.15f && b > g + 0.15f) return Hue::kPurple;
    if (b > r && b >= g) return Hue::kBlue;
    return Hue::kWarm;
}

// Judges the motion from the definition alone, without running it. Angles are in degrees with y
// pointing up, so 90 is straight up and -90 straight down.
bool moves(Motion m, const eng::EmitterDef& d) {
    switch (m) {
        case Motion::kRises:
            return d.angle > 45 && d.angle < 135 && d.spread <= 90 && d.gravity.y >= 0;
        case Motion::kFast:
            // Takes the slowest particle and the longest life, so the whole effect is quick and
            // not just part of it.
            return d.speed_min >= 500 && d.life_max <= 0.3f;
        case Motion::kFalls:
            // Downward gravity is enough whatever the launch angle; without it the particles must
            // be launched downwards.
            return d.gravity.y < 0 || (d.angle < -45 && d.angle > -135);
        case Motion::kSwells:
            return d.size_end > d.size_start;
    }
    // Each enumerator returns above, so only a value outside Motion gets here.
    return false;
}

struct Fit {
    const char* name;
    Hue hue;
    Motion motion;
};

TEST(Effects, LookLikeWhatTheyName) {
    const std::vector<Fit> fits = {
        {"Player_FX/0/0", Hue::kWarm, Motion::kRises},     // Jieun's fire
        {"Player_FX/0/1", Hue::kYellow, Motion::kFast},    // her thunder
        {"Player_FX/0/2", Hue::kBlue, Motion::kFalls},     // her water
        {"Player_FX/0/3", Hue::kBlue, Motion::kRises},     // mana bonus
        {"Player_FX/2/1", Hue::kPurple, Motion::kSwells},  // poison mist
        {"Player_FX/2/3", Hue::kPurple, Motion::kSwells},  // poisoned weapon
        {"Player_FX/3/1", Hue::kYellow, Motion::kFast},    // lightning strike
        {"Player_FX/5/0", Hue::kWarm, Motion::kRises},     // crimson backlash
        {"Player_FX/5/1", Hue::kBlue, Motion::kFalls},     // blizzard
        {"ItemHeal_FX", Hue::kGreen, Motion::kRises},
        {"SuperHealing_FX", Hue::kGreen, Motion::kRises},
        {"ItemMana_FX", Hue::kBlue, Motion::kRises},
        {"FX/#0/0", Hue::kGreen, Motion::kRises},  // photosynthesis
        {"FX/#1/0", Hue::kWarm, Motion::kRises},   // fire slime
        {"FX/#3/0", Hue::kYellow, Motion::kFast},  // thunder slime
        {"FX/#5/2", Hue::kPurple, Motion::kSwells},
        {"FX/#8/0", Hue::kWarm, Motion::kRises},    // fox fire
        {"FX/#13/0", Hue::kBlue, Motion::kFalls},   // water shot
        {"FX/#14/1", Hue::kBlue, Motion::kFalls},   // avalanche
        {"FX/#B4/2", Hue::kGreen, Motion::kRises},  // phytoncide
        {"FX/#B5/0", Hue::kWarm, Motion::kRises},
        {"FX/#B5/1", Hue::kBlue, Motion::kFalls},
    };
    for (const Fit& f : fits) {
        const eng::EmitterDef* d = jq::effect(f.name);
        // Stops the test here, since the pointer is dereferenced next.
        ASSERT_NE(d, nullptr) << f.name;
        // The casts make a failure print positions in Hue, such as 2 for blue or 4 for purple.
        EXPECT_EQ(static_cast<int>(hue_of(*d)), static_cast<int>(f.hue)) << f.name;
        EXPECT_TRUE(moves(f.motion, *d)) << f.name;
    }
}

TEST(Effects, EachPlaysDrawsAndEnds) {
    test::EngineFixture f;
    EXPECT_FLOAT_EQ(jq::kEffectScaleInWorld * f.engine().camera().units_to_canvas(), 1.0f)
        << "effects keep their canvas sizes under the battle's world root";
    eng::Node& n = f.engine().root().add_child("fx");
    auto& p = n.add<eng::Particles>();
    for (const auto& name : jq::effect_names()) {
        SCOPED_TRACE(name);
        // One emitter serves all the effects, so particles left from the last one are cleared
        // first; otherwise they could satisfy the drawing check for this one.
        p.clear();
        p.set_def(*jq::effect(name));
        p.play();
        f.frames(1);
        EXPECT_GT(f.engine().draw_list().cmds.size(), 0u);
        f.seconds(4.0);
        // A rate with a duration of 0 means an endless effect. It must still run after 4 s, and
        // once stopped it gets 2 s for its last particles to die before the final check.
        if (p.def().rate > 0 && p.def().duration == 0) {
            EXPECT_TRUE(p.playing()) << "a glow lasts until it is stopped";
            p.stop();
            f.seconds(2.0);
        }
        EXPECT_FALSE(p.playing()) << "still going after 4 s";
    }
}

}  // namespace
