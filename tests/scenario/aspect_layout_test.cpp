// The screens at window shapes from 4:3 to 21:9: backdrops cover the window, the
// corner buttons stay in the top bar, the command menu leaves the enemy free, the two
// status panels never meet, the bag packs its items under its title and the result's
// way home stays centred on its card.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/core/engine.h"
#include "engine/core/widgets.h"
#include "game/battle/Party.h"
#include "game/enemies/Enemy.h"
#include "game/rewards/BagPage.h"
#include "tests/scenario/battle_driver.h"
#include "tests/scenario/lobby_fixture.h"

namespace {

struct Shape {
    const char* name;
    eng::Vec2 window;
};
const Shape kShapes[] = {
    {"16:9", {1280, 720}}, {"4:3", {1024, 768}}, {"21:9", {2520, 1080}}, {"19.5:9", {2340, 1080}}};

// The first thing drawn (the scene's backdrop) reaches every edge of the window.
void expect_backdrop_covers(eng::Engine& e, const std::string& what) {
    const auto& cmds = e.draw_list().cmds;
    ASSERT_FALSE(cmds.empty()) << what;
    const eng::Rect r = cmds.front().dst;
    const eng::Vec2 half = e.viewport().visible * 0.5f;
    EXPECT_LE(r.center.x - r.size.x * 0.5f, -half.x) << what;
    EXPECT_GE(r.center.x + r.size.x * 0.5f, half.x) << what;
    EXPECT_LE(r.center.y - r.size.y * 0.5f, -half.y) << what;
    EXPECT_GE(r.center.y + r.size.y * 0.5f, half.y) << what;
}

TEST(AspectLayout, TitleAndLobbyBackdropsCoverAndCornerButtonsStayInTheTopBar) {
    for (const Shape& s : kShapes) {
        lobby::Lobby l(lobby::veteran());
        l.h.platform().set_window_size(s.window);
        l.h.frames(2);
        eng::Engine& e = l.h.engine();
        expect_backdrop_covers(e, std::string("lobby ") + s.name);
        // The top bar is 110 deep at the top edge; the three buttons sit in its right end.
        const eng::Vec2 half = e.viewport().visible * 0.5f;
        const char* corner[] = {"Quit", "Instagram", "Facebook"};
        for (int i = 0; i < 3; ++i) {
            const eng::Vec2 at{half.x - 60 - 48 - 112.0f * static_cast<float>(i), half.y - 55};
            eng::Button* b = e.hit_test(at);
            EXPECT_EQ(b, l.h.find(std::string("Canvas/FunctionBtn/") + corner[i])->get<eng::Button>())
                << corner[i] << " at " << s.name;
        }
    }
    for (const Shape& s : kShapes) {
        test::GameHarness title;
        title.platform().set_window_size(s.window);
        title.frames(3);
        expect_backdrop_covers(title.engine(), std::string("title ") + s.name);
    }
}

bool overlap(const eng::Rect& a, const eng::Rect& b) {
    return std::fabs(a.center.x - b.center.x) * 2 < a.size.x + b.size.x &&
           std::fabs(a.center.y - b.center.y) * 2 < a.size.y + b.size.y;
}

// The canvas rectangle of an interface node whose ancestors are plain (unscaled).
eng::Rect canvas_rect(eng::Engine& e, const eng::Node& n) {
    const eng::Vec2 half = e.viewport().visible * 0.5f;
    eng::Vec2 at{0, 0};
    eng::Vec2 frame = half;
    for (const eng::Node* p = &n; p && p->parent(); p = p->parent()) {
        eng::Vec2 q = p->position();
        if (p->anchor_x() == eng::AnchorX::kLeft) q.x -= frame.x;
        if (p->anchor_x() == eng::AnchorX::kRight) q.x += frame.x;
        if (p->anchor_y() == eng::AnchorY::kBottom) q.y -= frame.y;
        if (p->anchor_y() == eng::AnchorY::kTop) q.y += frame.y;
        at = at + q;
    }
    return {at, n.size()};
}

// The canvas rectangle of a world-space node of the given size at world point `at`.
eng::Rect on_canvas(eng::Engine& e, eng::Vec2 at, eng::Vec2 size) {
    const float k = e.camera().units_to_canvas();
    return {e.world_to_canvas(at), size * k};
}

// Every hero resting at the camp is in full view on the adventure page: no stage row,
// function button or bar lies over its figure (the middle of the picture: the figures
// have empty margins).
TEST(AspectLayout, TheRestingHeroesAreInFullViewAtTheCamp) {
    for (const Shape& s : kShapes) {
        lobby::Preset all = lobby::veteran();
        for (int i = 0; i < 6; ++i) all.emplace_back("UnlockChar_" + std::to_string(i), 1);
        lobby::Lobby l(all);
        l.h.platform().set_window_size(s.window);
        l.h.seconds(0.5);
        eng::Engine& e = l.h.engine();
        const eng::Vec2 half = e.viewport().visible * 0.5f;
        std::vector<eng::Rect> cover;
        for (int r = 0; r < 6; ++r) {
            cover.push_back(
                canvas_rect(e, *l.h.find("Canvas/PageGroup/Page_Battle/Regions/Region" + std::to_string(r))));
        }
        cover.push_back(canvas_rect(e, *l.h.find("Canvas/PageGroup/Page_Battle/TitlePlate")));
        for (const char* f : {"Missions", "Achievements", "Challenge", "FreeChest", "Settings", "Help"})
            cover.push_back(canvas_rect(e, *l.h.find(std::string("Canvas/FunctionBtn/") + f)));
        cover.push_back({{0, half.y - 55}, {2 * half.x, 110}});   // the top bar
        cover.push_back({{0, -half.y + 85}, {1230, 170}});        // the raised middle of the tab bar
        cover.push_back({{0, -half.y + 60}, {2 * half.x, 120}});  // the tab bar's ends
        const eng::Node& party = *l.h.find("GameControl/BattleControl/Party");
        for (const char* hero : {"Jieun", "Jaeyeol", "Yelim", "Nora", "Queen", "NineTail"}) {
            ASSERT_TRUE(l.seated(hero)) << hero;
            const eng::Node& fig = *party.find(hero);
            const eng::Node& model = *fig.find("Model");
            const eng::Vec2 at = party.position() + fig.position() + model.position();
            eng::Rect r = on_canvas(e, at, model.size());
            r.size = r.size * 0.7f;
            for (const eng::Rect& c : cover) {
                EXPECT_FALSE(overlap(r, c)) << hero << " is covered at " << s.name << " by the rectangle at "
                                            << c.center.x << "," << c.center.y;
            }
        }
    }
}

TEST(AspectLayout, BattleMapCoversAndNoCommandCoversTheEnemy) {
    for (const Shape& s : kShapes) {
        battle_test::BattleDriver d(3, {{"DoubleCheck", 1}});
        d.h.platform().set_window_size(s.window);
        d.open_first_stage();
        eng::Engine& e = d.h.engine();
        d.h.frames(2);
        expect_backdrop_covers(e, std::string("battle ") + s.name);

        // The enemy's figure: no control answers a touch anywhere on it, in the main
        // commands or in the skill list.
        eng::Node* model = d.battle->current_enemy->node().find("Model");
        ASSERT_NE(model, nullptr);
        const eng::Vec2 base = d.battle->current_enemy->node().position();
        const eng::Rect fig =
            on_canvas(e, {base.x + model->position().x, base.y + model->position().y}, model->size());
        for (const char* group : {"Main", "Skill"}) {
            if (std::string(group) == "Skill") d.press("BattleCanvas/Command/Main/Attack");
            d.h.frames(1);
            ASSERT_TRUE(d.shown(std::string("BattleCanvas/Command/") + group));
            for (int i = 0; i <= 6; ++i) {
                for (int j = 0; j <= 6; ++j) {
                    const eng::Vec2 p{fig.center.x + fig.size.x * (static_cast<float>(i) / 6.0f - 0.5f),
                                      fig.center.y + fig.size.y * (static_cast<float>(j) / 6.0f - 0.5f)};
                    EXPECT_EQ(e.hit_test(p), nullptr) << group << " covers the enemy at " << s.name;
                }
            }
        }
    }
}

// While the party dashes over to the enemy (and the enemy over to the party) each
// status panel waits on its own half of the field.
TEST(AspectLayout, StatusPanelsKeepApartWhileTheFightersLunge) {
    battle_test::BattleDriver d(3, {{"DoubleCheck", 1}});
    d.open_first_stage();
    eng::Engine& e = d.h.engine();
    jq::Combatant* sides[] = {d.battle->hero_party, d.battle->current_enemy};
    auto panel_span = [](jq::Combatant* c) {
        const eng::Node& n = c->node();
        const float centre = n.position().x + c->status_panel->position().x * n.scale().x;
        const float half = 0.0055f * 170.0f * n.scale().x;  // the widest row: the status icons
        return std::pair<float, float>{centre - half, centre + half};
    };
    const eng::Vec2 hero_at = sides[0]->node().position();
    const eng::Vec2 foe_at = sides[1]->node().position();
    for (int who = 0; who < 2; ++who) {
        eng::Node& mover = sides[who]->node();
        const float target = who == 0 ? foe_at.x - 0.7f : hero_at.x + 0.7f;
        e.tweens().to(mover, eng::Tweens::Target::kPosition, {target, mover.position().y}, 0.25);
        for (int f = 0; f < 20; ++f) {
            d.h.frames(1);
            const auto hero = panel_span(sides[0]);
            const auto foe = panel_span(sides[1]);
            EXPECT_LT(hero.second, foe.first) << (who == 0 ? "hero" : "enemy") << " lunge, frame " << f;
        }
        e.tweens().to(mover, eng::Tweens::Target::kPosition, who == 0 ? hero_at : foe_at, 0.1);
        d.h.frames(10);
    }
}

TEST(AspectLayout, BagPacksTheItemsItShowsBelowItsTitle) {
    // Gold and crystals always; of the food only what is in stock, with gaps between.
    lobby::Preset stock = lobby::veteran();
    for (const auto& [item, count] : std::vector<std::pair<int, int>>{
             {2, 0}, {3, 2}, {4, 0}, {5, 0}, {6, 5}, {7, 0}, {8, 0}, {9, 1}, {10, 3}})
        stock.emplace_back("Item_" + std::to_string(item), count);
    lobby::Lobby l(stock);
    ASSERT_EQ(l.h.press("Canvas/HomeBtn/Tabs/Tab_1"), "");
    l.h.frames(2);
    eng::Node* list = l.h.find("Canvas/PageGroup/Page_Bag/Content/List");
    eng::Node* title = l.h.find("Canvas/PageGroup/Page_Bag/Card/Title");
    ASSERT_NE(list, nullptr);
    ASSERT_NE(title, nullptr);
    const int shown_items[] = {0, 1, 3, 6, 9, 10};
    int k = 0;
    for (int item : shown_items) {
        eng::Node* slot = list->find("Item_" + std::to_string(item));
        ASSERT_TRUE(slot->active_self()) << item;
        const eng::Vec2 p = slot->position() + list->position();
        EXPECT_EQ(p.x, jq::BagPage::cell(k).x) << "item " << item << " fills cell " << k;
        EXPECT_EQ(p.y, jq::BagPage::cell(k).y) << "item " << item << " fills cell " << k;
        // The picture (120 high, 10 above the slot's centre) ends below the title's text.
        EXPECT_LT(p.y + 10 + 60, title->position().y - 24) << "item " << item << " reaches the title";
        ++k;
    }
    for (int item : {2, 4, 5, 7, 8}) EXPECT_FALSE(list->find("Item_" + std::to_string(item))->active_self());
}

TEST(AspectLayout, TheWayHomeStaysCentredOnTheResultCard) {
    lobby::Lobby l(lobby::veteran());
    eng::Node* victory = l.h.find("BattleCanvas/Victory");
    eng::Node* home = l.h.find("BattleCanvas/Victory/Card/Body/GoHome/Home");
    eng::Node* crystal = l.h.find("BattleCanvas/Victory/Card/Body/GoHome/Crystal");
    eng::Node* card = l.h.find("BattleCanvas/Victory/Card");
    ASSERT_TRUE(victory && home && crystal && card);
    victory->set_active(true);
    home->parent()->set_active(true);
    for (bool offer : {true, false, true}) {
        crystal->set_active(offer);
        l.h.frames(1);
        const float left = home->position().x - home->size().x * 0.5f;
        const float right = offer ? crystal->position().x + crystal->size().x * 0.5f
                                  : home->position().x + home->size().x * 0.5f;
        EXPECT_FLOAT_EQ(left, -right) << "offer " << offer;
        if (offer) {
            EXPECT_LT(home->position().x + home->size().x * 0.5f,
                      crystal->position().x - crystal->size().x * 0.5f);
        }
        // Inside the card's frame, clear of its rounded border.
        EXPECT_LT(right, card->size().x * 0.5f - 60) << "offer " << offer;
    }
}

}  // namespace
