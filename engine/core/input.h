#pragma once
// Pointer (mouse or touch) and key input of the current frame, in canvas units.
#include <string>
#include <vector>

#include "engine/core/math.h"

namespace eng {

enum class PointerPhase { kDown, kUp, kMove };

struct PointerEvent {
    PointerPhase phase;
    Vec2 canvas;
};

class Input {
public:
    // Backends push events in canvas units (see Viewport).
    void push_pointer(PointerPhase phase, Vec2 canvas);
    void push_key(std::string name);
    void push_lifecycle(std::string name) { lifecycle_.push_back(std::move(name)); }

    bool pointer_down() const { return down_; }  // went down this frame
    bool pointer_up() const { return up_; }      // went up this frame
    bool pointer_held() const { return held_; }
    Vec2 pointer_position() const { return pos_; }
    bool key_pressed(std::string_view name) const;  // "T", "Escape", "Return", ...

    const std::vector<PointerEvent>& pointer_events() const { return events_; }
    const std::vector<std::string>& lifecycle_events() const { return lifecycle_; }
    void end_frame();

private:
    std::vector<PointerEvent> events_;
    std::vector<std::string> keys_;
    std::vector<std::string> lifecycle_;
    bool down_ = false;
    bool up_ = false;
    bool held_ = false;
    Vec2 pos_{0, 0};
};

// How the 1920x1080 canvas maps onto a window: scaled to fit (letterboxed when the
// window is narrower than 16:9; wider windows show more canvas at the sides).
struct Viewport {
    static constexpr float kCanvasW = 1920.0f;
    static constexpr float kCanvasH = 1080.0f;
    Vec2 window{1920, 1080};
    float scale = 1.0f;        // window pixels per canvas unit
    Vec2 visible{1920, 1080};  // canvas units visible in the window

    void resize(Vec2 window_px);
    Vec2 to_canvas(Vec2 window_px) const;
    Vec2 to_window(Vec2 canvas) const;
};

}  // namespace eng
