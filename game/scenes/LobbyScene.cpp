/*
 * Builds the main scene as one tree of nodes under the given root and wires its controllers, pages
 * and windows together. build_lobby_scene runs the helpers above it in a fixed order. Each helper
 * adds nodes, stores pointers to its widgets in the public fields of the controllers, and installs
 * callbacks that call back into them. GameController is the shared hub: helpers fill its fields
 * and later helpers read them, so a step can only use what an earlier one has set. Later steps
 * also find nodes by path, such as "Canvas/PageGroup/Page_Bag", so node names and nesting are part
 * of the wiring and must change together with those paths.
 */
#include "game/scenes/LobbyScene.h"

#include <algorithm>
#include <array>
#include <functional>
#include <initializer_list>
#include <string>
#include <type_traits>
#include <utility>

#include "engine/core/animator.h"
#include "engine/core/audio_source.h"
#include "engine/core/cover_fit.h"
#include "engine/core/engine.h"
#include "engine/core/widgets.h"
#include "game/battle/BattleBackdrop.h"
#include "game/battle/BattleController.h"
#include "game/battle/BattleResult.h"
#include "game/battle/Party.h"
#include "game/battle/QuizPanel.h"
#include "game/combat/FloatingTextPool.h"
#include "game/combat/HeroValues.h"
#include "game/hangul/Hangul.h"
#include "game/missions/AchievementWindow.h"
#include "game/missions/ChallengeWindow.h"
#include "game/missions/DailyMissionWindow.h"
#include "game/missions/FreeChestWindow.h"
#include "game/missions/MissionRow.h"
#include "game/presentation/HelpWindow.h"
#include "game/presentation/Legibility.h"
#include "game/presentation/Looks.h"
#include "game/presentation/SoundPlayer.h"
#include "game/presentation/TapFlowers.h"
#include "game/presentation/ToastPool.h"
#include "game/progression/HangulChart.h"
#include "game/progression/HangulChartPage.h"
#include "game/progression/HeroRosterPage.h"
#include "game/progression/StageMapPage.h"
#include "game/quiz/TextTables.h"
#include "game/quiz/Tutorial.h"
#include "game/rewards/BagPage.h"
#include "game/rewards/ChestOpening.h"
#include "game/rewards/ConfirmWindow.h"
#include "game/rewards/DetailPopup.h"
#include "game/rewards/ShopPage.h"
#include "game/scenes/BattleScene.h"
#include "game/scenes/GameController.h"
#include "game/scenes/PageNavigator.h"
#include "game/scenes/SaveNotice.h"
#include "game/scenes/Scenes.h"
#include "game/scenes/SettingsWindow.h"
#include "game/scenes/StageMap.h"
#include "game/scenes/UiKit.h"

namespace jq {

using eng::Color;
using eng::Node;
using eng::Vec2;

namespace {

// The controller object and its fixed children: 0 pages, 1 sound, 2 texts, 3 map,
// 4 battle, 5 floating numbers, last the value and Hangul tables.
// The controllers that need nothing of the root controller are made first and handed
// to it; the ones that report to it are made after it and given it.
GameController& build_controllers(Node& root, const Services& services) {
    Node& gc = root.add_child("GameControl");
    Node& pages = gc.add_child("PageControl");

    // Music, effects and voice each have a source of their own, so one can play over another.
    // Looping and streaming are set on the music source alone.
    Node& music = gc.add_child("MusicControl");
    auto& tune = music.add_child("Music").add<eng::AudioSource>();
    auto& effects = music.add_child("SE").add<eng::AudioSource>();
    auto& voice = music.add_child("Voice").add<eng::AudioSource>();
    tune.set_loop(true);
    tune.set_streaming(true);
    auto& sound = music.add<SoundPlayer>(tune, effects, voice, services.save);

    auto& texts = gc.add_child("Language").add<TextTables>();
    // Only the nodes for the map and the battle are made here, to hold their places as children 3
    // and 4. Their components follow at the end, because BattleController takes the
    // GameController, which in turn needs the sound, texts, floating numbers and tables that are
    // still being made at this point.
    Node& map = gc.add_child("MapControl");
    Node& battle = gc.add_child("BattleControl");
    auto& floating = gc.add_child("DamageTextControl").add<FloatingTextPool>();
    Node& tables = gc.add_child("Tables");
    auto& values = tables.add<HeroValues>();
    auto& korean = tables.add<Hangul>();

    // References to the five parts are passed to the constructor, so they must exist before this
    // line. What is assigned below goes through plain pointers instead, because BattleController
    // needs the finished controller as its host.
    auto& game = gc.add<GameController>(sound, texts, floating, values, korean, services);
    game.navigator = &pages.add<PageNavigator>(sound);
    game.backdrop = &map.add<BattleBackdrop>();
    game.battle = &battle.add<BattleController>(game);
    return game;
}

// The forest behind everything and the party resting at the campfire.
void build_camp(Node& root, GameController& game) {
    Node& scenery = root.add_child("Scenery");
    scenery.set_layer(-10);  // behind the world: the party rests in front of it
    ui::image(scenery, "Background", "Image/Map/Map_0", {0, 0}, {2440, 1372}).add<eng::CoverFit>();
    // The dusk is a child of the scenery and so belongs to the same layer, -10. It tints the
    // forest by 18 percent without darkening the heroes, who stand in front of that layer.
    Node& dusk = scenery.add_child("Dusk");
    dusk.set_size({4000, 2000});
    dusk.add<eng::Panel>(Color::rgb(0x2A1A40, 0.18f));

    (void)game;
}

// Level, gold and crystals in the top bar.
void build_top_bar(Node& canvas, GameController& game) {
    Node& bar = canvas.add_child("TopBar");
    bar.set_anchor(eng::AnchorX::kCenter, eng::AnchorY::kTop);
    // The bar is 110 high and its centre lies 55 below the top edge, so its upper side meets the
    // edge of the screen. The status row uses the same -55 and therefore runs along the middle of
    // the bar.
    bar.set_position({0, -55});
    bar.set_size({4000, 110});
    bar.add<eng::Image>("Image/UI/TopBar");

    Node& status = canvas.add_child("Status");
    status.set_anchor(eng::AnchorX::kLeft, eng::AnchorY::kTop);
    status.set_position({ui::kSideSafe, -55});
    // The field member is the address of one of the controller's text pointers. The loop below
    // creates the text and writes it through that address, so one row of the table both describes
    // a read-out and says where the controller will find it.
    struct Readout {
        const char* name;
        const char* icon;
        float x;
        eng::Text** field;
    };
    const Readout readouts[] = {{"Level", "Image/UI/Icon_Level", 0, &game.level_text},
                                {"Gold", "Image/UI/Icon_Gold", 300, &game.gold_text},
                                {"Crystal", "Image/UI/Icon_Crystal", 600, &game.crystal_text}};
    for (const Readout& r : readouts) {
        // Each read-out takes 300 units. The icon is 72 wide around x 36 and ends at 72. The value
        // is 200 wide around x 184, so its left-aligned digits begin at 84, which leaves a gap of
        // 12 and 16 units before the next read-out.
        Node& item = status.add_child(r.name);
        item.set_position({r.x, 0});
        ui::image(item, "Icon", r.icon, {36, 0}, {72, 72});
        *r.field = &ui::text(item, "Value", "", 36, eng::kWhite, {84 + 100, 0}, 200, eng::Align::kLeft);
    }
}

// The five pages; each is an empty container with its title until its contents come.
// The bag's list: one slot per item (gold and crystals first), each with its picture,
// its name and its count; touching a slot describes the item. The page places the
// slots it shows.
Node& build_bag(Node& content, GameController& game) {
    Node& list = content.add_child("List");
    for (int n = 0; n <= 10; ++n) {
        Node& slot = list.add_child("Item_" + std::to_string(n));
        slot.set_position(BagPage::cell(n));
        // The callback keeps its own copy of n, since the loop variable is gone by the time of a
        // touch. It reaches the popup through game at that moment, so hero_roster and its
        // detail_popup may be filled after this list is built.
        ui::button(slot, "Picture", "Image/Item/Item_" + std::to_string(n), {0, 10}, {120, 120},
                   [&game, n] { game.hero_roster->detail_popup->open_item(n); });
        ui::text(slot, "Count", "0", 30, ui::kPlum, {0, -72});
    }
    // The caller passes this node to the constructor of BagPage, which is why the list has to be
    // complete before the page component is added.
    return list;
}

// The roster: the hero's picture with the page turner on the left, the story and the
// four values in the middle, the skills, team skills and the page's buttons on the right.
void build_roster(Node& content, HeroRosterPage& roster) {
    Node& left = content.add_child("Hero");
    left.set_position({-520, 0});
    Node& pic = ui::image(left, "Char_img", "Character/Jieun", {0, 40}, {300, 400});
    // The roster page keeps pointers to the widgets made here and fills them when it redraws. The
    // picture, counter and texts given now are placeholders, so a new widget needs a field in
    // HeroRosterPage as well as a node here.
    roster.picture = pic.get<eng::Image>();
    auto& looks = pic.add<eng::Animator>();
    add_ui_look(looks, "Ima_Jump");
    roster.picture_looks = &looks;
    roster.page_counter = &ui::text(left, "Page_Text", "1 / 6", 30, ui::kPlum, {0, -220});
    ui::label_button(left, "Left", "Image/UI/ButtonBlue", "<", 36, eng::kWhite, {-120, -220}, {96, 96},
                     [&roster] { roster.turn_page(-1); });
    ui::label_button(left, "Right", "Image/UI/ButtonBlue", ">", 36, eng::kWhite, {120, -220}, {96, 96},
                     [&roster] { roster.turn_page(1); });

    Node& middle = content.add_child("About");
    middle.set_position({-110, 0});
    roster.description = &ui::text(middle, "Desc_Text", "", 26, ui::kPlum, {0, 90}, 440, eng::Align::kLeft);
    Node& values = middle.add_child("Values");
    values.set_position({0, -180});
    values.set_size({460, 110});
    values.add<eng::Panel>(ui::kPlum);
    // Fills a grid of two by two, row by row: g % 2 picks the column and g < 2 the upper row.
    // Value 0 lands at (-110, 27), value 1 at (120, 27) and value 3 at (120, -27).
    for (int g = 0; g < 4; ++g) {
        roster.value_texts[static_cast<size_t>(g)] = &ui::text(
            values, "Value_" + std::to_string(g), "", 28, eng::kWhite,
            {-110.0f + 230.0f * static_cast<float>(g % 2), g < 2 ? 27.0f : -27.0f}, 210, eng::Align::kLeft);
    }

    // The skills sit on a dark plate: their grey "not yet" labels read on it.
    Node& right = content.add_child("Skills");
    right.set_position({410, 0});
    Node& plate = right.add_child("Plate");
    plate.set_size({560, 540});
    plate.add<eng::Panel>(ui::kPlum);
    // Makes one skill icon with its label and hands both back through the pointers given. The
    // image pointer is required, while a null label pointer just means that the caller does not
    // keep the label. The slot is the number passed to describe_skill: 0 for the leader skill, 1
    // to 4 for the hero's own skills and 10 to 12 for the team skills.
    auto icon = [&roster](Node& row, const std::string& name, const std::string& sprite, float x, int slot,
                          eng::Image** image, eng::Text** label) {
        auto& b = ui::button(row, name, sprite, {x, 30}, {96, 96},
                             [&roster, slot] { roster.describe_skill(slot); });
        *image = b.node().get<eng::Image>();
        eng::Text& t = ui::text(row, name + "_Label", "", 24, eng::kWhite, {x, -40}, 104);
        if (label) *label = &t;
    };
    Node& skills = right.add_child("Own");
    skills.set_position({0, 150});
    icon(skills, "LeaderSkill_Btn", "Skill/LeaderSkill", -216, 0, &roster.leader_skill_image,
         &roster.leader_skill_label);
    // The own skills continue the row begun by the leader skill at -216, in steps of 108: k = 0
    // stands at -108 and k = 3 at 216. Icons are 96 wide, so 12 units stay free between them.
    // Sprites count from 1, hence k + 1, which is also the slot number.
    for (int k = 0; k < 4; ++k) {
        icon(skills, "Skill_Btn" + std::to_string(k), "Skill/0/Skill_" + std::to_string(k + 1),
             -108.0f + 108.0f * static_cast<float>(k), k + 1, &roster.skill_images[static_cast<size_t>(k)],
             &roster.skill_labels[static_cast<size_t>(k)]);
    }
    Node& team = right.add_child("Team");
    team.set_position({0, -30});
    const std::array<const char*, 3> team_names = {"潛能解放", "超治癒術", "粉碎重擊"};
    // The team skills' names are fixed, so their labels are written once here and the roster keeps
    // only the images. The label pointer starts as null and is filled by the icon helper before
    // set_text uses it.
    for (int j = 0; j < 3; ++j) {
        eng::Text* label = nullptr;
        icon(team, "TeamSkill_Btn" + std::to_string(j), "Skill/Team/TeamSkill_" + std::to_string(j),
             -160.0f + 160.0f * static_cast<float>(j), 10 + j,
             &roster.team_skill_images[static_cast<size_t>(j)], &label);
        label->set_text(team_names[static_cast<size_t>(j)]);
    }
    // The star, the hat and the unlock button are all created at (0, 0), one on top of another.
    // Their places come from the CentredRow added to the panel at the end, which is given this
    // node and a spacing of 24.
    Node& actions = right.add_child("Actions");
    actions.set_position({0, -210});
    roster.leader_star = &ui::button(actions, "LeaderStar", "Image/UI/Star", {0, 0}, {96, 96},
                                     [&roster] { roster.choose_leader(); });
    roster.hat_button = &ui::button(actions, "HatSet", "Image/UI/JaeyeolHat", {0, 0}, {96, 96},
                                    [&roster] { roster.toggle_hat(); });
    roster.unlock_button =
        &ui::label_button(actions, "UnLockBtn", "Image/UI/Button", "解鎖角色", 30, ui::kPlum, {0, 0},
                          {230, 96}, [&roster] { roster.ask_for_unlock(); });
    // The text is found by the child name "Label", which label_button gives to its caption. The
    // roster keeps it apart from the button so that it can change the wording without searching
    // again.
    roster.unlock_label = roster.unlock_button->node().find("Label")->get<eng::Text>();
    right.add<ui::CentredRow>(actions, 24);
}

// The shop: six entries in two rows of three, each with its picture, name, price, the
// count owned and a buy button.
void build_shop(Node& content, ShopPage& shop, const TextTables& texts) {
    Node& list = content.add_child("TouchBar");
    list.set_position({0, -10});
    // Two numberings meet here. The entry e runs from 0 and indexes the shop's own arrays, its
    // prices and buy(), while item is shifted by kFirstItem and indexes the item names and
    // pictures. Mixing them up would show one item and sell another.
    for (int e = 0; e < ShopPage::kEntries; ++e) {
        const size_t i = static_cast<size_t>(e);
        const int item = e + ShopPage::kFirstItem;
        // The column is e % 3 and the row is e < 3, so entry 4 stands at (0, -130). Entries are
        // 430 by 240, which leaves 20 units between columns and 15 between rows. A seventh entry
        // would land on top of the fourth.
        Node& entry =
            ui::image(list, "isItem_" + std::to_string(e), "Image/UI/PanelSmall",
                      {-450.0f + 450.0f * static_cast<float>(e % 3), e < 3 ? 125.0f : -130.0f}, {430, 240});
        ui::image(entry, "Picture", "Image/Item/Item_" + std::to_string(item), {-120, 25}, {130, 130});
        ui::text(entry, "Name", texts.item_name[static_cast<size_t>(item)][0], 30, ui::kPlum, {85, 70}, 230);
        Node& price = entry.add_child("Price");
        price.set_position({85, 20});
        // The icon alone shows the currency: the entry kCrystalEntry has its price marked with a
        // crystal and the other entries have a gold coin. The number beside it comes from the same
        // price function for both.
        const bool crystals = e == ShopPage::kCrystalEntry;
        ui::image(price, "Icon", crystals ? "Image/UI/Icon_Crystal" : "Image/UI/Icon_Gold", {-60, 0},
                  {44, 44});
        ui::text(price, "Value", BattleHost::with_thousands(ShopPage::price(e)), 30, ui::kPlum, {30, 0}, 130,
                 eng::Align::kLeft);
        shop.owned_texts[i] = &ui::text(entry, "Have", "", 24, ui::kPlum, {-120, -80}, 170);
        shop.buy_buttons[i] = &ui::label_button(entry, "Buy", "Image/UI/Button", "購買", 30, eng::kWhite,
                                                {85, -65}, {200, 96}, [&shop, e] { shop.buy(e); });
        // White with an outline: it reads on the orange button and on its grey, unusable look.
        outline(*shop.buy_buttons[i]->node().find("Label")->get<eng::Text>());
    }
}

void build_pages(Node& canvas, PageNavigator& control, GameController& game, const Services& services) {
    Node& group = canvas.add_child("PageGroup");
    control.page_group = &group;
    struct PageDef {
        const char* name;
        const char* title;
    };
    const PageDef pages[] = {{"Page_Character", "英雄"},
                             {"Page_Bag", "背包"},
                             {"Page_Battle", "冒險"},
                             {"Page_Shop", "商店"},
                             {"Page_KoreanForm", "40音表"}};
    // Both pointers are set inside the switch and used further down in the same pass of the loop,
    // once the page has its title and content node. They stay null in the passes before their page
    // is reached.
    HeroRosterPage* roster = nullptr;
    ShopPage* shop = nullptr;
    for (int i = 0; i < 5; ++i) {
        Node& page = group.add_child(pages[i].name);
        // A page is 1480 wide and centred at -100, so it spans -840 to 640 and leaves the right
        // side of the screen to the column of function buttons.
        page.set_position({-100, 40});
        page.set_size({1480, 680});
        // The plain case numbers must agree with kAdventure and kShop in PageNavigator, which the
        // lines below compare with i. If kShop were lowered below 3, build_shop would be handed a
        // shop pointer that is still null. The order of the table above must match too, since it
        // supplies the names and titles.
        switch (i) {
            case 0:
                roster = &page.add<HeroRosterPage>(game);
                break;
            case 1:  // the bag is given its list once the list is built, below
                break;
            case 2:
                game.stage_map = &page.add<StageMapPage>(game);
                break;
            case 3:
                shop = &page.add<ShopPage>(game);
                break;
            default:
                page.add<HangulChartPage>();
                break;
        }
        // The adventure page lies over the camp, so it only darkens behind its title,
        // over its list on the left; the others are cards.
        if (i == PageNavigator::kAdventure) {
            Node& plate = page.add_child("TitlePlate");
            plate.set_position({-400, 332});
            plate.set_size({360, 80});
            plate.add<eng::Panel>(ui::kShade);
            ui::text(plate, "Title", pages[i].title, 48, eng::kWhite, {0, 0});
        } else {
            Node& card = ui::image(page, "Card", "Image/UI/Panel", {0, 0}, {1480, 680});
            ui::text(card, "Title", pages[i].title, 48, ui::kPlum, {0, 270});
        }
        Node& content = page.add_child("Content");
        content.set_size({1360, 520});
        // Each builder runs after its page component exists because it writes into that
        // component's fields. The bag goes the other way round: its list is built first and passed
        // to the constructor. The stage map is built on the page itself instead of on the content
        // node.
        if (i == 0) build_roster(content, *roster);
        if (i == PageNavigator::kShop) build_shop(content, *shop, game.texts);
        if (i == 1) page.add<BagPage>(services, build_bag(content, game));
        if (i == PageNavigator::kAdventure) build_stage_map(page, *game.stage_map, game);
        // The scene opens on the adventure page, so that is the one page left active. build_tabs
        // makes the same choice when it raises the tab of that page; the two have to change
        // together.
        page.set_active(i == PageNavigator::kAdventure);
    }
}

// The tab bar: child 0 the bar, child 1 the five tabs (tab index = page number).
void build_tabs(Node& canvas, PageNavigator& control) {
    // This node holds both the bar and the tabs and is what the navigator keeps as home_button.
    // The chart and the tutorial receive it later, so whatever is added under it moves and hides
    // with the tab bar.
    Node& home = canvas.add_child("HomeBtn");
    home.set_anchor(eng::AnchorX::kCenter, eng::AnchorY::kBottom);
    home.set_position({0, 85});
    Node& bar = home.add_child("Bar");
    bar.set_size({4000, 170});
    bar.add<eng::Image>("Image/UI/BottomBar");
    Node& tabs = home.add_child("Tabs");
    tabs.set_position({0, 55});
    const std::array<const char*, 5> labels = {"英雄", "背包", "冒險", "商店", "40音表"};
    for (int i = 0; i < 5; ++i) {
        // Sets the starting look by hand, because no page switch has happened yet: the adventure
        // tab stands at the selected height and the others at the normal one.
        const float y = i == PageNavigator::kAdventure ? PageNavigator::kSelectedTabY : PageNavigator::kTabY;
        Node& tab = tabs.add_child("Tab_" + std::to_string(i));
        // Subtracting 2 centres the five tabs around 0: tab 0 is at -500, tab 2 at 0 and tab 4 at
        // 500. At 230 wide they stay 20 apart.
        tab.set_position({static_cast<float>(i - 2) * 250.0f, y});
        tab.set_size({230, 150});
        tab.add<eng::Button>().on_click([&control, i] { control.switch_page(i); });
        ui::image(tab, "Icon", "Image/UI/Tab_" + std::to_string(i), {0, 18}, {160, 112});
        ui::text(tab, "Label", labels[static_cast<size_t>(i)], 30, eng::kWhite, {0, -50});
    }
    control.home_button = &home;
}

// One function button: its icon on the right and its label on a dark plate.
eng::Button& function_button(Node& column, const char* name, const char* icon, const char* label, Vec2 pos,
                             std::function<void()> on_click) {
    // The button is 250 wide, so it reaches from -125 to 125. The icon covers 21 to 125 and ends
    // flush with the right side, while the label covers -120 to 20 and is aligned right, so that
    // short labels still sit next to the icon. The button is returned so that the caller can
    // attach a marker to it.
    Node& n = column.add_child(name);
    n.set_position(pos);
    n.set_size({250, 104});
    n.add<eng::Panel>(ui::kShade);
    auto& b = n.add<eng::Button>();
    b.on_click(std::move(on_click));
    ui::image(n, "Icon", icon, {73, 0}, {104, 104});
    ui::text(n, "Label", label, 30, eng::kWhite, {-50, 0}, 140, eng::Align::kRight);
    return b;
}

// The reward window: the entry's picture and caption on the card; a tap anywhere shows
// the next entry (the tap layer lies over the whole window, the card included).
ChestOpening& build_reward_window(Node& windows, GameController& game) {
    ui::Window w = ui::window(windows, "GetTreasure", "寶箱", {900, 700});
    auto& chests = w.root->add<ChestOpening>(game);
    w.close->node().set_active(false);  // entries not yet shown would be lost
    chests.picture =
        ui::image(*w.body, "Treasure", "Image/Item/Item_0", {0, 60}, {240, 240}).get<eng::Image>();
    // The caption's light green names read on a dark plate.
    Node& plate = w.body->add_child("CaptionPlate");
    // The plate is added before the caption and is 40 units wider than its text area, so a caption
    // of full width still has a margin of 20 on both sides.
    plate.set_position({0, -130});
    plate.set_size({760, 90});
    plate.add<eng::Panel>(ui::kPlum);
    chests.caption = &ui::text(*w.body, "GetText", "", 36, eng::kWhite, {0, -130}, 720);
    ui::text(*w.body, "Hint", "點擊畫面繼續", 28, ui::kPlum, {0, -220});
    auto& looks = w.card->add<eng::Animator>();
    add_ui_look(looks, "GetTreasure");
    chests.looks = &looks;
    Node& tap = w.root->add_child("Next");
    tap.set_size({4000, 2000});
    // The panel is fully transparent but is made a target for touches, which gives the button
    // below an area to be hit on. It is added after the window's card so that touches on the card
    // also reach it.
    tap.add<eng::Panel>(Color{0, 0, 0, 0}).set_raycast_target(true);
    tap.add<eng::Button>().on_click([&chests] { chests.next(); });
    return chests;
}

// The confirmation window: the question, the crystals owned, confirm and cancel.
ConfirmWindow& build_confirm_window(Node& windows, GameController& game, ChestOpening& chests) {
    ui::Window w = ui::window(windows, "Ask", "確認", {900, 560});
    // The window is given the chest window at construction, so build_reward_window has to run
    // first.
    auto& ask = w.root->add<ConfirmWindow>(game, chests);
    ask.question = &ui::text(*w.body, "Talk_Text", "", 34, ui::kPlum, {0, 90}, 720);
    Node& owned = w.body->add_child("HaveCrystal");
    owned.set_position({0, -10});
    ui::image(owned, "Icon", "Image/UI/Icon_Crystal", {-70, 0}, {64, 64});
    ask.crystals_owned = &ui::text(owned, "Value", "x 0", 32, ui::kPlum, {60, 0}, 200, eng::Align::kLeft);
    ask.yes_button = &ui::label_button(*w.body, "Yes_Btn", "Image/UI/Button", "確定", 32, eng::kWhite,
                                       {-150, -130}, {260, 100}, [&ask] { ask.confirm(); });
    ask.yes_label = ask.yes_button->node().find("Label")->get<eng::Text>();
    outline(*ask.yes_label);
    ui::label_button(*w.body, "No_Btn", "Image/UI/ButtonBlue", "取消", 32, eng::kWhite, {150, -130},
                     {260, 100}, [&ask] { ask.close(); });
    // The close button of the frame and the cancel button both go through ask.close(), so leaving
    // the question takes one path whichever of them is touched. Only the confirm button calls
    // confirm().
    w.close->on_click([&ask] { ask.close(); });
    return ask;
}

// The bodies of the four reward windows: the rows, the free chests' buttons, and the
// chest window they open (reached when a reward is collected, once the scene is built).
void build_reward_windows(GameController& game, const ui::Window& missions_window,
                          DailyMissionWindow& mission, AchievementWindow& achievement,
                          ChallengeWindow& challenge, FreeChestWindow& free_chests, Node& windows) {
    // The callback captures game and not the chest window itself. build_lobby_scene sets
    // chest_opening after this function has returned, so a pointer copied now would miss it. The
    // three windows below that open chests directly and the free chests all receive a copy of this
    // same callback.
    const ChestOpener chest = [&game](ChestKind kind) { game.chest_opening->open_chest(kind); };

    Node& mission_body = *missions_window.body;
    // Rows are 108 high and 118 apart, counted down from 236: row 0 is at 236, row 1 at 118 and
    // row 2 at 0. The index copied into each callback is the slot that collect() receives, so row
    // and slot must keep the same number.
    for (int i = 0; i < DailyMissionWindow::kSlots; ++i) {
        mission.rows[static_cast<size_t>(i)] = &MissionRow::build(
            mission_body, "Mission_" + std::to_string(i), {0, 236.0f - 118.0f * static_cast<float>(i)},
            {1040, 108}, [&mission, i] { mission.collect(i); });
    }
    mission.texts = &game.texts;
    // reports() throws until wire_reports has been called, which is why the scene calls
    // wire_reports just before this function. The free chests below depend on the same order.
    mission.reports = &game.reports();
    mission.open_chest = chest;

    // Fourteen achievements in two columns of seven, on a wider card.
    Node* achievement_card = windows.find("Achievement_Page/Card");
    // This window was built with the standard card of 1200 by 800. Enlarging the card does not
    // place its parts for the new size, so the title, close button and body are set by hand here.
    // The close button ends up 40 units inside the right and upper sides, as half the card is 680
    // by 450.
    achievement_card->set_size({1360, 900});
    achievement_card->find("Title")->set_position({0, 380});
    achievement_card->find("Close")->set_position({640, 410});
    Node& achievement_body = *achievement_card->find("Body");
    achievement_body.set_size({1260, 720});
    achievement_body.set_position({0, -50});
    Node& list = achievement_body.add_child("TouchBar");
    for (int a = 0; a < AchievementWindow::kCount; ++a) {
        // The first seven achievements fill the left column and the rest the right one, from top
        // to bottom. Number 9 gives 9 % 7 = 2, so it stands at x 316 and y 309 - 206 = 103. The
        // columns are 620 wide and 12 apart. With more than fourteen entries the right column
        // would run out of the list.
        const float x = a < 7 ? -316.0f : 316.0f;
        const float y = 309.0f - 103.0f * static_cast<float>(a % 7);
        achievement.rows[static_cast<size_t>(a)] = &MissionRow::build(
            list, "Row_" + std::to_string(a), {x, y}, {620, 98},
            [&achievement, a] { achievement.collect(a); }, ui::kBodyText);
    }
    achievement.list = &list;
    achievement.texts = &game.texts;
    achievement.open_chest = chest;

    Node& challenge_body = *windows.find("Challenge_Page/Card/Body");
    // The row is shown by the challenge window, but its reward is granted by the free chest window
    // under its own reward kind. That window is given the challenge further down, so the two are
    // linked in both directions and both must exist before this function runs.
    challenge.row = &MissionRow::build(challenge_body, "Mission", {0, 60}, {1040, 120}, [&free_chests] {
        free_chests.grant_free_reward(FreeReward::kChallengeChest);
    });
    challenge.open_chest = chest;

    Node& free_body = *windows.find("Advertise_Page/Card/Body");
    ui::image(free_body, "CopperGift", MissionRow::gift_sprite(3, false), {-260, 200}, {150, 150});
    free_chests.copper_button = &ui::label_button(
        free_body, "FreeCopper", "Image/UI/ButtonBlue", "免費領取", 32, eng::kWhite, {-260, 40}, {300, 110},
        [&free_chests] { free_chests.collect(FreeChestWindow::kCopper); });
    ui::image(free_body, "SilverGift", MissionRow::gift_sprite(2, false), {260, 200}, {150, 150});
    // The silver chest goes through grant_free_reward, while the copper chest and the gold track
    // below go through collect() with their own kind. The caption starts empty and is switched to
    // rich text, so tags can be used in what is written to it later.
    free_chests.silver_button = &ui::label_button(
        free_body, "FreeSilver", "Image/UI/ButtonBlue", "", 32, eng::kWhite, {260, 40}, {300, 110},
        [&free_chests] { free_chests.grant_free_reward(FreeReward::kSilverChest); });
    eng::Text& silver_label = *free_chests.silver_button->node().find("Label")->get<eng::Text>();
    silver_label.set_rich(true);
    silver_label.set_tag_scale(2.2f);
    free_chests.row = &MissionRow::build(free_body, "Mission", {0, -170}, {1040, 120}, [&free_chests] {
        free_chests.collect(FreeChestWindow::kGoldTrack);
    });
    free_chests.challenge = &challenge;
    free_chests.reports = &game.reports();
    free_chests.open_chest = chest;
    // The free chest window gets only this one function for updating the gold and crystal
    // read-outs, so it needs no access to the controller itself.
    free_chests.refresh_wallet = [&game] { game.refresh_wallet(); };
}

// The lesson buttons lie in rows of five.
int lesson_row(int lesson) { return lesson / 5; }

// The 40音表 page: the button that opens the chart and one button per lesson page; the
// chart itself (under the syllable sheet, over the pages and the function buttons) and
// the lesson window.
void build_hangul_chart(Node& root, Node& windows, GameController& game, PageNavigator& control) {
    // The chart is dereferenced at once, so game.hangul_chart must be set before this call. The
    // scene calls this function after build_battle, and after build_tabs as well, because the tab
    // bar is copied from the navigator a few lines below.
    HangulChart& chart = *game.hangul_chart;
    Node& layer = root.add_child("KoreanChart");
    // Layer 12 lies above the canvas at 10 and below the battle canvas at 15. The lesson window is
    // added under the windows node at 20 instead, so a lesson can be read over the chart.
    layer.set_layer(12);
    ui::Window w = ui::window(layer, "KoreanTable", "韓語40音表", {1840, 1000});
    chart.window = w.root;
    chart.tab_bar = control.home_button;
    w.close->on_click([&chart] { chart.open_close(false); });
    Node& vowels = w.body->add_child("Vowel");
    for (int i = 0; i < HangulChart::kRowCount; ++i) {
        Node& row = vowels.add_child("Row_" + std::to_string(i));
        row.set_position({0, 270.0f - 100.0f * static_cast<float>(i)});
        // The chart receives a fixed grid of rows and cells with empty captions and reuses it for
        // every page it shows. A cell's callback passes its place (i, j), not a syllable, so the
        // chart must translate the place according to what it currently shows.
        HangulChart::Row& r = chart.rows[static_cast<size_t>(i)];
        r.node = &row;
        r.label = &ui::text(row, "Vowel", "", 48, ui::kPlum, {-830, 0});
        Node& cells = row.add_child("Cells");
        for (int j = 0; j < HangulChart::kCellCount; ++j) {
            // Cells are 84 wide at steps of 86, starting at -740, so cell 3 is at -482. The gap is
            // only 2 units; a wider cell needs a wider step, or neighbours would compete for
            // touches.
            r.cells[static_cast<size_t>(j)] =
                &ui::label_button(cells, "Cell_" + std::to_string(j), "Image/UI/AnswerButton", "", 40,
                                  ui::kPlum, {-740.0f + 86.0f * static_cast<float>(j), 0}, {84, 96},
                                  [&chart, i, j] { chart.open_cell(i, j); });
        }
    }
    Node& pages = w.body->add_child("Pages");
    pages.set_position({0, -330});
    chart.page_caption = &ui::text(pages, "Caption", "", 34, ui::kPlum, {0, 0});
    chart.next_button = &ui::label_button(pages, "Next", "Image/UI/Button", "下一頁", 30, ui::kPlum, {420, 0},
                                          {200, 96}, [&chart] { chart.turn_page(1); });
    chart.previous_button = &ui::label_button(pages, "Previous", "Image/UI/Button", "上一頁", 30, ui::kPlum,
                                              {-420, 0}, {200, 96}, [&chart] { chart.turn_page(-1); });
    // The toggle's caption starts empty, and its text is kept in sheet_toggle_label so that the
    // chart can set the wording to fit the window that is open.
    auto& toggle = ui::label_button(pages, "SheetToggle", "Image/UI/ButtonBlue", "", 30, eng::kWhite,
                                    {720, 0}, {240, 96}, [&chart] { chart.change_windows(); });
    chart.sheet_toggle_label = toggle.node().find("Label")->get<eng::Text>();

    ui::Window lw = ui::window(windows, "KoreanDescription", "", {1400, 920});
    auto& lesson = lw.root->add<LessonWindow>(game);
    // The window is created with an empty title. The lesson keeps the title text of the frame and
    // can set a new heading for each page it opens.
    lesson.title = lw.card->find("Title")->get<eng::Text>();
    // The lessons' highlight colours are light: the body sits on a dark slate.
    Node& slate = lw.body->add_child("Slate");
    slate.set_size({1280, 680});
    slate.add<eng::Panel>(Color::rgb(0x3B2A4A, 0.92f));
    lesson.body = &ui::text(*lw.body, "Detail", "", 32, eng::kWhite, {0, 0}, 1200, eng::Align::kLeft);
    lesson.body->set_tag_scale(1.4f);
    lw.close->on_click([&lesson] { lesson.close(); });

    Node& content = *root.find("Canvas/PageGroup/Page_KoreanForm/Content");
    ui::label_button(content, "OpenTable", "Image/UI/ButtonBlue", "打開40音表", 36, eng::kWhite, {0, 172},
                     {420, 110}, [&chart] { chart.open_close(true); });
    ui::text(content, "LessonsCaption", "發音課程", 34, ui::kPlum, {0, 84});
    Node& lessons = content.add_child("Lessons");
    // The text column is read once, while the scene is being built. The captions of the lesson
    // buttons keep that choice for as long as this scene exists.
    const int column = game.save.text_column();
    for (int x = 0; x < LessonWindow::kPageCount; ++x) {
        const TextRow& row = game.texts.lesson_pages[static_cast<size_t>(x)];
        // Falls back to column 0 if the row has no entry for the chosen column: with column 2 and
        // a row of two texts, text 0 is used. A negative column turns into a huge unsigned number
        // and ends up at 0 in the same way. Each row needs at least one text.
        const std::string& text =
            row[static_cast<size_t>(column) < row.size() ? static_cast<size_t>(column) : 0];
        // The caption is the part of the page text before its first underscore, so "abc_def" gives
        // "abc"; a text with no underscore is used whole. The place is x % 5 across and
        // lesson_row(x) down: lesson 7 falls in column 2 of row 1, at (0, -112).
        ui::label_button(
            lessons, "Lesson_" + std::to_string(x), "Image/UI/Button", text.substr(0, text.find('_')), 28,
            ui::kPlum,
            {-520.0f + 260.0f * static_cast<float>(x % 5), -112.0f * static_cast<float>(lesson_row(x))},
            {250, 104}, [&lesson, x] { lesson.open_page(x); });
    }
}

// The tutorial: the guide's dialogue box over everything (a touch anywhere continues),
// 跳過教學 over the dialogue, and the pointer on a root of its own above both.
void build_tutorial(Node& root, const Services& services, GameController& game, PageNavigator& control,
                    Node& mission_body) {
    Node& teaching = root.add_child("Teaching");
    teaching.set_layer(30);
    // The tutorial takes the tab bar and the body of the mission window at construction, so both
    // must be built by now. The sound is passed as a callback, as it is for the other services
    // that need a single function.
    auto& tutorial = teaching.add<Tutorial>(services, game.texts, *control.home_button, mission_body);
    tutorial.play_sound_effect = [&game](const std::string& name) { game.sound.play_sound_effect(name); };
    Node& dialogue = teaching.add_child("Dialogue");
    dialogue.set_active(false);
    tutorial.dialogue = &dialogue;
    // The whole screen is the touch that continues; it keeps touches off what is below.
    Node& touch = dialogue.add_child("Continue");
    touch.set_size({4000, 2000});
    touch.add<eng::Panel>(Color::rgb(0x140E22, 0.25f)).set_raycast_target(true);
    auto& next = touch.add<eng::Button>();
    next.set_press_shrink(false);
    next.on_click([&tutorial] { tutorial.touch_to_continue(); });
    Node& box = ui::image(dialogue, "Box", "Image/UI/Dialogue", {0, 310}, {1560, 300});
    box.set_anchor(eng::AnchorX::kCenter, eng::AnchorY::kBottom);
    tutorial.face = ui::image(box, "Face", "Face/Teaching/f05", {-610, 40}, {280, 280}).get<eng::Image>();
    tutorial.progress = &ui::text(box, "Progress", "", 30, ui::kPlum, {420, 112}, 500, eng::Align::kRight);
    tutorial.talk_text = &ui::text(box, "Talk", "", 40, ui::kPlum, {110, -10}, 1080, eng::Align::kLeft);
    Node& end = ui::image(box, "TalkEnd", "Image/UI/Pointer", {640, -100}, {56, 56});
    // The marker for the end of a talk starts hidden, as does the dialogue itself; the tutorial
    // holds pointers to both and shows them when needed.
    end.set_active(false);
    tutorial.talk_end = &end;

    // A way out for a player who knows the game, on the flat left end of the tab bar:
    // clear of the tabs and of the page above.
    Node& skip = teaching.add_child("Skip");
    skip.set_anchor(eng::AnchorX::kLeft, eng::AnchorY::kBottom);
    ui::label_button(skip, "Button", "Image/UI/ButtonBlue", "跳過教學", 32, eng::kWhite,
                     {ui::kSideSafe + 135, 62}, {270, 100}, [&tutorial] { tutorial.skip(); });

    // The pointer has a root of its own, so hiding the teaching node does not hide it. It
    // therefore starts inactive by itself and is switched through tutorial.pointer.
    Node& marks = root.add_child("TeachingPointer");
    marks.set_layer(31);
    Node& pointer = ui::image(marks, "Pointer", "Image/UI/Pointer", {0, 0}, {150, 150});
    pointer.set_active(false);
    pointer.add<TutorialPointer>(tutorial);
    tutorial.pointer = &pointer;

    // The control each step's pointer marks, the first one shown of its list.
    Node* const stage_entry = root.find("Canvas/PageGroup/Page_Battle/TouchBar/Stage0");
    Node* const first_letter = root.find("Canvas/PageGroup/Page_Battle/Dec/Card/Voices/Letter0");
    Node* const battle_button = root.find("Canvas/PageGroup/Page_Battle/Dec/Card/Battle");
    Node* const attack = root.find("BattleCanvas/Command/Main/Attack");
    Node* const normal_attack = root.find("BattleCanvas/Command/Skill/Heroes/NormalAttack");
    Node* const skill1 = root.find("BattleCanvas/Command/Skill/Heroes/Skill1");
    Node* const use_skill = root.find("BattleCanvas/ItemDec/Card/Body/UseSkill");
    // This line and the next go through the battle controller's result panel and quiz panel, so
    // build_battle must have set them before. The paths above depend on earlier steps as well,
    // which is why the tutorial is built after the stage map and the battle screen.
    Node* const go_home = game.battle->result_panel->go_home->find("Home");
    QuizPanel* const quiz = game.battle->quiz_panel;
    // Returns the first node of the list that is really visible, counting hidden parents, so an
    // active button inside a closed popup is passed over. Null entries are skipped, and null comes
    // back if nothing is visible.
    auto first_shown = [](std::initializer_list<Node*> nodes) -> Node* {
        for (Node* n : nodes) {
            if (n && n->active_in_hierarchy()) return n;
        }
        return nullptr;
    };
    // Everything is captured by value, because this function outlives the local variables here.
    // The nodes are looked up once and copied as pointers; only whether they are visible is tested
    // afresh on each call.
    tutorial.target_of = [=](int pos) -> Node* {
        switch (pos) {
            case 0:
                return stage_entry;
            case 1:
                return first_letter;
            case 2:
                return battle_button;
            case 3:
                return attack;
            case 4:
                // The order of the list is the priority. While the popup with the use button is
                // open, the pointer marks that button; otherwise it marks the attack behind it.
                // Step 6 works the same way and goes from the popup to the skill and then back to
                // the main attack button.
                return first_shown({use_skill, normal_attack});
            case 5:
            case 7: {
                // While the quiz runs: the right answer, the only one the tutorial takes.
                const int right = quiz->score.right_button;
                // The right answer changes with each question, so it is read at the time of the
                // call. A negative number or one past the list of buttons gives null, so no button
                // is marked. The range is tested as a signed number before the cast, since a cast
                // -1 would become a huge index.
                if (right < 0 || right >= static_cast<int>(quiz->option_buttons.size())) return nullptr;
                eng::Button* b = quiz->option_buttons[static_cast<size_t>(right)];
                return b ? first_shown({&b->node()}) : nullptr;
            }
            case 6:
                return first_shown({use_skill, skill1, attack});
            default:
                return go_home;
        }
    };
    // The whole tutorial is inactive until something starts it, so its screen-wide touch layer
    // cannot take touches meant for the pages.
    teaching.set_active(false);
    game.tutorial = &tutorial;
}

}  // namespace

// The order of the calls follows what each step reads. Pages and tabs come first, then the
// windows, with wire_reports ahead of the reward windows. build_battle follows, and after it the
// roster's callbacks, the chart and the tutorial. The function buttons come late, because they
// need the windows they open and the tutorial that locks them.
void build_lobby_scene(eng::Engine& engine, Node& root, const GameOptions& options) {
    const Services services = Services::of(engine);
    GameController& game = build_controllers(root, services);
    PageNavigator& control = *game.navigator;
    build_camp(root, game);

    Node& canvas = root.add_child("Canvas");
    // The layers decide what covers what: scenery -10, pages 10, syllable chart 12, battle 15,
    // windows 20, toasts 25, tutorial 30, its pointer 31 and touch flowers 40. A new root node has
    // to be given a number that fits between these.
    canvas.set_layer(10);
    build_top_bar(canvas, game);
    build_pages(canvas, control, game, services);
    build_tabs(canvas, control);

    // Windows, built hidden above everything else; each is opened by its button.
    Node& windows = root.add_child("Windows");
    windows.set_layer(20);
    // Builds a window and its page component, despite the name; showing it is left to the page's
    // open_page. The page argument is a null pointer that is never read: its type alone tells the
    // lambda which component to make. The card is 1200 by 800 unless a caller asks for another
    // size.
    auto open_window = [&windows, &game, &services](const char* name, const char* title, auto* page,
                                                    Vec2 card = {1200, 800}) {
        ui::Window w = ui::window(windows, name, title, card);
        using Page = std::remove_pointer_t<decltype(page)>;
        // The page types take different constructor arguments. The inner lambda is called on the
        // spot and picks the right set with if constexpr, so for each type only the matching
        // branch is compiled. A new page type with other arguments needs a branch of its own here.
        auto& p = [&]() -> Page& {
            if constexpr (std::is_same_v<Page, SettingsWindow>) {
                return w.root->add<Page>(game.sound, game.hangul, services);
            } else if constexpr (std::is_same_v<Page, HelpWindow>) {
                return w.root->add<Page>(game.sound, game.texts.help_pages, services.save);
            } else {
                return w.root->add<Page>(game.sound, services);
            }
        }();
        // Capturing the reference p by reference binds the callback to the page component and not
        // to the local name, so it stays valid after this lambda returns, for as long as the
        // component exists.
        w.close->on_click([&p] { p.close_page(); });
        return std::pair<ui::Window, Page*>{w, &p};
    };
    // Each window's page; the mission and settings windows' bodies are filled below.
    const auto missions = open_window("Mission_Page", "每日任務", static_cast<DailyMissionWindow*>(nullptr));
    auto* mission = missions.second;
    auto* achievement =
        open_window("Achievement_Page", "成就", static_cast<AchievementWindow*>(nullptr)).second;
    auto* challenge = open_window("Challenge_Page", "挑戰", static_cast<ChallengeWindow*>(nullptr)).second;
    auto* free_chests =
        open_window("Advertise_Page", "免費寶箱", static_cast<FreeChestWindow*>(nullptr)).second;
    const auto settings = open_window("System_Page", "設定", static_cast<SettingsWindow*>(nullptr));
    auto* system = settings.second;
    const auto help_window =
        open_window("Description_Page", "說明", static_cast<HelpWindow*>(nullptr), {1560, 980});
    auto* help = help_window.second;
    {
        // A row of the topics over the page of the one chosen.
        Node& body = *help_window.first.body;
        // The topic buttons are 150 wide and 160 apart from -640, so topic 3 is at -160. Their
        // captions are cut at the first underscore of the help page's first text, the same rule as
        // for the lesson buttons.
        Node& topics = body.add_child("Topics");
        topics.set_position({0, 330});
        for (int x = 0; x < HelpWindow::kTopicCount; ++x) {
            const std::string& page = game.texts.help_pages[static_cast<size_t>(x)][0];
            ui::label_button(topics, "Topic_" + std::to_string(x), "Image/UI/Button",
                             page.substr(0, page.find('_')), 26, ui::kPlum,
                             {-640.0f + 160.0f * static_cast<float>(x), 0}, {150, 96},
                             [help, x] { help->open_topic(x); });
        }
        help->title = &ui::text(body, "Heading", "", 40, ui::kPlum, {0, 240});
        Node& slate = body.add_child("Slate");
        slate.set_position({0, -90});
        slate.set_size({1420, 590});
        slate.add<eng::Panel>(Color::rgb(0x3B2A4A, 0.92f));
        help->body = &ui::text(body, "Detail", "", 28, eng::kWhite, {0, -90}, 1360, eng::Align::kLeft);
        help->body->set_tag_scale(1.3f);
    }
    game.day_missions = mission;
    game.achievement = achievement;
    game.challenge = challenge;
    game.free_chests = free_chests;
    game.wire_reports(*mission, *achievement, *challenge);
    build_reward_windows(game, missions.first, *mission, *achievement, *challenge, *free_chests, windows);

    // The settings window's options.
    {
        Node& body = *settings.first.body;
        Node& sound = body.add_child("SoundChoose");
        sound.set_position({0, 200});
        ui::text(sound, "MusicCaption", "音樂", 36, ui::kPlum, {-360, 0});
        // The button is built with the picture for step 0, and the window keeps its image so that
        // it can show the current volume instead. A touch passes the channel to step_volume, so
        // both buttons share one method.
        system->music_image = ui::button(sound, "Music", "Image/UI/Music_0", {-220, 0}, {112, 112},
                                         [system] { system->step_volume(VolumeChannel::kMusic); })
                                  .node()
                                  .get<eng::Image>();
        ui::text(sound, "SECaption", "音效", 36, ui::kPlum, {120, 0});
        system->effect_image = ui::button(sound, "SE", "Image/UI/SE_0", {260, 0}, {112, 112},
                                          [system] { system->step_volume(VolumeChannel::kSe); })
                                   .node()
                                   .get<eng::Image>();
        system->volume_buttons = &sound;

        // Builds one row of three choices at x -150, 100 and 350 and returns the row, so the
        // window can mark the chosen button. The voice flag decides which setting a touch changes;
        // the index of the button is the value passed on, so the order of the labels carries
        // meaning.
        auto options_row = [&body, system](const char* name, const char* caption, float y,
                                           const std::array<const char*, 3>& labels, bool voice) {
            Node& row = body.add_child(name);
            row.set_position({0, y});
            ui::text(row, "Caption", caption, 36, ui::kPlum, {-360, 0});
            for (int i = 0; i < 3; ++i) {
                ui::label_button(
                    row, "Option_" + std::to_string(i), "Image/UI/Button", labels[static_cast<size_t>(i)], 32,
                    ui::kPlum, {-150.0f + 250.0f * static_cast<float>(i), 0}, {230, 100}, [system, i, voice] {
                        if (voice) {
                            system->choose_voice_actor(i);
                        } else {
                            system->choose_question_kind(i);
                        }
                    });
            }
            return &row;
        };
        system->voice_buttons = options_row("VoiceChoose", "語音", 60, {"Vos", "Ilu", "Marn"}, true);
        // Vos, Ilu and Marn are the three voices that read the Korean aloud: said under
        // their buttons, since the names alone say nothing.
        ui::text(*system->voice_buttons, "Hint", "三種朗讀韓語的聲音", 28, ui::kPlum, {100, -78});
        system->question_buttons =
            options_row("ExamQuestions", "題型", -160, {"聽音辨字", "羅馬拼音", "綜合題型"}, false);
        // Called after the volume images and both option rows have been assigned; any new part of
        // this window has to be filled before this line.
        system->check_parts();
    }

    // The chest window, the battle screen and the tutorial: opened by their flows.
    ChestOpening& chests = build_reward_window(windows, game);
    game.chest_opening = &chests;
    ConfirmWindow& ask = build_confirm_window(windows, game, chests);
    Node& battle_ui = root.add_child("BattleCanvas");
    battle_ui.set_layer(15);
    // The battle screen is built under the controller made at the start and is given the roster
    // page, found by its path. The lines that follow read the controller's battle, hero_roster and
    // jaeyeols_hat fields, so they cannot move ahead of this call.
    build_battle(engine, *root.find("GameControl"), battle_ui, game,
                 *root.find("Canvas/PageGroup/Page_Character")->get<HeroRosterPage>());
    game.battle->lobby_backdrop = root.find("Scenery");
    HeroRosterPage& roster = *game.hero_roster;
    roster.jaeyeols_hat = game.jaeyeols_hat;
    // The roster does not know the confirmation window; it asks through this callback with the
    // hero's number. The confirmation window holds the chest window, whose on_unlocked below then
    // brings the change back to the roster.
    roster.ask_unlock = [&ask](int hero) { ask.ask_unlock(hero); };
    auto* bag = root.find("Canvas/PageGroup/Page_Bag")->get<BagPage>();
    chests.on_items_changed = [bag] { bag->redraw(); };
    // The hero's number is ignored, because everything that depends on the unlocked heroes is
    // refreshed as a whole: the page, the team skills, the achievement count and the party at the
    // camp.
    chests.on_unlocked = [&game, &roster](int) {
        roster.redraw();
        roster.redraw_team_skills();
        game.report_unlocked_heroes();
        game.battle->hero_party->return_to_camp();
    };
    build_hangul_chart(root, windows, game, control);
    // The popup lives on the battle canvas, at layer 15, and serves the main pages too. The
    // navigator gets the same node, and the tutorial looks for its use button inside it.
    control.detail_popup = battle_ui.find("ItemDec");
    Node& push = root.add_child("PushPool");
    push.set_layer(25);
    // One pool serves the controller, the stage map and the shop. The two pages were made before
    // it existed, so their pointers are filled in here.
    game.toasts = &push.add<ToastPool>(services.log);
    game.stage_map->toasts = game.toasts;
    root.find("Canvas/PageGroup/Page_Shop")->get<ShopPage>()->toasts = game.toasts;

    build_tutorial(root, services, game, control, *missions.first.body);

    // Function buttons: a column on the right edge, the two links and quit in the
    // top bar's right corner (measured from the top edge, so they stay in the bar).
    Node& functions = canvas.add_child("FunctionBtn");
    functions.set_anchor(eng::AnchorX::kRight, eng::AnchorY::kCenter);
    // The buttons are 250 wide and placed by their centre, so half of that, 125, is added to the
    // side margin. Their right side then lies exactly kSideSafe from the edge.
    const float column_x = -ui::kSideSafe - 125;
    struct Fn {
        const char* name;
        const char* icon;
        const char* label;
        std::function<void()> click;
    };
    // The order matters: the first four entries are the windows with rewards, and the loop below
    // gives a marker to just those. The four assignments after the loop use the same positions, so
    // a button inserted among them would shift the markers to the wrong windows.
    const Fn column[] = {
        {"Missions", "Image/UI/Func_Missions", "任務", [mission] { mission->open_page(); }},
        {"Achievements", "Image/UI/Func_Achievements", "成就", [achievement] { achievement->open_page(); }},
        {"Challenge", "Image/UI/Func_Challenge", "挑戰", [challenge] { challenge->open_page(); }},
        {"FreeChest", "Image/UI/Func_FreeChest", "免費寶箱", [free_chests] { free_chests->open_page(); }},
        {"Settings", "Image/UI/Func_Settings", "設定", [system] { system->open_page(); }},
        {"Help", "Image/UI/Func_Help", "說明", [help] { help->open_page(); }},
    };
    std::array<Node*, 4> badges{};
    for (int i = 0; i < 6; ++i) {
        eng::Button& b =
            function_button(functions, column[i].name, column[i].icon, column[i].label,
                            {column_x, 290.0f - 116.0f * static_cast<float>(i)}, column[i].click);
        // The four reward windows mark their button while something can be collected.
        if (i < 4) {
            // The marker is a child of its button, so it moves and hides with it. It starts hidden
            // and is handed to the window, which switches it.
            Node& badge = ui::image(b.node(), "Complete_icon", "Image/UI/NewMarker", {118, 40}, {44, 44});
            badge.set_active(false);
            badges[static_cast<size_t>(i)] = &badge;
        }
    }
    mission->badge = badges[0];
    achievement->badge = badges[1];
    challenge->badge = badges[2];
    free_chests->badge = badges[3];
    const float corner_y = -55;
    // The three corner buttons are 96 wide. Half of that, 48, keeps the first one inside the side
    // margin, and each further button is 112 to the left, which leaves 16 units between them.
    ui::button(functions, "Quit", "Image/UI/Func_Quit", {-ui::kSideSafe - 48, corner_y}, {96, 96},
               [&game] { game.quit_game(); })
        .node()
        .set_anchor(eng::AnchorX::kCenter, eng::AnchorY::kTop);
    ui::button(functions, "Instagram", "Image/UI/Func_Social1", {-ui::kSideSafe - 48 - 112, corner_y},
               {96, 96}, [&game] { game.open_instagram_page(); })
        .node()
        .set_anchor(eng::AnchorX::kCenter, eng::AnchorY::kTop);
    ui::button(functions, "Facebook", "Image/UI/Func_Social0", {-ui::kSideSafe - 48 - 224, corner_y},
               {96, 96}, [&game] { game.open_facebook_page(); })
        .node()
        .set_anchor(eng::AnchorX::kCenter, eng::AnchorY::kTop);
    control.function_buttons = &functions;
    // The group sits on the node that holds the column, the two links and quit, so the tutorial
    // can lock all of these buttons through one object.
    game.tutorial->locked_while_running = &functions.add<eng::Group>();

    // Debugging only (--debug): ends the current battle at once.
    if (options.debug) {
        Node& debug = canvas.add_child("Debug");
        debug.set_anchor(eng::AnchorX::kLeft, eng::AnchorY::kTop);
        debug.set_position({ui::kSideSafe + 150, -170});
        ui::label_button(debug, "TestBattle", "Image/UI/ButtonGrey", "測試戰鬥", 30, ui::kPlum, {0, 0},
                         {300, 100}, [&game] { game.rig_battle_for_test(); });
        // Answers the question on show, right or wrong, for scripted runs.
        Node& answers = debug.add_child("Answers");
        answers.set_position({0, -760});
        QuizPanel* topic = game.battle->quiz_panel;
        ui::label_button(answers, "Right", "Image/UI/AnswerButton_Right", "答對", 28, ui::kPlum, {-80, 0},
                         {150, 96}, [topic] { topic->choose_option(topic->score.right_button); });
        // Picks the option after the right one and wraps around: with the right answer at 3 of 4
        // options, (3 + 1) % 4 gives 0. The lower limit of 2 prevents a division by zero when
        // there are no options, and keeps the result different from the right answer when there is
        // just one.
        ui::label_button(answers, "Wrong", "Image/UI/AnswerButton_Wrong", "答錯", 28, ui::kPlum, {80, 0},
                         {150, 96}, [topic] {
                             topic->choose_option((topic->score.right_button + 1) %
                                                  std::max(2, topic->score.option_count));
                         });
        // One button per stage, for starting any battle before the stage map exists.
        Node& stages = debug.add_child("Stages");
        stages.set_position({0, -120});
        // Three buttons to a row, using the remainder for the column and whole division for the
        // row: stage 7 is at (0, -200), and stage 15 stands alone in the sixth row.
        for (int st = 0; st < 16; ++st) {
            ui::label_button(
                stages, "Stage" + std::to_string(st), "Image/UI/ButtonGrey", std::to_string(st), 28,
                ui::kPlum,
                {-100.0f + 100.0f * static_cast<float>(st % 3), -100.0f * static_cast<float>(st / 3)},
                {96, 96}, [&game, st] { game.battle->start_battle(st); });
        }
    }
    add_save_notice(root);
    // Over everything, taking no touch: a flower wherever the screen is touched.
    Node& flowers = root.add_child("Flower");
    // The flowers have the highest layer in the scene, so they also appear over the tutorial and
    // its pointer. Whatever is given a higher number would cover them.
    flowers.set_layer(40);
    flowers.add<TapFlowers>();
}

}  // namespace jq
