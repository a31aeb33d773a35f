#include "game/combat/ScreenShake.h"

#include "engine/core/engine.h"

namespace jq {

void ScreenShake::awake() {
    decrease_factor = 1.0f;
    shake_time = -1.0f;
    shake_amount = 0.1f;
    original_pos = node().position();
}

void ScreenShake::shake_hit() {
    shake_time = 0.1f;
    shake_amount = 0.07f;
}

void ScreenShake::shake_critical_hit() {
    shake_time = 0.1f;
    shake_amount = 0.2f;
}

void ScreenShake::update() {
    if (shake_time <= 0.0f) return;
    const eng::Vec3 r = engine().random().inside_unit_sphere();
    node().set_position({original_pos.x + r.x * shake_amount, original_pos.y + r.y * shake_amount});
    shake_time -= static_cast<float>(engine().clock().delta_time()) * decrease_factor;
    if (shake_time <= 0.0f) node().set_position(original_pos);
}

}  // namespace jq
