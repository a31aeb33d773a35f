#pragma once
// The holder of the battle's particle effects: the holder's own effects at fixed child
// positions, the heroes' effect group, and each enemy's effect set, made the first time
// that enemy appears and kept for the rest of the scene.
#include <array>
#include <string>
#include <vector>

#include "engine/core/node.h"
#include "engine/core/particles.h"

namespace jq {

class BattleEffects : public eng::Behaviour {
public:
    // Builds the holder's children: the hero group and the ten effects, in order.
    explicit BattleEffects(eng::Node& holder);

    eng::Node* hero_group = nullptr;  // child 0: one child per hero, each with children 0..3
    eng::Particles* quiz_fx = nullptr;
    eng::Particles* jump_fx = nullptr;
    eng::Particles* item_relieve_fx = nullptr;
    eng::Particles* item_power_fx = nullptr;
    eng::Particles* item_heal_fx = nullptr;
    eng::Particles* item_mana_fx = nullptr;
    eng::Particles* turn_fx = nullptr;
    eng::Particles* unleashed_fx = nullptr;
    eng::Particles* super_healing_fx = nullptr;
    eng::Particles* smash_bash_fx = nullptr;
    // An enemy's effect set: its object and its effects in child order.
    struct EffectSet {
        eng::Node* node = nullptr;
        std::vector<eng::Particles*> effects;
    };
    std::array<EffectSet, 15> enemy_fx{};
    std::array<EffectSet, 7> boss_fx{};

    // The effect set of an enemy, made on first use (nullptr for a number out of range).
    const EffectSet* enemy_set(bool boss, int number);
    // Effect `child` of hero `hero`'s group (nullptr when absent).
    eng::Particles* hero_particles(int hero, int child) const;

    // Plays an effect at a local position of the battle (the target's position).
    static void play_at(eng::Particles* fx, eng::Vec2 where);

private:
    static constexpr int kHeroes = 6;
    static constexpr int kHeroEffects = 4;
    std::array<std::array<eng::Particles*, kHeroEffects>, kHeroes> hero_fx_{};
};

// An effect object under `parent`: its own node, scaled for world space, playing `name`.
eng::Particles& make_effect(eng::Node& parent, const std::string& node_name, const std::string& effect_name);

}  // namespace jq
