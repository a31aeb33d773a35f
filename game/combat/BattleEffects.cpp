/*
 * Builds the battle's particle effects as nodes under one holder and plays them on request. The
 * constructor makes the heroes' and the shared effects at once, while an enemy's set is made when
 * first asked for and then kept.
 */
#include "game/combat/BattleEffects.h"

#include "engine/core/engine.h"
#include "game/presentation/Effects.h"

namespace jq {

namespace {
constexpr std::array<const char*, 10> kHolderEffects = {
    "Quiz_FX",     "Jump_FX", "ItemRelieve_FX", "ItemPower_FX",    "ItemHeal_FX",
    "ItemMana_FX", "Turn_FX", "Unleashed_FX",   "SuperHealing_FX", "SmashBash_FX"};
}

// A name without a definition gets an empty emitter, so callers receive a usable object either
// way.
eng::Particles& make_effect(eng::Node& parent, const std::string& node_name, const std::string& effect_name) {
    eng::Node& n = parent.add_child(node_name);
    n.set_scale(kEffectScaleInWorld);
    const eng::EmitterDef* def = effect(effect_name);
    return n.add<eng::Particles>(def ? *def : eng::EmitterDef{});
}

BattleEffects::BattleEffects(eng::Node& holder) {
    // The table's width and the number of effects per hero must agree, or the build stops here.
    static_assert(kHeroEffects == kHeroEffectCount);
    eng::Node& heroes = holder.add_child("Player_FX");
    hero_group = &heroes;
    for (int h = 0; h < kHeroes; ++h) {
        eng::Node& group = heroes.add_child("Hero" + std::to_string(h));
        for (int c = 0; c < kHeroEffects; ++c) {
            hero_fx_[static_cast<size_t>(h)][static_cast<size_t>(c)] =
                &make_effect(group, std::to_string(c), hero_effect(h, c));
        }
    }
    // Must keep the order of kHolderEffects, since index i pairs a field with its name.
    std::array<eng::Particles**, 10> fields = {
        &quiz_fx,      &jump_fx, &item_relieve_fx, &item_power_fx,    &item_heal_fx,
        &item_mana_fx, &turn_fx, &unleashed_fx,    &super_healing_fx, &smash_bash_fx};
    for (size_t i = 0; i < fields.size(); ++i)
        *fields[i] = &make_effect(holder, kHolderEffects[i], kHolderEffects[i]);
}

// Bosses and ordinary enemies are numbered separately, so number 2 can mean "FX/#B2" or "FX/#2". A
// number outside the table gives null.
const BattleEffects::EffectSet* BattleEffects::enemy_set(bool boss, int number) {
    const int slots = boss ? static_cast<int>(boss_fx.size()) : static_cast<int>(enemy_fx.size());
    if (number < 0 || number >= slots) return nullptr;
    EffectSet& slot = boss ? boss_fx[static_cast<size_t>(number)] : enemy_fx[static_cast<size_t>(number)];
    // The node doubles as the mark that the set is built.
    if (!slot.node) {
        const std::string name = std::string(boss ? "FX/#B" : "FX/#") + std::to_string(number);
        eng::Node& set = node().add_child(name);
        for (int c = 0; c < enemy_effect_count(boss, number); ++c) {
            slot.effects.push_back(&make_effect(set, std::to_string(c), enemy_effect(boss, number, c)));
        }
        slot.node = &set;
    }
    return &slot;
}

eng::Particles* BattleEffects::hero_particles(int hero, int child) const {
    if (hero < 0 || hero >= kHeroes || child < 0 || child >= kHeroEffects) return nullptr;
    return hero_fx_[static_cast<size_t>(hero)][static_cast<size_t>(child)];
}

// A null effect is ignored, so the lookup results above can be passed in untested.
void BattleEffects::play_at(eng::Particles* fx, eng::Vec2 where) {
    if (!fx) return;
    fx->node().set_position(where);
    fx->node().set_active(true);
    fx->play();
}

}  // namespace jq
