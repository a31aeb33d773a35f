#include "game/presentation/Effects.h"

#include <algorithm>
#include <cstdint>
#include <map>

namespace jq {

namespace {

using eng::Color;
using eng::EmitShape;
using eng::EmitterDef;

// Two colours: what a particle is born with, and what it fades into.
struct Palette {
    uint32_t from;
    uint32_t to;
};

constexpr Palette kFire{0xFFB347, 0xE0413A};
constexpr Palette kCrimson{0xFF6B5B, 0xA8283A};
constexpr Palette kThunder{0xFFF6B0, 0xF5B301};
constexpr Palette kVoltage{0xBDF0FF, 0xFFD84A};
constexpr Palette kWater{0x6EC8FF, 0x3A8FD9};
constexpr Palette kIce{0xBDF0FF, 0x6EC8FF};
constexpr Palette kSnow{0xFFFFFF, 0xBDF0FF};
constexpr Palette kHeal{0xB8F5A0, 0x4FA83D};
constexpr Palette kLeaf{0x7ED957, 0x2F7A4A};
constexpr Palette kMana{0x6EC8FF, 0x7A4FC8};
constexpr Palette kPoison{0xB794F6, 0x9B4FD1};
constexpr Palette kDark{0x9B4FD1, 0x3B2A4A};
constexpr Palette kPower{0xFF6B5B, 0xFFD84A};
constexpr Palette kGuard{0xE6ECF5, 0x8A8FA8};
constexpr Palette kSpeed{0xFFFFFF, 0x3CC7C0};
constexpr Palette kPink{0xFF9CC8, 0xE06AA3};
constexpr Palette kGold{0xFFD84A, 0xF5B301};
constexpr Palette kHoly{0xFFF4DC, 0xFFD84A};
constexpr Palette kHoney{0xFFD84A, 0xC98A00};
constexpr Palette kCleanse{0xFFFFFF, 0xBDF0FF};
constexpr Palette kWood{0xC98B55, 0x8E5A34};
constexpr Palette kZombie{0xA8C98A, 0x6E8F5A};
constexpr Palette kFoam{0xFFFFFF, 0x3CC7C0};
constexpr Palette kShell{0xFF9A3C, 0xE06A1A};
constexpr Palette kMagic{0xB794F6, 0xFF9CC8};
constexpr Palette kDrain{0xE0413A, 0x7ED957};
constexpr Palette kPuff{0xFFFFFF, 0xFFF4DC};

EmitterDef paint(EmitterDef d, Palette p, float alpha = 1.0f) {
    d.color_start = Color::rgb(p.from, alpha);
    d.color_end = Color::rgb(p.to, 0.0f);
    return d;
}

// --- Motions. Each is one kind of movement; the palette says what it is made of.
// Positions are relative to the centre of a 240 x 300 figure (feet at y -150).
// clang-format off

// Tongues of flame licking upward.
EmitterDef flames(Palette p) {
    return paint({.shape = EmitShape::kBox, .extent = {60, 40}, .origin = {0, -70}, .burst = 40, .rate = 90,
                  .duration = 0.6f, .life_min = 0.4f, .life_max = 0.8f, .speed_min = 140, .speed_max = 300,
                  .angle = 90, .spread = 40, .gravity = {0, 250}, .size_start = 46, .size_end = 8},
                 p);
}

// Fast streaks striking down from above.
EmitterDef bolts(Palette p) {
    return paint({.shape = EmitShape::kBox, .extent = {28, 150}, .origin = {0, 40}, .burst = 70, .rate = 200,
                  .duration = 0.5f, .life_min = 0.06f, .life_max = 0.16f, .speed_min = 900, .speed_max = 1400,
                  .angle = -90, .spread = 10, .size_start = 22, .size_end = 14},
                 p);
}

// Drops thrown up and out, falling back.
EmitterDef splash(Palette p) {
    return paint({.shape = EmitShape::kCircle, .extent = {35, 0}, .burst = 60, .life_min = 0.6f, .life_max = 1.0f,
                  .speed_min = 280, .speed_max = 520, .angle = 90, .spread = 110, .gravity = {0, -1000},
                  .size_start = 28, .size_end = 14},
                 p);
}

// Sparkles rising through the figure (heals, mana, cleansing).
EmitterDef sparkles(Palette p) {
    return paint({.shape = EmitShape::kBox, .extent = {95, 110}, .origin = {0, -10}, .burst = 30, .rate = 36,
                  .duration = 0.8f, .life_min = 0.7f, .life_max = 1.2f, .speed_min = 50, .speed_max = 130,
                  .angle = 90, .spread = 30, .gravity = {0, 50}, .size_start = 24, .size_end = 6},
                 p);
}

// Bubbles that swell as they float up.
EmitterDef bubbles(Palette p) {
    return paint({.shape = EmitShape::kCircle, .extent = {75, 0}, .origin = {0, -40}, .burst = 30, .rate = 30,
                  .duration = 0.9f, .life_min = 0.9f, .life_max = 1.5f, .speed_min = 40, .speed_max = 110,
                  .angle = 90, .spread = 50, .size_start = 24, .size_end = 44},
                 p);
}

// A slow cloud that spreads and thins.
EmitterDef mist(Palette p) {
    return paint({.shape = EmitShape::kCircle, .extent = {90, 0}, .burst = 30, .rate = 30, .duration = 1.0f,
                  .life_min = 1.0f, .life_max = 1.6f, .speed_min = 15, .speed_max = 50, .spread = 360,
                  .size_start = 40, .size_end = 80},
                 p, 0.7f);
}

// Flakes drifting down and sideways over the target.
EmitterDef snowfall(Palette p) {
    return paint({.shape = EmitShape::kBox, .extent = {170, 60}, .origin = {0, 120}, .burst = 36, .rate = 70,
                  .duration = 1.2f, .life_min = 0.9f, .life_max = 1.5f, .speed_min = 90, .speed_max = 200,
                  .angle = -100, .spread = 30, .gravity = {-40, -120}, .size_start = 20, .size_end = 10},
                 p);
}

// Splinters flying out fast from one point, dropping.
EmitterDef shards(Palette p) {
    return paint({.shape = EmitShape::kPoint, .burst = 44, .life_min = 0.35f, .life_max = 0.65f, .speed_min = 320,
                  .speed_max = 640, .spread = 360, .gravity = {0, -400}, .size_start = 30, .size_end = 6},
                 p);
}

// A hit: a quick spray of sparks in every direction.
EmitterDef impact(Palette p) {
    return paint({.shape = EmitShape::kPoint, .burst = 36, .life_min = 0.2f, .life_max = 0.45f, .speed_min = 260,
                  .speed_max = 520, .spread = 360, .size_start = 32, .size_end = 6},
                 p);
}

// A big blast: more, larger sparks from a wider core.
EmitterDef explosion(Palette p) {
    return paint({.shape = EmitShape::kCircle, .extent = {30, 0}, .burst = 70, .life_min = 0.35f,
                  .life_max = 0.75f, .speed_min = 200, .speed_max = 620, .spread = 360,
                  .gravity = {0, -150}, .size_start = 40, .size_end = 6},
                 p);
}

// A blade's arc: a flat band of sparks swept sideways.
EmitterDef slash(Palette p) {
    return paint({.shape = EmitShape::kLine, .extent = {120, 0}, .burst = 50, .life_min = 0.15f, .life_max = 0.35f,
                  .speed_min = 220, .speed_max = 460, .angle = -35, .spread = 18, .size_start = 24,
                  .size_end = 6},
                 p);
}

// Needle-thin, very quick sparks (stings).
EmitterDef needles(Palette p) {
    return paint({.shape = EmitShape::kPoint, .burst = 36, .rate = 60, .duration = 0.3f, .life_min = 0.15f,
                  .life_max = 0.35f, .speed_min = 320, .speed_max = 600, .spread = 360, .size_start = 22,
                  .size_end = 10},
                 p);
}

// A shockwave ring spreading out (turn start, hero change, dispelling song).
EmitterDef ring(Palette p) {
    return paint({.shape = EmitShape::kRing, .extent = {60, 0}, .burst = 64, .life_min = 0.35f, .life_max = 0.55f,
                  .speed_min = 170, .speed_max = 250, .spread = 360, .size_start = 22, .size_end = 6},
                 p);
}

// A curtain of light rising from the feet (gains).
EmitterDef aura(Palette p) {
    return paint({.shape = EmitShape::kLine, .extent = {95, 0}, .origin = {0, -130}, .burst = 30, .rate = 60,
                  .duration = 0.7f, .life_min = 0.5f, .life_max = 0.9f, .speed_min = 150, .speed_max = 300,
                  .angle = 90, .spread = 8, .size_start = 22, .size_end = 4},
                 p);
}

// A shell that hangs around the figure a moment (defence).
EmitterDef shield(Palette p) {
    return paint({.shape = EmitShape::kRing, .extent = {115, 0}, .burst = 64, .life_min = 0.6f, .life_max = 0.9f,
                  .speed_min = 8, .speed_max = 30, .spread = 360, .size_start = 28, .size_end = 16},
                 p, 0.85f);
}

// A dark whirl that gathers for a long moment (soul capture: the skill waits 2.4 s).
EmitterDef vortex(Palette p) {
    return paint({.shape = EmitShape::kRing, .extent = {130, 0}, .burst = 40, .rate = 45, .duration = 2.0f,
                  .life_min = 0.6f, .life_max = 1.0f, .speed_min = 20, .speed_max = 70, .angle = 90,
                  .spread = 90, .size_start = 24, .size_end = 2},
                 p);
}

// Coins tossed up, falling back.
EmitterDef coins(Palette p) {
    return paint({.shape = EmitShape::kPoint, .origin = {0, 40}, .burst = 26, .life_min = 0.6f, .life_max = 0.9f,
                  .speed_min = 260, .speed_max = 420, .angle = 90, .spread = 100, .gravity = {0, -900},
                  .size_start = 26, .size_end = 22},
                 p);
}

// Roots bursting up from the ground line.
EmitterDef roots(Palette p) {
    return paint({.shape = EmitShape::kLine, .extent = {130, 0}, .origin = {0, -140}, .burst = 40, .rate = 40,
                  .duration = 0.4f, .life_min = 0.35f, .life_max = 0.6f, .speed_min = 260, .speed_max = 420,
                  .angle = 90, .spread = 16, .gravity = {0, -220}, .size_start = 30, .size_end = 10},
                 p);
}

// A soft glow that keeps going until it is stopped.
EmitterDef glow(Palette p) {
    return paint({.shape = EmitShape::kCircle, .extent = {150, 0}, .burst = 12, .rate = 26, .life_min = 0.8f,
                  .life_max = 1.4f, .speed_min = 10, .speed_max = 40, .angle = 90, .spread = 360,
                  .size_start = 32, .size_end = 2},
                 p, 0.8f);
}

// A puff of dust where a hero lands.
EmitterDef puff(Palette p) {
    return paint({.shape = EmitShape::kBox, .extent = {80, 10}, .origin = {0, -145}, .burst = 30, .life_min = 0.4f,
                  .life_max = 0.7f, .speed_min = 60, .speed_max = 170, .angle = 90, .spread = 170,
                  .gravity = {0, -80}, .size_start = 34, .size_end = 12},
                 p, 0.8f);
}

// clang-format on

EmitterDef bigger(EmitterDef d, float k) {
    d.extent = d.extent * k;
    d.origin = d.origin * k;
    d.burst = static_cast<int>(static_cast<float>(d.burst) * k);
    d.rate *= k;
    d.speed_min *= k;
    d.speed_max *= k;
    d.size_start *= k;
    d.size_end *= k;
    return d;
}

struct Entry {
    std::string name;
    EmitterDef def;
};

// One enemy's set: its effects by child number.
struct Set {
    bool boss;
    int number;
    std::vector<EmitterDef> children;
};

std::vector<Entry> build() {
    std::vector<Entry> out = {
        {"Quiz_FX", glow(kHoly)},
        {"Jump_FX", puff(kPuff)},
        {"ItemRelieve_FX", sparkles(kCleanse)},
        {"ItemPower_FX", aura(kPower)},
        {"ItemHeal_FX", sparkles(kHeal)},
        {"ItemMana_FX", sparkles(kMana)},
        {"Turn_FX", ring(kGold)},
        {"Unleashed_FX", bigger(aura(kPower), 1.4f)},
        {"SuperHealing_FX", bigger(sparkles(kHeal), 1.5f)},
        {"SmashBash_FX", bigger(explosion(kFire), 1.4f)},
    };

    // Hero by hero: skills 1, 2, 3, then the extra effect.
    const std::vector<std::vector<EmitterDef>> heroes = {
        // Jieun: fire, thunder, water; her leader bonus of mana.
        {flames(kFire), bolts(kThunder), splash(kWater), sparkles(kMana)},
        // Jaeyeol: savage swing, emergency bandage, chain mail; berserker rage.
        {bigger(slash(kPower), 1.3f), sparkles(kHeal), shield(kGuard), aura(kPower)},
        // Yelim: neutraliser, poison mist, toxic burst; the poisoned weapon.
        {sparkles(kCleanse), mist(kPoison), explosion(kPoison), bubbles(kPoison)},
        // Nora: cat's paw (coins), lightning strike, afterimage; windwalker.
        {coins(kGold), bolts(kThunder), aura(kSpeed), needles(kPink)},
        // Queen: majestic punishment, royal guard, royal honey; the second sting.
        {bolts(kHoly), needles(kGold), sparkles(kHoney), needles(kHoney)},
        // NineTail: crimson backlash, biting blizzard, soul capture; heartbreak.
        {flames(kCrimson), snowfall(kSnow), vortex(kDark), impact(kPink)},
    };
    for (size_t h = 0; h < heroes.size(); ++h) {
        for (size_t c = 0; c < heroes[h].size(); ++c) {
            out.push_back({hero_effect(static_cast<int>(h), static_cast<int>(c)), heroes[h][c]});
        }
    }

    // Children a set's skills do not name hold the set's own hit spark.
    // clang-format off
    const std::vector<Set> sets = {
        {false, 0, {sparkles(kLeaf), impact(kLeaf), impact(kLeaf)}},            // photosynthesis
        {false, 1, {flames(kFire), impact(kFire), impact(kFire)}},              // complete combustion
        {false, 2, {shards(kIce), impact(kIce), impact(kIce)}},                 // frost strike
        {false, 3, {bolts(kThunder), impact(kThunder), impact(kThunder)}},      // thunderclap
        {false, 4, {needles(kGold), impact(kGold), impact(kGold)}},             // double sting
        {false, 5, {needles(kPoison), explosion(kPoison), bubbles(kPoison)}},   // poison sting, toxic burst
        {false, 6, {shield(kWood), impact(kWood), impact(kWood)}},              // bark guard
        {false, 7, {explosion(kMagic), vortex(kMagic), impact(kMagic)}},        // blast magic, fantasia
        {false, 8, {flames(kFire), aura(kFire), impact(kCrimson)}},             // fox fire, awakening, wound
        {false, 9, {bolts(kVoltage), aura(kIce), ring(kMagic)}},                // frost thunder, wildness, silence
        {false, 10, {splash(kZombie), impact(kZombie), impact(kZombie)}},       // corpse venom spray
        {false, 11, {slash(kDark), impact(kDark), impact(kDark)}},              // dark claws
        {false, 12, {bubbles(kFoam), shield(kShell), impact(kShell)}},          // foam, hard shell
        {false, 13, {splash(kWater), bigger(splash(kWater), 1.4f), aura(kSpeed)}},  // shot, water sorcery, surf
        {false, 14, {shards(kIce), snowfall(kSnow), ring(kCleanse)}},           // shot, avalanche, dispelling song
        {true, 0, {bolts(kHoly), needles(kGold), sparkles(kHoney)}},            // punishment, guard, honey
        {true, 1, {splash(kZombie), sparkles(kDrain), impact(kZombie)}},        // venom spray, life drain
        {true, 2, {splash(kWater), bigger(splash(kWater), 1.4f), bolts(kVoltage), ring(kCleanse)}},
        {true, 3, {slash(kDark), aura(kPower), impact(kDark)}},                 // dark claws, ward off evil
        {true, 4, {roots(kWood), shield(kWood), sparkles(kLeaf)}},              // root bind, bark, phytoncide
        {true, 5, {flames(kCrimson), snowfall(kSnow), vortex(kDark)}},          // backlash, blizzard, soul capture
    };
    // clang-format on
    for (const Set& s : sets) {
        for (size_t c = 0; c < s.children.size(); ++c) {
            EmitterDef d = s.children[c];
            if (s.boss) d = bigger(d, 1.25f);  // bosses are larger figures
            out.push_back({enemy_effect(s.boss, s.number, static_cast<int>(c)), d});
        }
    }
    return out;
}

const std::vector<Entry>& entries() {
    static const std::vector<Entry> kAll = build();
    return kAll;
}

}  // namespace

std::string hero_effect(int hero, int child) {
    return "Player_FX/" + std::to_string(hero) + "/" + std::to_string(child);
}

std::string enemy_effect(bool boss, int number, int child) {
    return std::string(boss ? "FX/#B" : "FX/#") + std::to_string(number) + "/" + std::to_string(child);
}

const eng::EmitterDef* effect(std::string_view name) {
    static const std::map<std::string, const EmitterDef*, std::less<>> kIndex = [] {
        std::map<std::string, const EmitterDef*, std::less<>> m;
        for (const Entry& e : entries()) m.emplace(e.name, &e.def);
        return m;
    }();
    auto it = kIndex.find(name);
    return it == kIndex.end() ? nullptr : it->second;
}

const std::vector<std::string>& effect_names() {
    static const std::vector<std::string> kNames = [] {
        std::vector<std::string> v;
        for (const Entry& e : entries()) v.push_back(e.name);
        return v;
    }();
    return kNames;
}

int enemy_effect_count(bool boss, int number) {
    int n = 0;
    while (effect(enemy_effect(boss, number, n))) ++n;
    return n;
}

}  // namespace jq
