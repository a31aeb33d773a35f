/*
 * Keeps one table of animator states and copies its rows into animators. The five rig functions go
 * through add_rig, which adds the rig's states, wires those driven by a bool parameter and picks
 * the starting state; interface looks are added one at a time by name. Row order matters, because
 * the first row of a rig becomes its default. States that name a next state chain by themselves,
 * as the camera does from "Zoomin" through "Zoomout" to "Normal".
 */
#include "game/presentation/Looks.h"

#include <string>

namespace jq {

namespace {

using eng::Look;

// Durations are seconds of scaled game time: the camera's "Zoomin" plays while the
// battle runs at 0.05 or 0.1 of normal speed, so its 0.07 s last 1.4 s or 0.7 s.
// clang-format off
const std::vector<NamedLook> kLooks = {
    // rig              state           look           secs   loop   next       strength
    {rig::kHero,        "Rest",         {Look::kRest,   2.4f,  true,  "",        1.0f}},
    {rig::kHero,        "Idle",         {Look::kIdle,   1.6f,  true,  "",        1.0f}},
    {rig::kHero,        "Walk",         {Look::kWalk,   0.5f,  true,  "",        1.0f}},
    {rig::kHero,        "Jump",         {Look::kJump,   0.45f, false, "Idle",    0.6f}},
    {rig::kHero,        "Atk",          {Look::kLunge,  0.4f,  false, "Idle",    0.6f}},
    {rig::kHero,        "Skill",        {Look::kGlow,   0.6f,  false, "Idle",    1.0f}},
    {rig::kHero,        "Hit",          {Look::kHit,    0.3f,  false, "Idle",    1.0f}},
    {rig::kHero,        "Die",          {Look::kDie,    0.8f,  false, "",        1.0f}},

    {rig::kEnemy,       "Idle",         {Look::kIdle,   1.8f,  true,  "",        1.2f}},
    {rig::kEnemy,       "Atk",          {Look::kLunge,  0.4f,  false, "Idle",    0.5f}},
    {rig::kEnemy,       "Skill",        {Look::kGlow,   0.6f,  false, "Idle",    1.0f}},
    {rig::kEnemy,       "Hit",          {Look::kHit,    0.3f,  false, "Idle",    1.0f}},
    {rig::kEnemy,       "Die",          {Look::kDie,    0.8f,  false, "",        1.0f}},

    {rig::kCamera,      "Normal",       {Look::kNone,   0.0f,  true,  "",        1.0f}},
    {rig::kCamera,      "Zoomin",       {Look::kZoom,   0.07f, false, "Zoomout", 0.8f}},
    {rig::kCamera,      "Zoomout",      {Look::kUnzoom, 0.4f,  false, "Normal",  0.8f}},

    {rig::kTransitions, "Clear",        {Look::kFadeOut, 0.0f, false, "",        1.0f}},
    {rig::kTransitions, "Cover",        {Look::kFadeIn,  0.5f, false, "",        1.0f}, "Transitions", true},
    {rig::kTransitions, "Uncover",      {Look::kFadeOut, 0.5f, false, "",        1.0f}, "Transitions", false},

    {rig::kMapBlack,    "Clear",        {Look::kFadeOut, 0.0f, false, "",        1.0f}},
    {rig::kMapBlack,    "Darken",       {Look::kFadeIn,  0.3f, false, "",        1.0f}, "Skill_In", true},
    {rig::kMapBlack,    "Brighten",     {Look::kFadeOut, 0.3f, false, "",        1.0f}, "Skill_In", false},

    {rig::kUi,          "Quiz",         {Look::kPop,    0.35f, false, "",        1.0f}},
    {rig::kUi,          "ItemDec",      {Look::kPop,    0.25f, false, "",        1.0f}},
    {rig::kUi,          "GetTreasure",  {Look::kPop,    0.5f,  false, "",        1.0f}},
    {rig::kUi,          "Ima_Jump",     {Look::kJump,   0.4f,  false, "",        0.35f}},
    {rig::kUi,          "VowelFlip",    {Look::kFlip,   0.4f,  false, "",        1.0f}},
    {rig::kUi,          "TouchToStart", {Look::kPulse,  1.4f,  true,  "",        1.0f}},
};
// clang-format on

void add_rig(eng::Animator& anim, std::string_view rig_name) {
    // Stays empty until the first matching row. The rig names passed in this file all have rows,
    // so a default is always found.
    std::string first;
    for (const NamedLook& l : kLooks) {
        if (l.rig != rig_name) continue;
        const std::string state(l.state);
        anim.add_state(state, l.def);
        if (first.empty()) first = state;
        // Rows without a parameter get no transition and are reached by name or as another state's
        // next. An overlay has two rows sharing one parameter with opposite values, so a single
        // bool drives it both ways: "Transitions" true plays "Cover", false plays "Uncover".
        if (!l.param.empty()) anim.add_transition(std::string(l.param), l.when, state);
    }
    // Set after the loop, once the state it names has been added.
    anim.set_default(first);
    // An animator added to a live node has already woken up with no states to play.
    if (anim.current().empty() && anim.attached()) anim.play(first);
}

}  // namespace

// The table is built during static initialisation, so initialisers of globals in other source
// files must not rely on it.
const std::vector<NamedLook>& all_looks() { return kLooks; }

// Both names must match, because rigs reuse state names: "Idle" lasts 1.6 s for a hero and 1.8 s
// for an enemy. The pointer leads into the constant table and stays valid while the program runs;
// an unknown pair gives null.
const NamedLook* find_look(std::string_view rig_name, std::string_view state) {
    for (const NamedLook& l : kLooks) {
        if (l.rig == rig_name && l.state == state) return &l;
    }
    return nullptr;
}

// Heroes and enemies share the same looks, such as the lunge of "Atk"; the sign of the facing is
// what turns them towards each other.
void add_hero_looks(eng::Animator& anim) {
    add_rig(anim, rig::kHero);
    anim.set_facing(1.0f);
}

void add_enemy_looks(eng::Animator& anim) {
    add_rig(anim, rig::kEnemy);
    anim.set_facing(-1.0f);
}

void add_camera_looks(eng::Animator& anim) { add_rig(anim, rig::kCamera); }
// Starts in "Clear", a fade-out of zero length, instead of running the half-second "Uncover" at
// the start.
void add_transition_looks(eng::Animator& anim) { add_rig(anim, rig::kTransitions); }
void add_darkening_looks(eng::Animator& anim) { add_rig(anim, rig::kMapBlack); }

// Unlike add_rig, this sets no default and plays nothing, so the caller starts the state itself.
bool add_ui_look(eng::Animator& anim, std::string_view state) {
    const NamedLook* l = find_look(rig::kUi, state);
    if (!l) return false;
    anim.add_state(std::string(state), l->def);
    return true;
}

}  // namespace jq
