#pragma once
// The game's animator states and the procedural look each one plays. Every animated
// thing belongs to a rig (a hero figure, an enemy model, the battle camera, the two
// full-screen overlays, the interface popups); one call sets up an animator with all
// the states of its rig, so scene code never spells out durations.
#include <string_view>
#include <vector>

#include "engine/core/animator.h"

namespace jq {

namespace rig {
inline constexpr std::string_view kHero = "Hero";                // child 0 of a HeroFigure
inline constexpr std::string_view kEnemy = "Enemy";              // first child of an enemy object
inline constexpr std::string_view kCamera = "Camera";            // the battle's world root
inline constexpr std::string_view kTransitions = "Transitions";  // full-screen cover
inline constexpr std::string_view kMapBlack = "MapBlack";        // darkening during quizzes and skills
inline constexpr std::string_view kUi = "UI";                    // one-state interface looks
}  // namespace rig

struct NamedLook {
    std::string_view rig;
    std::string_view state;
    eng::StateDef def;
    // When set, the state plays as the bool parameter `param` becomes `when`.
    std::string_view param = {};
    bool when = false;
};

// Every state of every rig; the first state of a rig is the one it starts in.
const std::vector<NamedLook>& all_looks();
const NamedLook* find_look(std::string_view rig, std::string_view state);

// "Rest" (first), "Idle", "Walk", "Jump", "Atk", "Skill", "Hit", "Die"; faces right.
void add_hero_looks(eng::Animator& anim);
// "Idle" (first), "Atk", "Skill", "Hit", "Die"; faces left.
void add_enemy_looks(eng::Animator& anim);
// "Normal" (first), "Zoomin" (holds the zoom a moment, then settles back by itself).
void add_camera_looks(eng::Animator& anim);
// The full-screen cover: bool "Transitions" true fades it in, false fades it out.
void add_transition_looks(eng::Animator& anim);
// The darkening overlay: bool "Skill_In" true darkens, false clears.
void add_darkening_looks(eng::Animator& anim);
// One interface state: "Quiz", "ItemDec", "GetTreasure", "Ima_Jump", "VowelFlip" or
// "TouchToStart". Returns false (and adds nothing) for any other name.
bool add_ui_look(eng::Animator& anim, std::string_view state);

}  // namespace jq
