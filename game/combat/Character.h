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
class Bar_Group;
class Buff_Group;

// A combatant's status panel (its last child): the bars, the seven counters and the
// name, as the panel's builder made them.
struct StatusPanel {
    eng::Node& root;
    Bar_Group& bars;
    Buff_Group& counters;
    eng::Text& name;
};

class Character : public eng::Behaviour {
public:
    Character(BattleContext& battle, const StatusPanel& panel)
        : Bar(&panel.bars),
          Buff(&panel.counters),
          MyName(&panel.name),
          CharData(&panel.root),
          battle_(battle) {}

    // The status panel's parts, never null.
    Bar_Group* const Bar;
    Buff_Group* const Buff;
    eng::Text* const MyName;
    eng::Node* const CharData;
    // The animator of the figure shown (the party's changes with the hero in front).
    eng::Animator* anim = nullptr;
    bool isPlayer = false;
    eng::Color theGreen{223.0f / 255.0f, 1.0f, 224.0f / 255.0f, 1.0f};
    eng::Color theRed{1.0f, 57.0f / 255.0f, 74.0f / 255.0f, 1.0f};

    int MAXHP = 1;
    int PHYSICAL = 0;
    int MPRESTORE = 0;
    int ATK = 0;
    int SPD = 0;
    int CRI = 0;

    int HP() const { return hp_; }
    void HP(int value);  // min(value, MAXHP), then ReHP()
    int MP() const { return mp_; }
    void MP(int value);  // min(value, 5); the mana bar follows
    // Danger line: ceil(MAXHP x 0.35).
    int REDHP() const { return static_cast<int>(std::ceil(static_cast<float>(MAXHP) * 0.35f)); }

    void DAMAGE(int value, bool cri);
    void DAMAGE_HIT(int value);
    void CRIDAMAGE_HIT(int value);
    void CURE_HIT(int value);
    void MANA_HIT(int value);
    void POISON_HIT(int value);
    void HitAnim(bool Die);
    void ReHP();
    // Clears the counters (all icons hidden).
    void isReset();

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
