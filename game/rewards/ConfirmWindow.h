#pragma once
// The small confirmation window in front of the reward window. It asks whether to spend
// crystals on the unlock of a hero or of its passive (its confirm button usable only
// when the crystals are there), and it pays the three free rewards: the challenge
// chest, a free silver chest and the crystal offer of a won battle.
#include <functional>

#include "engine/core/node.h"

namespace eng {
class Button;
class Text;
}  // namespace eng

namespace jq {

class BattleHost;
class ChestOpening;

class ConfirmWindow : public eng::Behaviour {
public:
    ConfirmWindow(BattleHost& game, ChestOpening& chests) : game_(game), chests_(chests) {}

    // Widgets handed over by the scene (checked when the object wakes).
    eng::Text* question = nullptr;
    eng::Text* crystals_owned = nullptr;
    eng::Button* yes_button = nullptr;
    eng::Text* yes_label = nullptr;
    // Opens the question for the unlock of hero `hero` (its passive once the hero is
    // unlocked); nothing for a hero whose passive is unlocked already.
    void ask_unlock(int hero);
    // The confirm button: plays the unlock asked for.
    void confirm();
    // The cancel button.
    void close();

    // The hero asked about.
    int asked_hero() const { return asked_; }

    void check_parts() const;

protected:
    void awake() override { check_parts(); }

private:
    BattleHost& game_;
    ChestOpening& chests_;
    int asked_ = 0;
};

}  // namespace jq
