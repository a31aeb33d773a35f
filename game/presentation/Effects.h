#pragma once
// The battle's particle effects as data, looked up by name:
//   the effect holder's own effects by field name: "Quiz_FX", "Jump_FX", "ItemRelieve_FX",
//     "ItemPower_FX", "ItemHeal_FX", "ItemMana_FX", "Turn_FX", "Unleashed_FX",
//     "SuperHealing_FX", "SmashBash_FX";
//   the heroes' effects as "Player_FX/<hero>/<child>": children 0..2 are skills 1..3,
//     child 3 the extra effect (Jieun's mana bonus, Yelim's and Queen's attack passives);
//   the enemies' effect sets as "FX/#<n>/<child>" (n 0..14) and "FX/#B<n>/<child>"
//     (n 0..5): children 0..2 in every set, 3 in the sea singer's.
// Sizes and speeds are canvas units: under a world-space parent give the effect's node
// the scale kEffectScaleInWorld. Every effect is centred on what it hits or heals.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/particles.h"

namespace jq {

inline constexpr float kEffectScaleInWorld = 0.01f;
inline constexpr int kHeroEffectCount = 4;

const eng::EmitterDef* effect(std::string_view name);
const std::vector<std::string>& effect_names();

// "Player_FX/<hero>/<child>".
std::string hero_effect(int hero, int child);
// "FX/#<number>/<child>" or "FX/#B<number>/<child>".
std::string enemy_effect(bool boss, int number, int child);
// Children in one enemy's effect set (0 for a number that has none).
int enemy_effect_count(bool boss, int number);

}  // namespace jq
