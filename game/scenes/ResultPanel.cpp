#include "game/scenes/ResultPanel.h"

#include <string>

#include "engine/core/widgets.h"
#include "game/battle/BattleResult.h"
#include "game/scenes/GameController.h"
#include "game/scenes/UiKit.h"

namespace jq {

using eng::Color;
using eng::Node;
using eng::Vec2;

namespace {

constexpr Vec2 kCard{1100, 800};
// The window's body sits 40 below the card's centre; positions below are the card's.
constexpr float kBodyDrop = -40.0f;

Vec2 in_body(Vec2 card_pos) { return {card_pos.x, card_pos.y - kBodyDrop}; }

// A count-up line: a dark ribbon (the texts' colours are written for a dark ground)
// with its text as child 0.
Node& banner(Node& body, const std::string& name, float card_y) {
    Node& b = body.add_child(name);
    b.set_position(in_body({0, card_y}));
    b.set_size({640, 62});
    b.add<eng::Panel>(Color::rgb(0x3B2A4A, 0.88f));
    // The ribbon as it shows over the cream card: the counts' colours stay light enough on it.
    ui::text(b, "Text", "", 36, eng::kWhite, {0, 0}).set_backdrop(Color::rgb(0x52425A));
    return b;
}

}  // namespace

BattleResult& build_result_panel(Node& ui_root, GameController& game) {
    ui::Window win = ui::window(ui_root, "Victory", "勝利！", kCard);
    if (win.close) win.close->node().set_active(false);
    auto& victory = win.root->add<BattleResult>(game);
    Node& body = *win.body;

    // Stars across the top: two on a normal stage, three on a boss stage.
    Node& stars = body.add_child("Stars");
    stars.set_position(in_body({0, 235}));
    for (int i = 0; i < 3; ++i) {
        Node& star = stars.add_child("Star" + std::to_string(i));
        star.set_position({(static_cast<float>(i) - 1.0f) * 150.0f, 0});
        ui::image(star, "Empty", "Image/UI/Star_Empty", {0, 0}, {120, 120});
        Node& fill = ui::image(star, "Fill", "Image/UI/Star", {0, 0}, {120, 120});
        fill.get<eng::Image>()->set_fill_method(eng::FillMethod::kVertical);
        victory.stars[static_cast<size_t>(i)] = &star;
    }
    victory.star_row = &stars;
    victory.level_text = &ui::text(body, "Stage", "", 38, ui::kPlum, in_body({0, 140}));

    victory.correct_banner = &banner(body, "Correct", 75);
    victory.wrong_banner = &banner(body, "Wrong", 5);
    victory.score_banner = &banner(body, "Exp", -65);

    Node& items = body.add_child("Items");
    items.set_position(in_body({0, -185}));
    Node& slots = items.add_child("Slots");
    for (int i = 0; i < BattleResult::kRewardKinds; ++i) {
        Node& slot = slots.add_child("Item_" + std::to_string(i));
        ui::image(slot, "Picture", "Image/Item/Item_" + std::to_string(i), {0, 10}, {96, 96});
        ui::text(slot, "Count", "", 28, ui::kPlum, {0, -55});
        slot.set_active(false);
    }
    victory.item_banner = &items;

    // The way home, centred alone or side by side with the crystal offer when it shows.
    Node& home = body.add_child("GoHome");
    home.set_position(in_body({0, -328}));
    win.root->add<ui::CentredRow>(home, 40.0f);
    ui::label_button(home, "Home", "Image/UI/Button", "返回首頁", 34, ui::kPlum, {0, 0}, {320, 104},
                     [&victory] { victory.leave_for_home(); });
    auto& crystal = ui::label_button(home, "Crystal", "Image/UI/ButtonBlue", "水晶獎勵", 30, eng::kWhite,
                                     {180, 0}, {280, 104}, [&victory] { victory.crystal_bonus(); });
    ui::image(crystal.node(), "Icon", "Image/UI/Icon_Crystal", {-102, 2}, {60, 60});
    crystal.node().set_active(false);
    victory.crystal_offer = &crystal.node();
    home.set_active(false);
    victory.go_home = &home;
    return victory;
}

}  // namespace jq
