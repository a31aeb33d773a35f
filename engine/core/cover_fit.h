#pragma once
// Keeps a backdrop covering the whole window at any aspect: scales its node, keeping
// the picture's proportions, by the smallest factor (never below 1) at which the
// node's rectangle, centred where the node rests, reaches every edge of the visible
// canvas. The middle of the picture stays where it was laid out and only the margins
// are cut. Meant for backdrops whose ancestors sit at the origin unscaled: the top of
// an interface, or the world root (then `rest` is in world units, through the camera).
#include "engine/core/math.h"
#include "engine/core/node.h"

namespace eng {

class CoverFit : public Component {
public:
    // `rest`: where the node's centre rests, in its parent's units. A backdrop that
    // slides in is measured at its resting place, not on the way.
    explicit CoverFit(Vec2 rest = {0, 0}) : rest_(rest) {}
    // The scale that covers a visible canvas of `visible` units for a rectangle of
    // `size_on_canvas` units centred at canvas point `centre`.
    static float cover_scale(Vec2 visible, Vec2 size_on_canvas, Vec2 centre);

protected:
    void update() override;

private:
    Vec2 rest_;
};

}  // namespace eng
