/*
 * Collects one frame's pointer and key input until end_frame() clears it, and converts between
 * window pixels and canvas units centred on the window.
 */
#include "engine/core/input.h"

#include <algorithm>

namespace eng {

void Input::push_pointer(PointerPhase phase, Vec2 canvas) {
    events_.push_back({phase, canvas});
    pos_ = canvas;
    if (phase == PointerPhase::kDown) {
        down_ = true;
        held_ = true;
    } else if (phase == PointerPhase::kUp) {
        up_ = true;
        held_ = false;
    }
}

void Input::push_key(std::string name) { keys_.push_back(std::move(name)); }

bool Input::key_pressed(std::string_view name) const {
    return std::find(keys_.begin(), keys_.end(), name) != keys_.end();
}

void Input::end_frame() {
    events_.clear();
    keys_.clear();
    lifecycle_.clear();
    // held_ and pos_ stay, since a press can outlast the frame.
    down_ = false;
    up_ = false;
}

void Viewport::resize(Vec2 window_px) {
    window = window_px;
    scale = std::min(window.x / kCanvasW, window.y / kCanvasH);
    // A zero-sized window would otherwise cause division by zero here and in to_canvas().
    if (scale <= 0.0f) scale = 1.0f;
    visible = {window.x / scale, window.y / scale};
}

Vec2 Viewport::to_canvas(Vec2 px) const {
    // The y axis flips: in a 1920x1080 window, pixel (0, 0) becomes (-960, 540).
    return {(px.x - window.x * 0.5f) / scale, (window.y * 0.5f - px.y) / scale};
}

Vec2 Viewport::to_window(Vec2 c) const {
    return {c.x * scale + window.x * 0.5f, window.y * 0.5f - c.y * scale};
}

}  // namespace eng
