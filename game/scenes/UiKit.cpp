/*
 * Builds interface nodes under a given parent and hands back references or pointers for the caller
 * to adjust. The builders stack: label_button adds a text to button, button adds a click target to
 * image, and window puts all three kinds on its card. CentredRow is the one part that works after
 * building, placing a row's shown children again at each late update.
 */
#include "game/scenes/UiKit.h"

#include "game/presentation/Legibility.h"

namespace jq::ui {

eng::Node& image(eng::Node& parent, const std::string& name, const std::string& sprite, eng::Vec2 pos,
                 eng::Vec2 size) {
    eng::Node& n = parent.add_child(name);
    n.set_position(pos);
    auto& img = n.add<eng::Image>(sprite);
    // Both sides must be above 0; a size such as {200, 0} also takes the picture's own size.
    if (size.x > 0 && size.y > 0) {
        n.set_size(size);
    } else {
        img.set_native_size();
    }
    return n;
}

eng::Text& text(eng::Node& parent, const std::string& name, const std::string& s, int size, eng::Color color,
                eng::Vec2 pos, float width, eng::Align align) {
    eng::Node& n = parent.add_child(name);
    n.set_position(pos);
    // The height holds one line: size 24 gives 33.6.
    if (width > 0) n.set_size({width, static_cast<float>(size) * 1.4f});
    return n.add<eng::Text>(s, size, color, align);
}

eng::Button& button(eng::Node& parent, const std::string& name, const std::string& sprite, eng::Vec2 pos,
                    eng::Vec2 size, std::function<void()> on_click) {
    eng::Node& n = image(parent, name, sprite, pos, size);
    auto& b = n.add<eng::Button>();
    // An empty handler is allowed, so the caller can attach one later, as window() leaves its
    // close button.
    if (on_click) b.on_click(std::move(on_click));
    return b;
}

eng::Button& label_button(eng::Node& parent, const std::string& name, const std::string& sprite,
                          const std::string& label, int text_size, eng::Color text_color, eng::Vec2 pos,
                          eng::Vec2 size, std::function<void()> on_click) {
    eng::Button& b = button(parent, name, sprite, pos, size, std::move(on_click));
    eng::Text& t = text(b.node(), "Label", label, text_size, text_color, {0, 4});
    // White labels sit on the buttons' light tops: a stroke keeps them readable.
    if (text_color == eng::kWhite) outline(t);
    return b;
}

// Two passes: the first adds up the shown widths, the second places each child by its centre.
// Widths 100 and 200 with a gap of 20 make 320, so x starts at -160 and the centres land at -110
// and 60.
void CentredRow::late_update() {
    eng::Node& row = row_;
    float width = 0.0f;
    int shown = 0;
    for (const auto& child : row.children()) {
        if (!child->active_self()) continue;
        width += child->size().x;
        ++shown;
    }
    if (shown == 0) return;
    float x = -(width + gap_ * static_cast<float>(shown - 1)) * 0.5f;
    for (const auto& child : row.children()) {
        if (!child->active_self()) continue;
        const float w = child->size().x;
        // Only x is set; each child keeps its own height in the row.
        child->set_position({x + w * 0.5f, child->position().y});
        x += w + gap_;
    }
}

Window window(eng::Node& parent, const std::string& name, const std::string& title, eng::Vec2 card_size) {
    Window w;
    eng::Node& root = parent.add_child(name);
    root.set_size({4000, 2000});
    auto& dim = root.add<eng::Panel>(eng::Color::rgb(0x140E22, 0.6f));
    dim.set_raycast_target(true);
    // Built hidden, so the caller activates w.root to open the window.
    root.set_active(false);
    w.root = &root;

    eng::Node& card = image(root, "Card", "Image/UI/Panel", {0, 0}, card_size);
    card.get<eng::Image>()->set_raycast_target(true);
    w.card = &card;
    text(card, "Title", title, 48, kPlum, {0, card_size.y * 0.5f - 70});
    w.close = &button(card, "Close", "Image/UI/Close", {card_size.x * 0.5f - 40, card_size.y * 0.5f - 40},
                      {kMinTouch, kMinTouch}, nullptr);
    eng::Node& body = card.add_child("Body");
    // A 1000 x 700 card gets an 880 x 500 body. Shifted down by 40, it leaves 140 at the top for
    // the title and 60 at the bottom.
    body.set_size({card_size.x - 120, card_size.y - 200});
    body.set_position({0, -40});
    w.body = &body;
    return w;
}

}  // namespace jq::ui
