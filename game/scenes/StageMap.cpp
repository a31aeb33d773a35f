#include "game/scenes/StageMap.h"

#include <array>
#include <string>

#include "engine/core/widgets.h"
#include "game/presentation/Legibility.h"
#include "game/progression/StageMapPage.h"
#include "game/quiz/TextTables.h"
#include "game/scenes/GameController.h"
#include "game/scenes/UiKit.h"

namespace jq {

using eng::Color;
using eng::Node;
using eng::Vec2;

namespace {

// Page units (the page is 1480 x 680 around its centre, which sits 100 left of and
// 40 above the screen's). The list is a column of six region rows down the left side,
// each row its emblem and name, then its stages left to right; the right of the page
// is left open for the camp behind it.
constexpr float kRowX = -400.0f;
constexpr float kFirstRowY = 232.0f;
constexpr float kRowStep = 106.0f;
constexpr Vec2 kRowSize{800, 100};
constexpr float kEmblemX = -360.0f;  // from the row's centre
constexpr float kNameX = -255.0f;
constexpr float kFirstButtonX = -515.0f;  // page units
constexpr float kButtonStep = 148.0f;
constexpr Vec2 kButtonSize{140, 96};
constexpr float kStarSize = 30.0f;

constexpr eng::Color kBossTint = Color::rgb(0xFFB4A4);
constexpr eng::Color kGlow = Color::rgb(0xFFF6A0);
constexpr eng::Color kDarkCard = Color::rgb(0x4A3760);

float row_y(int region) { return kFirstRowY - kRowStep * static_cast<float>(region); }

// The first stage of each region, in order.
constexpr std::array<int, 6> kRegionStart = {0, 4, 7, 9, 12, 14};

// "1 - 4\n試煉森林 BOSS" -> {"1 - 4", "試煉森林"}.
std::pair<std::string, std::string> split_name(const std::string& name) {
    const size_t br = name.find('\n');
    std::string number = br == std::string::npos ? name : name.substr(0, br);
    std::string region = br == std::string::npos ? "" : name.substr(br + 1);
    const size_t boss = region.find(" BOSS");
    if (boss != std::string::npos) region.erase(boss);
    return {number, region};
}

// A row of `count` stars, centred.
Node& star_row(Node& parent, Vec2 pos, int count, float size, float gap) {
    Node& row = parent.add_child("Stars");
    row.set_position(pos);
    for (int i = 0; i < count; ++i) {
        ui::image(row, "Star" + std::to_string(i), "Image/UI/Star_Empty",
                  {(static_cast<float>(i) - static_cast<float>(count - 1) * 0.5f) * gap, 0}, {size, size});
    }
    return row;
}

void build_list(Node& page, StageMapPage& map, const TextTables* lang) {
    auto stage_name = [lang](int stage) {
        return lang ? split_name(lang->stage_name[static_cast<size_t>(stage)][0])
                    : std::pair<std::string, std::string>{};
    };

    Node& regions = page.add_child("Regions");
    for (int r = 0; r < 6; ++r) {
        Node& column =
            ui::image(regions, "Region" + std::to_string(r), "Image/UI/Panel", {kRowX, row_y(r)}, kRowSize);
        column.add<eng::Group>();
        ui::image(column, "Emblem", "Image/Map/maplogo_" + std::to_string(r), {kEmblemX, 0}, {72, 72});
        ui::text(column, "Name", stage_name(kRegionStart[static_cast<size_t>(r)]).second, 26, ui::kPlum,
                 {kNameX, 0}, 120);
        // Over the place of the region's stages.
        Node& lock = ui::image(column, "Lock", "Image/UI/Padlock",
                               {kFirstButtonX + kButtonStep * 1.5f - kRowX, 0}, {72, 72});
        lock.set_active(false);
        map.regions.push_back(&column);
    }

    Node& glow_holder = page.add_child("Glow");
    Node& glow = ui::image(glow_holder, "Complete_icon", "Image/UI/Button", {0, 0},
                           {kButtonSize.x + 16, kButtonSize.y + 16});
    glow.get<eng::Image>()->set_color(kGlow);
    glow.set_active(false);
    map.complete_icon = &glow;

    Node& list = page.add_child("TouchBar");
    for (int s = 0; s < StageMapPage::kStages; ++s) {
        const int region = StageMapPage::region(s);
        const int row = s - kRegionStart[static_cast<size_t>(region)];
        const bool boss = GameController::is_boss_stage(s);
        auto& button = ui::button(list, "Stage" + std::to_string(s), "Image/UI/Button",
                                  {kFirstButtonX + kButtonStep * static_cast<float>(row), row_y(region)},
                                  kButtonSize, [&map, s] { map.open_stage_detail(s); });
        if (boss) button.node().get<eng::Image>()->set_color(kBossTint);
        ui::text(button.node(), "Label", stage_name(s).first + (boss ? "  BOSS" : ""), 24, ui::kPlum,
                 {0, 18});
        star_row(button.node(), {0, -22}, boss ? 3 : 2, kStarSize, kStarSize + 4);
        button.node().set_active(false);
    }
    map.stage_buttons = &list;

    Node& marker = ui::image(page, "New", "Image/UI/NewMarker", {0, 0}, {86, 54});
    outline(ui::text(marker, "Label", "NEW", 24, eng::kWhite, {-4, 7}));
    marker.set_active(false);
    map.new_marker = &marker;
}

void build_description(Node& page, StageMapPage& map) {
    Node& dec = page.add_child("Dec");
    // Over the whole screen, taking the touches meant for what lies below it: drawn on
    // top of the canvas, so its shade covers the page, the top bar, the tabs and the
    // side buttons alike.
    dec.set_size({4000, 2400});
    dec.set_draws_on_top(true);
    dec.set_position({0, -10});
    auto& shade = dec.add<eng::Panel>(Color::rgb(0x140E22, 0.55f));
    shade.set_raycast_target(true);
    dec.set_active(false);
    map.detail_panel = &dec;

    Node& card = ui::image(dec, "Card", "Image/UI/Panel", {0, -10}, {1180, 640});
    card.get<eng::Image>()->set_color(kDarkCard);  // the stage texts are coloured for a dark ground
    card.get<eng::Image>()->set_raycast_target(true);

    ui::button(card, "Close", "Image/UI/Close", {540, 270}, {ui::kMinTouch, ui::kMinTouch},
               [&map] { map.close_stage_detail(); });
    map.detail_image =
        ui::image(card, "Emblem", "Image/Map/maplogo_0", {-400, 110}, {240, 240}).get<eng::Image>();
    Node& stars = star_row(card, {-400, -60}, 3, 64, 76);
    map.detail_stars = &stars;

    map.description_text = &ui::text(card, "Text", "", 28, eng::kWhite, {150, 110}, 720, eng::Align::kLeft);
    // The texts' <size> tags are written for a smaller text scale: 20 is the heading.
    map.description_text->set_tag_scale(2.0f);

    Node& voices = card.add_child("Voices");
    voices.set_position({-400, -200});
    for (int k = 0; k < StageMapPage::kLetterButtons; ++k) {
        ui::label_button(voices, "Letter" + std::to_string(k), "Image/UI/ButtonBlue", "", 48, eng::kWhite,
                         {static_cast<float>(k) * 128.0f - 50.0f, 0}, {112, 112},
                         [&map, k] { map.play_voice(k); });
    }
    map.voice_group = &voices;

    auto& battle = ui::label_button(card, "Battle", "Image/UI/Button", "戰鬥", 36, ui::kPlum, {390, -210},
                                    {320, 112}, [&map] { map.go_battle(); });
    map.battle_button = &battle;
    map.battle_label = battle.node().find("Label")->get<eng::Text>();
}

}  // namespace

void build_stage_map(Node& page, StageMapPage& map, GameController& game) {
    build_list(page, map, &game.texts);
    build_description(page, map);
}

}  // namespace jq
