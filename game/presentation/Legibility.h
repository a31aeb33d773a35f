#pragma once
// How the game keeps its texts readable wherever they land. Light letters over art
// (menu captions on the battle maps, numbers flying over the fighters) get a plum stroke
// around every glyph, the colour of the art's own outlines; texts on the cream cards
// have their highlight colours shaded dark enough for the card.
#include <algorithm>
#include <cmath>

#include "engine/core/math.h"
#include "engine/core/widgets.h"

namespace jq {

inline constexpr eng::Color kOutlineInk = eng::Color::rgb(0x3B2A4A);
// The cream cards' darkest shade (their gradient runs from #FFF9EC down to it).
inline constexpr eng::Color kCardCream = eng::Color::rgb(0xFFEBC4);

// A stroke that fully surrounds the letters at every size: about a ninth of the size,
// never under 3 canvas units.
inline float outline_width_for(int size) {
    return std::max(3.0f, std::round(static_cast<float>(size) / 9.0f));
}

inline eng::Text& outline(eng::Text& t, eng::Color ink = kOutlineInk) {
    t.set_outline(ink, outline_width_for(t.font_size()));
    return t;
}

// A text on a cream card: its tag colours are kept readable on the cream.
inline eng::Text& on_card(eng::Text& t) {
    t.set_backdrop(kCardCream);
    return t;
}

}  // namespace jq
