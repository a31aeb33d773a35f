#pragma once
// The enemy resources: "Enemy/Enemy_<n>" and "Enemy/Boss_<n>", each an enemy object
// with its class, its number, the animated model as its first child and its status
// panel as its last child.
#include <functional>
#include <memory>
#include <string>

#include "engine/core/node.h"

namespace eng {
class Engine;
}

namespace jq {

class BattleContext;
class Enemy;
class EnemyStats;
struct StatusPanel;

// Registers every enemy the game has with the engine's templates; each enemy made
// fights in `battle` with the values of `values` (both outlive the templates' use).
void register_enemy_templates(eng::Engine& engine, BattleContext& battle, const EnemyStats& values);

// A combatant's status panel: child 0 the bars (life fill, mana fill, life read-out),
// child 1 the seven counter icons with their numbers, child 2 the name. Built in
// world space at `height` above the combatant.
StatusPanel build_status_panel(eng::Node& parent, float height, bool hero);

}  // namespace jq
