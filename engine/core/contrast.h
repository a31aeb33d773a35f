#pragma once
// How readable one colour is on another: relative luminance and contrast ratio as the
// web accessibility guidelines define them (sRGB, 1:1 to 21:1).
#include "engine/core/math.h"

namespace eng {

// The smallest ratio for body text, and for text at least kLargeTextSize canvas units tall.
inline constexpr float kReadableContrast = 4.5f;
inline constexpr float kReadableLargeContrast = 3.0f;
inline constexpr int kLargeTextSize = 36;

// 0 (black) .. 1 (white); opacity is ignored.
float relative_luminance(Color c);
// (lighter + 0.05) / (darker + 0.05).
float contrast_ratio(Color a, Color b);
// `ink` itself when it reaches `ratio` against `backdrop`; otherwise the same hue and
// saturation made darker (on a light backdrop) or lighter (on a dark one) just far
// enough to reach it. Opacity is kept.
Color readable_on(Color ink, Color backdrop, float ratio = kReadableContrast);

}  // namespace eng
