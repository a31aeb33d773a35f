#pragma once
// The resting party behind the lobby's pages: every unlocked hero sits at the
// campfire, the leader in the first seat; locked heroes are not shown. Its object
// holds one child per hero in HeroIndex order; the seats are set when the scene starts
// (after the first-run values are written) and each time it is shown again.
#include <array>

#include "engine/core/math.h"
#include "engine/core/node.h"

namespace jq {

class Campfire : public eng::Behaviour {
public:
    // Seats from the first (nearest the fire, left) outwards.
    static constexpr std::array<eng::Vec2, 6> kSeats = {eng::Vec2{-230, 10}, eng::Vec2{230, 10},
                                                        eng::Vec2{-450, 40}, eng::Vec2{450, 40},
                                                        eng::Vec2{-670, 70}, eng::Vec2{670, 70}};

    void Seat();

protected:
    void on_enable() override;
    void start() override;
};

}  // namespace jq
