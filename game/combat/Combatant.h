#pragma once
// A combatant: the hero party (Player) or the current enemy (Enemy). Holds the battle
// stats, keeps the bars and the life read-out up to date, and offers the only
// operations that change life or mana in battle: plain, critical and poison hits,
// heals and mana changes. Each shows its floating number, shakes the view where a hit
// lands, plays the hit or death animation and reports to missions and achievements.
#include <algorithm>
#include <cmath>

#include "engine/core/animator.h"
#include "engine/core/math.h"
#include "engine/core/node.h"
#include "engine/core/widgets.h"

namespace jq {

class BattleContext;
class StatusBars;
class StatusCounters;

// A combatant's status panel (its last child): the bars, the seven counters and the
// name, as the panel's builder made them.
struct StatusPanel {
    eng::Node& root;
    StatusBars& bars;
    StatusCounters& counters;
    eng::Text& name;
};

class Combatant : public eng::Behaviour {
public:
    Combatant(BattleContext& battle, const StatusPanel& panel)
        : bars(&panel.bars),
          counters(&panel.counters),
          name_label(&panel.name),
          status_panel(&panel.root),
          battle_(battle) {}

    // The status panel's parts, never null.
    StatusBars* const bars;
    StatusCounters* const counters;
    eng::Text* const name_label;
    eng::Node* const status_panel;
    // The animator of the figure shown (the party's changes with the hero in front).
    eng::Animator* animator = nullptr;
    bool is_player = false;
    eng::Color safe_life_color{223.0f / 255.0f, 1.0f, 224.0f / 255.0f, 1.0f};
    eng::Color danger_life_color{1.0f, 57.0f / 255.0f, 74.0f / 255.0f, 1.0f};

    int max_hp = 1;
    int vitality = 0;
    int mana_regen = 0;
    int attack = 0;
    int speed = 0;
    int critical_rate = 0;

    int hp() const { return hp_; }
    void hp(int value);  // min(value, max_hp), then refresh_life_bar()
    int mp() const { return mp_; }
    void mp(int value);  // min(value, 5); the mana bar follows
    // Danger line: ceil(max_hp x 0.35).
    int danger_hp() const { return static_cast<int>(std::ceil(static_cast<float>(max_hp) * 0.35f)); }

    // A hit of at least 1: plain, or critical (x1.5, reported to missions and
    // achievements). Nothing happens to a combatant already down.
    void take_hit(int value, bool critical);
    void take_plain_hit(int value);
    void take_critical_hit(int value);
    // Heals the living (30 % of it while injured).
    void heal(int value);
    // Adds (or with a negative value removes) mana, held to 0..5.
    void change_mana(int value);
    void take_poison(int value);
    void play_hit_animation(bool die);
    // Shows the life on the bar (green, red at or below the danger line) and the
    // read-out; hides the panel and reports the fall when life is gone.
    void refresh_life_bar();
    // Clears the counters (all icons hidden).
    void clear_counters();

    // Where floating texts over this combatant are placed (its local position).
    eng::Vec2 local_position() const { return node().position(); }

    // The status panel's centre stays at least this far from the middle of the field,
    // on its own side (the party's on the left), so while a fighter lunges across the
    // field its panel waits on its half and the two panels never cover each other.
    static constexpr float kPanelClearance = 1.0f;
    // Where the panel's centre is drawn for a fighter standing at field x `x`.
    static float panel_x(float x, bool player) {
        return player ? std::min(x, -kPanelClearance) : std::max(x, kPanelClearance);
    }

protected:
    // Keeps the panel on its side once this frame's tweens have moved the fighter (the
    // fighter's position is measured from the middle of the field).
    void late_update() override;

    // The battle this combatant fights in.
    BattleContext& battle_;

private:
    float random_x_offset();
    int hp_ = 0;
    int mp_ = 0;
};

}  // namespace jq
