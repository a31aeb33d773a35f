#include "engine/core/overdraw.h"

#include <algorithm>
#include <cmath>

namespace eng {

namespace {

constexpr float kPi = 3.14159265358979f;

struct Box {
    float left, right, bottom, top;
};

Box box_of(const Rect& r) {
    return {r.center.x - r.size.x * 0.5f, r.center.x + r.size.x * 0.5f, r.center.y - r.size.y * 0.5f,
            r.center.y + r.size.y * 0.5f};
}

Box cover_box(const DrawCmd& c) {
    return box_of({c.dst.center, {std::fabs(c.dst.size.x), std::fabs(c.dst.size.y)}});
}

bool contains(const Box& outer, const Box& inner) {
    return outer.left <= inner.left && outer.right >= inner.right && outer.bottom <= inner.bottom &&
           outer.top >= inner.top;
}

Box window_box(Vec2 visible) {
    return {-visible.x * 0.5f, visible.x * 0.5f, -visible.y * 0.5f, visible.y * 0.5f};
}

}  // namespace

Rect painted_bounds(const DrawCmd& c) {
    Vec2 size{std::fabs(c.dst.size.x), std::fabs(c.dst.size.y)};
    if (c.kind == DrawKind::kText) {
        // Glyphs reach a little past the measured box (italics, strokes).
        const float room = static_cast<float>(c.font_size) * 0.5f + c.outline * 2.0f;
        size = {size.x + room, size.y + room};
    }
    if (c.rotation != 0.0f) {
        const float a = c.rotation * kPi / 180.0f;
        const float cs = std::fabs(std::cos(a));
        const float sn = std::fabs(std::sin(a));
        size = {size.x * cs + size.y * sn, size.x * sn + size.y * cs};
    }
    return {c.dst.center, size};
}

bool shows_nothing(const DrawCmd& c, Vec2 visible) {
    if (c.color.a <= 0.0f) return true;
    if (c.kind == DrawKind::kText ? c.text.empty() || c.font_size <= 0
                                  : c.dst.size.x == 0.0f || c.dst.size.y == 0.0f)
        return true;
    const Box b = box_of(painted_bounds(c));
    const Box w = window_box(visible);
    return b.right < w.left || b.left > w.right || b.top < w.bottom || b.bottom > w.top;
}

bool paints_opaque(const DrawCmd& c, const PictureOpaque& picture_opaque) {
    if (c.color.a < 1.0f || c.rotation != 0.0f) return false;
    if (c.dst.size.x == 0.0f || c.dst.size.y == 0.0f) return false;
    if (c.kind == DrawKind::kRect) return true;
    return c.kind == DrawKind::kImage && c.image >= 0 && picture_opaque && picture_opaque(c.image);
}

std::vector<bool> covered_draws(const DrawList& list, const PictureOpaque& picture_opaque, Vec2 visible,
                                float margin) {
    const size_t n = list.cmds.size();
    std::vector<bool> covered(n, false);
    // Few commands are opaque (backdrops, solid panels): only they can cover.
    std::vector<size_t> covers;
    for (size_t i = 0; i < n; ++i) {
        if (paints_opaque(list.cmds[i], picture_opaque)) covers.push_back(i);
    }
    if (covers.empty()) return covered;
    const Box w = window_box(visible);
    for (size_t i = 0; i < n; ++i) {
        if (covers.back() <= i) break;
        // What must be covered: the command's part in the window.
        const Box b = box_of(painted_bounds(list.cmds[i]));
        const Box area{std::max(b.left - margin, w.left), std::min(b.right + margin, w.right),
                       std::max(b.bottom - margin, w.bottom), std::min(b.top + margin, w.top)};
        if (area.left > area.right || area.bottom > area.top) continue;  // off the window
        for (auto it = covers.rbegin(); it != covers.rend() && *it > i; ++it) {
            if (contains(cover_box(list.cmds[*it]), area)) {
                covered[i] = true;
                break;
            }
        }
    }
    return covered;
}

int window_cover(const DrawList& list, const PictureOpaque& picture_opaque, Vec2 visible) {
    const Box w = window_box(visible);
    for (size_t i = 0; i < list.cmds.size(); ++i) {
        const DrawCmd& c = list.cmds[i];
        if (paints_opaque(c, picture_opaque) && contains(cover_box(c), w)) return static_cast<int>(i);
    }
    return -1;
}

}  // namespace eng
