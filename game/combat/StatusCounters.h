#pragma once
// The seven status counters of one combatant, shown as icons with a number each
// (the group's first seven children, in counter order, each given with its number's
// text at construction). Setters floor at 0, so every
// per-turn decrement simply stops there.
#include <array>

#include "engine/core/node.h"
#include "engine/core/widgets.h"

namespace jq {

class StatusCounters : public eng::Behaviour {
public:
    enum Counter { kNineTails, kAttackUp, kDefenceUp, kSpeedUp, kSilence, kInjured, kPoison, kCount };

    StatusCounters(const std::array<eng::Node*, kCount>& icons, const std::array<eng::Text*, kCount>& numbers)
        : icons(icons), numbers_(numbers) {}

    int nine_tails() const { return value_[kNineTails]; }
    int attack_up() const { return value_[kAttackUp]; }
    int defence_up() const { return value_[kDefenceUp]; }
    int speed_up() const { return value_[kSpeedUp]; }
    int silence() const { return value_[kSilence]; }
    int injured() const { return value_[kInjured]; }
    int poison() const { return value_[kPoison]; }
    void nine_tails(int v) { set(kNineTails, v); }
    void attack_up(int v) { set(kAttackUp, v); }
    void defence_up(int v) { set(kDefenceUp, v); }
    void speed_up(int v) { set(kSpeedUp, v); }
    void silence(int v) { set(kSilence, v); }
    void injured(int v) { set(kInjured, v); }
    void poison(int v) { set(kPoison, v); }

    int get(Counter c) const { return value_[c]; }
    void set(Counter c, int v);
    // Clears every counter (all icons hidden).
    void clear();

    const std::array<eng::Node*, kCount> icons;

private:
    const std::array<eng::Text*, kCount> numbers_;
    std::array<int, kCount> value_{};
};

}  // namespace jq
