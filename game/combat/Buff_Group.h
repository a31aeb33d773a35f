#pragma once
// The seven status counters of one combatant, shown as icons with a number each
// (the group's first seven children, in counter order, each given with its number's
// text at construction). Setters floor at 0, so every
// per-turn decrement simply stops there.
#include <array>

#include "engine/core/node.h"
#include "engine/core/widgets.h"

namespace jq {

class Buff_Group : public eng::Behaviour {
public:
    enum Counter { kNineTails, kAtkUp, kDefUp, kSpdUp, kSilence, kInjured, kPosion, kCount };

    Buff_Group(const std::array<eng::Node*, kCount>& icons, const std::array<eng::Text*, kCount>& numbers)
        : BuffState(icons), numbers_(numbers) {}

    int NineTails() const { return value_[kNineTails]; }
    int AtkUp() const { return value_[kAtkUp]; }
    int DefUp() const { return value_[kDefUp]; }
    int SpdUp() const { return value_[kSpdUp]; }
    int Silence() const { return value_[kSilence]; }
    int Injured() const { return value_[kInjured]; }
    int Posion() const { return value_[kPosion]; }
    void NineTails(int v) { set(kNineTails, v); }
    void AtkUp(int v) { set(kAtkUp, v); }
    void DefUp(int v) { set(kDefUp, v); }
    void SpdUp(int v) { set(kSpdUp, v); }
    void Silence(int v) { set(kSilence, v); }
    void Injured(int v) { set(kInjured, v); }
    void Posion(int v) { set(kPosion, v); }

    int get(Counter c) const { return value_[c]; }
    void set(Counter c, int v);
    // Clears every counter (all icons hidden).
    void isReset();

    const std::array<eng::Node*, kCount> BuffState;

private:
    const std::array<eng::Text*, kCount> numbers_;
    std::array<int, kCount> value_{};
};

}  // namespace jq
