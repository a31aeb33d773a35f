#pragma once
// What the combatants, the hero skills and the enemies use of the battle around them:
// the two sides, the action gauges and their markers, the quiz record, the shared
// view effects and the services of the scene (sound, texts, floating text, effects,
// hero values, the save, the random source, the log, the progress reports). The battle
// controller implements it.
#include "game/save/Save.h"

namespace eng {
class Log;
class Node;
class Random;
}  // namespace eng

namespace jq {

class Combatant;
class ProgressReports;
class Scoreboard;
class ScreenShake;
class HeroValues;
class SoundPlayer;
class TextTables;
class FloatingTextPool;
class BattleEffects;

class BattleContext {
public:
    // The hero party and the current enemy (nullptr outside a battle).
    virtual Combatant* party() const = 0;
    virtual Combatant* foe() const = 0;
    // The action gauges (0..300) and the markers that show them on the action bar.
    virtual float& party_gauge() = 0;
    virtual float& foe_gauge() = 0;
    virtual eng::Node& party_marker() const = 0;
    virtual eng::Node& foe_marker() const = 0;
    // Takes the speeds of both sides again (after an action or a speed change).
    virtual void recompute_speeds() = 0;
    // Called when a combatant's life reaches 0.
    virtual void combatant_down() = 0;
    // Darkens the map behind a skill (or brightens it back).
    virtual void set_skill_dim(bool on) = 0;
    // Shows or hides the danger overlay of the party's low life.
    virtual void show_danger(bool on) = 0;
    // This battle's quiz record.
    virtual Scoreboard& score() = 0;
    // Gold a hero took during the battle, paid with the other rewards on a win.
    virtual void add_extra_coins(int gold) = 0;

    virtual ScreenShake& shake() const = 0;
    virtual BattleEffects& effects() const = 0;
    virtual FloatingTextPool& floating_text() const = 0;
    virtual SoundPlayer& sound() const = 0;
    virtual TextTables& texts() const = 0;
    virtual HeroValues& hero_values() const = 0;

    // The save, read and written through its typed accessors.
    virtual Save save() = 0;
    // The random source every draw of a battle takes from, and the log its lines go to.
    virtual eng::Random& random() = 0;
    virtual eng::Log& log() = 0;
    // Where the daily missions and the achievements hear what happened.
    virtual ProgressReports& reports() = 0;
    // Adds to the count of an item (logged; gold and crystal gains count for the missions).
    virtual void add_item(int item, int add) = 0;

protected:
    ~BattleContext() = default;
};

}  // namespace jq
