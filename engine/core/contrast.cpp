/*
 * Measures the contrast of two colours and, when an ink is too faint, finds a lightness at which
 * it can be read. readable_on() takes the ink apart into hue, saturation and lightness, then
 * searches on lightness alone, rebuilding and measuring a colour at each step.
 */
#include "engine/core/contrast.h"

#include <algorithm>
#include <cmath>

namespace eng {

namespace {

float linear(float v) {
    v = std::clamp(v, 0.0f, 1.0f);
    return v <= 0.04045f ? v / 12.92f : std::pow((v + 0.055f) / 1.055f, 2.4f);
}

struct Hsl {
    float h, s, l;  // h in turns (0..1)
};

Hsl to_hsl(Color c) {
    const float hi = std::max({c.r, c.g, c.b});
    const float lo = std::min({c.r, c.g, c.b});
    Hsl out{0, 0, (hi + lo) * 0.5f};
    const float d = hi - lo;
    // A grey has no hue, and d = 0 would divide by zero below.
    if (d <= 0.0f) return out;
    out.s = out.l > 0.5f ? d / (2.0f - hi - lo) : d / (hi + lo);
    if (hi == c.r) {
        // Adding 6 keeps the hue from going negative: red 1, green 0, blue 0.5 gives -0.5 + 6 =
        // 5.5, or 0.917 turns.
        out.h = (c.g - c.b) / d + (c.g < c.b ? 6.0f : 0.0f);
    } else if (hi == c.g) {
        out.h = (c.b - c.r) / d + 2.0f;
    } else {
        out.h = (c.r - c.g) / d + 4.0f;
    }
    out.h /= 6.0f;
    return out;
}

float hue_channel(float p, float q, float t) {
    // The callers shift the hue by a third of a turn either way, so it can leave 0..1 by less than
    // one turn.
    if (t < 0) t += 1;
    if (t > 1) t -= 1;
    if (t < 1.0f / 6) return p + (q - p) * 6 * t;
    if (t < 0.5f) return q;
    if (t < 2.0f / 3) return p + (q - p) * (2.0f / 3 - t) * 6;
    return p;
}

Color from_hsl(Hsl v, float alpha) {
    if (v.s <= 0.0f) return {v.l, v.l, v.l, alpha};
    const float q = v.l < 0.5f ? v.l * (1 + v.s) : v.l + v.s - v.l * v.s;
    const float p = 2 * v.l - q;
    return {hue_channel(p, q, v.h + 1.0f / 3), hue_channel(p, q, v.h), hue_channel(p, q, v.h - 1.0f / 3),
            alpha};
}

}  // namespace

float relative_luminance(Color c) {
    return 0.2126f * linear(c.r) + 0.7152f * linear(c.g) + 0.0722f * linear(c.b);
}

float contrast_ratio(Color a, Color b) {
    const float la = relative_luminance(a);
    const float lb = relative_luminance(b);
    return (std::max(la, lb) + 0.05f) / (std::min(la, lb) + 0.05f);
}

Color readable_on(Color ink, Color backdrop, float ratio) {
    if (contrast_ratio(ink, backdrop) >= ratio) return ink;
    const Hsl start = to_hsl(ink);
    // Towards the end (black or white) that can reach the ratio at all.
    const bool darken = contrast_ratio(kBlack, backdrop) >= contrast_ratio(kWhite, backdrop);
    float lo = darken ? 0.0f : start.l;  // lo..hi brackets the lightness we look for
    float hi = darken ? start.l : 1.0f;
    // Each round halves the bracket, so 24 leave less than a ten-millionth of the lightness range.
    for (int i = 0; i < 24; ++i) {
        const float mid = (lo + hi) * 0.5f;
        const bool enough = contrast_ratio(from_hsl({start.h, start.s, mid}, 1), backdrop) >= ratio;
        // Keep the lightness nearest the ink's own that is still enough.
        if (darken == enough) {
            lo = mid;
        } else {
            hi = mid;
        }
    }
    // The bracket's end on the readable side.
    return from_hsl({start.h, start.s, darken ? lo : hi}, ink.a);
}

}  // namespace eng
