#pragma once
// Draws nobody can see: a command that paints nothing in the window, or whose whole
// part in the window a later opaque command paints over. The rasteriser skips them;
// the scenes are checked not to build covered ones at all.
#include <functional>
#include <optional>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/render.h"

namespace eng {

// Whether a picture (a resource id) has no transparent pixel.
using PictureOpaque = std::function<bool(int image)>;

// The axis-aligned rectangle (canvas units) a command can paint: a rotated one's
// bounds, a text run's box with room for its strokes.
Rect painted_bounds(const DrawCmd& c);

// Whether the command paints no pixel of a window showing `visible` canvas units
// around the centre: nothing to see (no area, no opacity) or all of it off the window.
bool shows_nothing(const DrawCmd& c, Vec2 visible);

// Whether the command paints every pixel of its rectangle so that nothing below shows:
// an unrotated rectangle or opaque picture at full opacity.
bool paints_opaque(const DrawCmd& c, const PictureOpaque& picture_opaque);

// For each command of the list, whether one opaque command after it covers all of its
// part in the window (`visible` canvas units). `margin` (canvas units) grows what must
// be covered, for renderers that round edges to pixels.
std::vector<bool> covered_draws(const DrawList& list, const PictureOpaque& picture_opaque, Vec2 visible,
                                float margin = 0.0f);

// The first opaque command that covers the whole window (-1: none): what is under it
// (the clear colour too) need not be drawn.
int window_cover(const DrawList& list, const PictureOpaque& picture_opaque, Vec2 visible);

// Where a frame differs from the one before it, in canvas units: a few rectangles
// (at most kMaxChangedAreas) covering the part in the window (`visible` canvas units)
// of every command that changed, as it was and as it is. A command counts as changed
// when an edge or corner moved by more than `tolerance` canvas units (half a pixel
// lands every edge on the same pixels) or a colour by more than half a step of 255.
// Commands that came or went count with all of their area. nullopt: too much changed
// (another clear colour, many commands came or went), so all of it is to be drawn
// again; no rectangles: they look the same.
inline constexpr size_t kMaxChangedAreas = 4;
std::optional<std::vector<Rect>> changed_areas(const DrawList& before, const DrawList& after, Vec2 visible,
                                               float tolerance = 0.0f);

}  // namespace eng
