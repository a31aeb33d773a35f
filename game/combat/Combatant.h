#pragma once
// A combatant: the hero party (Player) or the current enemy (Enemy). Holds the battle
// stats, keeps the bars and the life read-out up to date, and offers the only
// operations that change life or mana in battle: plain, critical and poison hits,
// heals and mana changes. Each shows its floating number, shakes the view where a hit
// lands, plays the hit or death animation and reports to missions and achievements.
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
        : bar(&panel.bars),
          buff(&panel.counters),
          my_name(&panel.name),
          char_data(&panel.root),
          battle_(battle) {}

    // The status panel's parts, never null.
    StatusBars* const bar;
    StatusCounters* const buff;
    eng::Text* const my_name;
    eng::Node* const char_data;
    // The animator of the figure shown (the party's changes with the hero in front).
    eng::Animator* anim = nullptr;
    bool is_player = false;
    eng::Color the_green{223.0f / 255.0f, 1.0f, 224.0f / 255.0f, 1.0f};
    eng::Color the_red{1.0f, 57.0f / 255.0f, 74.0f / 255.0f, 1.0f};

    int maxhp = 1;
    int physical = 0;
    int mprestore = 0;
    int atk = 0;
    int spd = 0;
    int cri = 0;

    int hp() const { return hp_; }
    void hp(int value);  // min(value, MAXHP), then ReHP()
    int mp() const { return mp_; }
    void mp(int value);  // min(value, 5); the mana bar follows
    // Danger line: ceil(MAXHP x 0.35).
    int redhp() const { return static_cast<int>(std::ceil(static_cast<float>(maxhp) * 0.35f)); }

    void damage(int value, bool cri);
    void damage_hit(int value);
    void cridamage_hit(int value);
    void cure_hit(int value);
    void mana_hit(int value);
    void poison_hit(int value);
    void hit_anim(bool die);
    void re_hp();
    // Clears the counters (all icons hidden).
    void is_reset();

    // Where floating texts over this combatant are placed (its local position).
    eng::Vec2 local_position() const { return node().position(); }

protected:
    // The battle this combatant fights in.
    BattleContext& battle_;

private:
    float random_x_offset();
    int hp_ = 0;
    int mp_ = 0;
};

}  // namespace jq
