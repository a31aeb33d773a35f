#pragma once
// What a frame asks to draw: a flat list of commands in canvas units (centre origin,
// y up), produced by the engine and consumed by a backend (rasterised in a window, or
// kept by the headless backend and rasterised only for screenshots).
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/math.h"

namespace eng {

enum class DrawKind : uint8_t { kImage, kText, kRect, kDot };

struct DrawCmd {
    DrawKind kind = DrawKind::kRect;
    int image = -1;     // resource id for images (-1: the missing-picture placeholder)
    std::string text;   // text run (UTF-8) for Text
    int font_size = 0;  // canvas units
    bool italic = false;
    Rect dst;           // where, in canvas units
    Vec2 uv_min{0, 0};  // part of the picture (fill amounts crop it)
    Vec2 uv_max{1, 1};
    Color color;            // tint and opacity
    float flash = 0.0f;     // 0..1 towards white
    float rotation = 0.0f;  // degrees, counter-clockwise
    // Text only: above 0, the run's glyphs are stroked this wide (canvas units) in
    // `color` instead of filled. An outlined text's strokes all come before its fills.
    float outline = 0.0f;
    // 1: the picture's own colours; 0: grey. Controls that can't be used are drawn
    // mostly grey.
    float saturation = 1.0f;
};

struct DrawList {
    Color clear{0.08f, 0.07f, 0.12f, 1.0f};
    std::vector<DrawCmd> cmds;
    uint64_t hash = 0;  // equal hashes: the frame looks the same as the previous one
};

}  // namespace eng
