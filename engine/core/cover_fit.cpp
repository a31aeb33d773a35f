/*
 * Rescales a backdrop on every update, so a resized window or a moved camera is followed; the
 * node's own scale is overwritten each time.
 */
#include "engine/core/cover_fit.h"

#include <algorithm>
#include <cmath>

#include "engine/core/engine.h"

namespace eng {

float CoverFit::cover_scale(Vec2 visible, Vec2 size_on_canvas, Vec2 centre) {
    if (size_on_canvas.x <= 0.0f || size_on_canvas.y <= 0.0f) return 1.0f;
    // An off-centre picture must reach the farther edge: 1280 visible, centre at 100 and width
    // 1280 need 1480 / 1280, about 1.16.
    const float sx = (visible.x + 2.0f * std::fabs(centre.x)) / size_on_canvas.x;
    const float sy = (visible.y + 2.0f * std::fabs(centre.y)) / size_on_canvas.y;
    return std::max({1.0f, sx, sy});
}

void CoverFit::update() {
    Engine& e = engine();
    Vec2 size = node().size();
    Vec2 centre = rest_;
    if (node().world_space()) {
        const Camera& cam = e.camera();
        const float k = cam.units_to_canvas();
        size = size * k;
        centre = {(rest_.x - cam.position.x) * k, (rest_.y - cam.position.y) * k};
    }
    node().set_scale(cover_scale(e.viewport().visible, size, centre));
}

}  // namespace eng
