/*
 * Builds reward rows and redraws them from plain values. The build step creates the children in a
 * fixed order, adds the MissionRow component last and has bind_children look the parts up by
 * position. Later set_data calls write through those pointers, so they need a bound row.
 */
#include "game/missions/MissionRow.h"

#include <utility>

#include "engine/core/widgets.h"

namespace jq {

namespace {

constexpr eng::Color kRowInk = eng::Color::rgb(0x3B2A4A);
constexpr eng::Color kRowBackdrop = eng::Color::rgb(0xFFF4DC);
constexpr float kButtonSide = 100.0f;

}  // namespace

MissionRow& MissionRow::build(eng::Node& parent, const std::string& name, eng::Vec2 pos, eng::Vec2 size,
                              std::function<void()> on_collect, int text_size) {
    eng::Node& row = parent.add_child(name);
    row.set_position(pos);
    row.set_size(size);
    row.add<eng::Image>("Image/UI/PanelSmall");

    // The text and the bar share the space left of the chest.
    const float left = -size.x * 0.5f + 24.0f;
    // For a row 600 wide, left is -276 and width is 428, so the text ends at 152. The button,
    // centred at 230, begins at 180, which leaves a gap of 28.
    const float width = size.x - kButtonSide - 72.0f;
    eng::Node& theme = row.add_child("Theme");
    theme.set_position({left + width * 0.5f, size.y * 0.16f});
    theme.set_size({width, static_cast<float>(text_size) * 1.4f});
    auto& text = theme.add<eng::Text>("", text_size, kRowInk, eng::Align::kLeft);
    text.set_rich(true);
    // The small notes in <size> tags stay readable.
    text.set_tag_scale(1.6f);
    // The green numbers are darkened until they read on the light row.
    text.set_backdrop(kRowBackdrop);

    eng::Node& bar = row.add_child("Bar");
    bar.set_position({left + width * 0.5f, -size.y * 0.24f});
    bar.set_size({width, 22});
    bar.add<eng::Image>("Image/UI/LoadingBar_Back");
    eng::Node& fill = bar.add_child("Fill");
    // Six units smaller than the bar in both directions, which leaves a rim of 3 when centred.
    fill.set_size({width - 6, 16});
    auto& fill_image = fill.add<eng::Image>("Image/UI/LoadingBar_Fill");
    fill_image.set_fill_method(eng::FillMethod::kHorizontal);
    fill_image.set_fill_amount(0);

    eng::Node& button = row.add_child("ReceiveBtn");
    button.set_position({size.x * 0.5f - kButtonSide * 0.5f - 20.0f, 0});
    button.set_size({kButtonSide, kButtonSide});
    // A closed bronze chest is shown until set_data picks the row's own kind.
    button.add<eng::Image>(gift_sprite(3, false));
    auto& b = button.add<eng::Button>();
    // An empty callback leaves the button without a handler.
    if (on_collect) b.on_click(std::move(on_collect));

    eng::Node& marker = row.add_child("Complete");
    marker.set_position({size.x * 0.5f - kButtonSide * 0.5f - 20.0f + 30.0f, -30.0f});
    marker.set_size({56, 56});
    marker.add<eng::Image>("Image/UI/Mark_Right");
    marker.set_active(false);

    auto& self = row.add<MissionRow>();
    // Has to follow the creation of all four children, since they are found by index.
    self.bind_children();
    return self;
}

void MissionRow::bind_children() {
    eng::Node& row = node();
    // These indexes repeat the order of the add_child calls in build; a change to one needs the
    // same change in the other.
    theme = row.child(0)->get<eng::Text>();
    schedule = row.child(1)->child(0)->get<eng::Image>();
    receive = row.child(2)->get<eng::Button>();
    complete = row.child(3);
}

std::string MissionRow::gift_sprite(int chest_rarity, bool opened) {
    // Rarity 2 with opened set gives "Image/Gift/Gift_2_Open".
    return "Image/Gift/Gift_" + std::to_string(chest_rarity) + "_" + (opened ? "Open" : "Close");
}

void MissionRow::set_data(const std::string& text, float fill, bool collected, bool usable,
                          int chest_rarity) {
    rarity = chest_rarity;
    theme->set_text(text);
    schedule->set_fill_amount(fill);
    complete->set_active(collected);
    receive->node().get<eng::Image>()->set_sprite(gift_sprite(chest_rarity, collected));
    receive->set_interactable(usable);
}

}  // namespace jq
