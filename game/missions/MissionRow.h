#pragma once
// One row of a reward list (daily missions, achievements, the challenge and the gold
// track of the free chests): the mission text with its numbers, a bar filled by the
// progress, the chest of its kind as the collect button, and a marker once collected.
// The row's children are, in order: 0 the text, 1 the bar (its child 0 the fill), 2 the
// button, 3 the marker.
#include <functional>
#include <string>

#include "engine/core/math.h"
#include "engine/core/node.h"

namespace eng {
class Text;
class Image;
class Button;
}  // namespace eng

namespace jq {

class MissionRow : public eng::Behaviour {
public:
    // The chest shown: 1 gold, 2 silver, 3 bronze.
    int rarity = 3;
    eng::Text* theme = nullptr;
    eng::Image* schedule = nullptr;
    eng::Button* receive = nullptr;
    eng::Node* complete = nullptr;

    // Builds a row of `size` at `pos` under `parent` whose button calls `on_collect`, its
    // text `text_size` high, and binds its parts.
    static MissionRow& build(eng::Node& parent, const std::string& name, eng::Vec2 pos, eng::Vec2 size,
                             std::function<void()> on_collect, int text_size = 28);

    // Binds the text, the fill, the button and the marker from the row's children.
    void bind_children();
    // Shows `text`, fills the bar to `fill` (0..1), shows the marker and the opened chest
    // when `collected`, and lets the button be pressed only when `usable`.
    void set_data(const std::string& text, float fill, bool collected, bool usable, int chest_rarity);

    // The chest picture of a kind, opened or closed.
    static std::string gift_sprite(int chest_rarity, bool opened);
};

}  // namespace jq
