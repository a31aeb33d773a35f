/*
 * Jitters its node for a short time after a hit, with a strength set by the kind of hit, and then
 * puts it back.
 */
#include "game/combat/UIShake.h"

#include "engine/core/engine.h"

namespace jq {

void UIShake::awake() {
    decreaseFactor = 1.0f;
    shakeTime = -1.0f;
    shakeAmount = 0.1f;
    originalPos = node().position();
}

void UIShake::HitShake() {
    shakeTime = 0.1f;
    shakeAmount = 0.07f;
}

void UIShake::HitShake_Cri() {
    shakeTime = 0.1f;
    shakeAmount = 0.2f;
}

void UIShake::update() {
    if (shakeTime <= 0.0f) return;
    const eng::Vec3 r = engine().random().inside_unit_sphere();
    // Offsets start from the stored position, not the current one, so they do not add up over
    // frames.
    node().set_position({originalPos.x + r.x * shakeAmount, originalPos.y + r.y * shakeAmount});
    shakeTime -= static_cast<float>(engine().clock().delta_time()) * decreaseFactor;
    if (shakeTime <= 0.0f) node().set_position(originalPos);
}

}  // namespace jq
