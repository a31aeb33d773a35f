#pragma once
// Small builders for the interface of the game's scenes: pictures, texts, buttons and
// modal windows in the game's look (plum outlines, cream cards, white labels on dark).
#include <functional>
#include <string>

#include "engine/core/math.h"
#include "engine/core/node.h"
#include "engine/core/widgets.h"

namespace jq::ui {

inline constexpr eng::Color kPlum = eng::Color::rgb(0x3B2A4A);
inline constexpr eng::Color kCream = eng::Color::rgb(0xFFF4DC);
inline constexpr eng::Color kGold = eng::Color::rgb(0xFFD84A);
inline constexpr eng::Color kShade = eng::Color::rgb(0x1E1630, 0.55f);

// Text sizes: never below these on buttons and in bodies.
inline constexpr int kButtonText = 28;
inline constexpr int kBodyText = 24;
// The smallest touch target, in canvas units.
inline constexpr float kMinTouch = 96.0f;
// Nothing essential closer than this to the left and right edges (phone notches).
inline constexpr float kSideSafe = 60.0f;

// A picture; a zero size takes the picture's own size.
eng::Node& image(eng::Node& parent, const std::string& name, const std::string& sprite, eng::Vec2 pos,
                 eng::Vec2 size = {0, 0});
// A text; a width above 0 wraps it and places Left/Right alignment in that width.
eng::Text& text(eng::Node& parent, const std::string& name, const std::string& s, int size, eng::Color color,
                eng::Vec2 pos, float width = 0, eng::Align align = eng::Align::kCenter);
// A picture that is a button.
eng::Button& button(eng::Node& parent, const std::string& name, const std::string& sprite, eng::Vec2 pos,
                    eng::Vec2 size, std::function<void()> on_click);
// A picture button with a centred label (child "Label").
eng::Button& label_button(eng::Node& parent, const std::string& name, const std::string& sprite,
                          const std::string& label, int text_size, eng::Color text_color, eng::Vec2 pos,
                          eng::Vec2 size, std::function<void()> on_click);

// Lays out the shown children of `row` in one row centred on it, in child order and
// `gap` apart (each as wide as its size), so a control that comes and goes never
// leaves the others off centre. Runs after the frame's sequences show or hide them;
// placed on a node that stays shown around the row, it also places the row's first
// frame.
class CentredRow : public eng::Component {
public:
    CentredRow(eng::Node& row, float gap) : row_(row), gap_(gap) {}

protected:
    void late_update() override;

private:
    eng::Node& row_;
    float gap_;
};

// A modal window: a dimmed backdrop over the whole screen that takes every touch, a
// cream card (child "Card") with the title (Card/Title), a close button (Card/Close)
// and an empty body (Card/Body) for the window's contents. Built hidden.
struct Window {
    eng::Node* root = nullptr;
    eng::Node* card = nullptr;
    eng::Node* body = nullptr;
    eng::Button* close = nullptr;
};
Window window(eng::Node& parent, const std::string& name, const std::string& title, eng::Vec2 card_size);

}  // namespace jq::ui
