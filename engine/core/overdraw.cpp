/*
 * Works out from draw lists alone which commands are hidden and which parts of the window changed.
 * Commands become axis-aligned boxes in canvas units, with the window centred on the origin. Two
 * estimates are kept apart: painted_bounds may be too large and is used for what must be covered
 * or redrawn, while cover_box is the exact rectangle of a command that paints_opaque accepted.
 * changed_areas pairs the commands of two frames, collects the boxes of those that differ and
 * merges them into a short list.
 */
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

// Sizes may be negative, so the absolute value keeps left below right. Rotation is ignored, which
// holds only because callers first ask paints_opaque, and that refuses rotated commands.
Box cover_box(const DrawCmd& c) {
    return box_of({c.dst.center, {std::fabs(c.dst.size.x), std::fabs(c.dst.size.y)}});
}

// Shared edges count as contained, so a backdrop exactly as large as the window covers it.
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
        // Bounds of the turned box: 100 by 20 at 90 degrees becomes 20 by 100, and at 45 degrees
        // about 84.9 by 84.9.
        size = {size.x * cs + size.y * sn, size.x * sn + size.y * cs};
    }
    return {c.dst.center, size};
}

bool shows_nothing(const DrawCmd& c, Vec2 visible) {
    if (c.color.a <= 0.0f) return true;
    // Text is judged by its string and font size, not by its box. Other kinds need a nonzero width
    // and height; a negative size still paints.
    if (c.kind == DrawKind::kText ? c.text.empty() || c.font_size <= 0
                                  : c.dst.size.x == 0.0f || c.dst.size.y == 0.0f)
        return true;
    const Box b = box_of(painted_bounds(c));
    const Box w = window_box(visible);
    // The comparisons are strict, so a box that just touches the window edge is not reported as
    // hidden.
    return b.right < w.left || b.left > w.right || b.top < w.bottom || b.bottom > w.top;
}

bool paints_opaque(const DrawCmd& c, const PictureOpaque& picture_opaque) {
    if (c.color.a < 1.0f || c.rotation != 0.0f) return false;
    if (c.dst.size.x == 0.0f || c.dst.size.y == 0.0f) return false;
    if (c.kind == DrawKind::kRect) return true;
    // An empty `picture_opaque` is tested before the call, and then no image counts as opaque.
    return c.kind == DrawKind::kImage && c.image >= 0 && picture_opaque && picture_opaque(c.image);
}

std::vector<bool> covered_draws(const DrawList& list, const PictureOpaque& picture_opaque, Vec2 visible,
                                float margin) {
    const size_t n = list.cmds.size();
    std::vector<bool> covered(n, false);
    // Few commands are opaque (backdrops, solid panels): only they can cover.
    std::vector<size_t> covers;
    for (size_t i = 0; i < n; ++i) {
        // Indices are gathered in rising order, so covers.back() is the topmost opaque command and
        // the loop below can stop once it reaches that index.
        if (paints_opaque(list.cmds[i], picture_opaque)) covers.push_back(i);
    }
    if (covers.empty()) return covered;
    const Box w = window_box(visible);
    for (size_t i = 0; i < n; ++i) {
        if (covers.back() <= i) break;
        // What must be covered: the command's part in the window.
        const Box b = box_of(painted_bounds(list.cmds[i]));
        // The margin is added before clipping. With a window edge at 100, a right edge at 99.5 and
        // a margin of 1, the area ends at 100 and not 100.5, so a cover that fills the window is
        // still enough.
        const Box area{std::max(b.left - margin, w.left), std::min(b.right + margin, w.right),
                       std::max(b.bottom - margin, w.bottom), std::min(b.top + margin, w.top)};
        if (area.left > area.right || area.bottom > area.top) continue;  // off the window
        // Walks from the topmost cover down and stops at the command itself, since only later
        // commands paint over it. One cover must contain the whole area; two that cover it
        // together do not count.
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

namespace {

bool same_look(const DrawCmd& a, const DrawCmd& b, float tol) {
    auto near = [tol](float p, float q) { return std::fabs(p - q) <= tol; };
    auto near_vec = [&](Vec2 p, Vec2 q) { return near(p.x, q.x) && near(p.y, q.y); };
    auto same_vec = [](Vec2 p, Vec2 q) { return p.x == q.x && p.y == q.y; };
    constexpr float kStep = 0.5f / 255.0f;
    auto near_color = [](Color p, Color q) {
        return std::fabs(p.r - q.r) <= kStep && std::fabs(p.g - q.g) <= kStep &&
               std::fabs(p.b - q.b) <= kStep && std::fabs(p.a - q.a) <= kStep;
    };
    // A turn moves the corners by the angle times the half diagonal.
    const float reach = 0.5f * std::hypot(a.dst.size.x, a.dst.size.y);
    // A 60 by 80 picture has a half diagonal of 50, so a turn of 1 degree moves its corners by
    // about 0.87 units, which is a change at a tolerance of 0.5.
    const bool turned = std::fabs(a.rotation - b.rotation) * kPi / 180.0f * reach > tol;
    return a.kind == b.kind && a.image == b.image && a.font_size == b.font_size && a.italic == b.italic &&
           a.outline == b.outline && a.saturation == b.saturation && a.text == b.text &&
           same_vec(a.uv_min, b.uv_min) && same_vec(a.uv_max, b.uv_max) &&
           near_vec(a.dst.center, b.dst.center) && near_vec(a.dst.size, b.dst.size) && !turned &&
           near_color(a.color, b.color) && std::fabs(a.flash - b.flash) <= kStep;
}

}  // namespace

std::optional<std::vector<Rect>> changed_areas(const DrawList& before, const DrawList& after, Vec2 visible,
                                               float tolerance) {
    const Color p = before.clear, q = after.clear;
    if (p.r != q.r || p.g != q.g || p.b != q.b || p.a != q.a) return std::nullopt;
    const Box w = window_box(visible);
    std::vector<Box> boxes;
    auto add = [&](const DrawCmd& c) {
        if (shows_nothing(c, visible)) return;
        const Box b = box_of(painted_bounds(c));
        boxes.push_back({std::max(b.left, w.left), std::min(b.right, w.right), std::max(b.bottom, w.bottom),
                         std::min(b.top, w.top)});
    };
    // Commands that came or went (sparks, a text shown) sit between a run of the same
    // commands at the start and one at the end; the runs are compared pair by pair.
    auto same_thing = [](const DrawCmd& a, const DrawCmd& b) {
        return a.kind == b.kind && a.image == b.image && a.text == b.text;
    };
    const size_t nb = before.cmds.size(), na = after.cmds.size();
    size_t head = 0;
    while (head < nb && head < na && same_thing(before.cmds[head], after.cmds[head])) ++head;
    size_t tail = 0;
    // Subtracting `head` keeps the two runs from sharing a command. With A B C before and A X B C
    // after, head is 1 and tail is 2, which leaves only X as new.
    while (tail < nb - head && tail < na - head &&
           same_thing(before.cmds[nb - 1 - tail], after.cmds[na - 1 - tail]))
        ++tail;
    auto compare = [&](size_t i, size_t j) {
        if (same_look(before.cmds[i], after.cmds[j], tolerance)) return;
        // Both places are needed: the old one to uncover what was below, the new one to paint the
        // command.
        add(before.cmds[i]);
        add(after.cmds[j]);
    };
    for (size_t i = 0; i < head; ++i) compare(i, i);
    for (size_t k = 1; k <= tail; ++k) compare(nb - k, na - k);
    for (size_t i = head; i < nb - tail; ++i) add(before.cmds[i]);
    for (size_t j = head; j < na - tail; ++j) add(after.cmds[j]);
    // Too much came and went to be worth sorting out.
    if (boxes.size() > 64) return std::nullopt;
    auto merged = [](const Box& a, const Box& b) {
        return Box{std::min(a.left, b.left), std::max(a.right, b.right), std::min(a.bottom, b.bottom),
                   std::max(a.top, b.top)};
    };
    auto area = [](const Box& b) { return (b.right - b.left) * (b.top - b.bottom); };
    auto overlap = [](const Box& a, const Box& b) {
        return a.left <= b.right && b.left <= a.right && a.bottom <= b.top && b.bottom <= a.top;
    };
    // Overlapping rectangles become one; past the limit, the two whose union adds the
    // least area are joined.
    for (bool joined = true; joined && boxes.size() > 1;) {
        joined = false;
        size_t best_i = 0, best_j = 0;
        float best_cost = -1.0f;
        for (size_t i = 0; i < boxes.size() && !joined; ++i) {
            for (size_t j = i + 1; j < boxes.size(); ++j) {
                // Area the union adds: two 10 by 10 boxes with a gap of 10 between them join into
                // 30 by 10, so the cost is 300 - 200 = 100.
                const float cost = area(merged(boxes[i], boxes[j])) - area(boxes[i]) - area(boxes[j]);
                // An overlapping pair is taken at once, whatever its cost. The negative start
                // value of best_cost lets the first pair in.
                if (overlap(boxes[i], boxes[j]) || best_cost < 0.0f || cost < best_cost) {
                    best_i = i;
                    best_j = j;
                    best_cost = cost;
                    if (overlap(boxes[i], boxes[j])) {
                        joined = true;
                        break;
                    }
                }
            }
        }
        // Ends only when no two boxes overlap and the count is within the limit.
        if (!joined && boxes.size() <= kMaxChangedAreas) break;
        boxes[best_i] = merged(boxes[best_i], boxes[best_j]);
        // best_j is greater than best_i, so the erase does not shift the merged box.
        boxes.erase(boxes.begin() + static_cast<ptrdiff_t>(best_j));
        // A forced join needs another pass too, because the larger box may now overlap others.
        // Each pass removes one box, so the loop ends.
        joined = true;
    }
    std::vector<Rect> out;
    out.reserve(boxes.size());
    for (const Box& b : boxes) {
        out.push_back(
            {{(b.left + b.right) * 0.5f, (b.bottom + b.top) * 0.5f}, {b.right - b.left, b.top - b.bottom}});
    }
    return out;
}

}  // namespace eng
