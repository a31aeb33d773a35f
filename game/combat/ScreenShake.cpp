/*
 * A hit sets a duration and a strength, and each frame then places the node at a random offset
 * from its wake-up position until the time runs out.
 */
#include "game/combat/ScreenShake.h"

#include "engine/core/engine.h"

namespace jq {

void ScreenShake::awake() {
    decay_rate = 1.0f;
    time_left = -1.0f;
    amplitude = 0.1f;
    rest_position = node().position();
}

void ScreenShake::shake_hit() {
    time_left = 0.1f;
    amplitude = 0.07f;
}

void ScreenShake::shake_critical_hit() {
    time_left = 0.1f;
    amplitude = 0.2f;
}

void ScreenShake::update() {
    if (time_left <= 0.0f) return;
    const eng::Vec3 r = random_.inside_unit_sphere();
    node().set_position({rest_position.x + r.x * amplitude, rest_position.y + r.y * amplitude});
    time_left -= static_cast<float>(engine().clock().delta_time()) * decay_rate;
    // Restores the position in the frame the timer expires, because later updates return early.
    if (time_left <= 0.0f) node().set_position(rest_position);
}

}  // namespace jq
