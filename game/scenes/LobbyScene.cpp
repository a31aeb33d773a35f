#include "game/scenes/LobbyScene.h"

#include <algorithm>
#include <array>
#include <functional>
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
#include "game/battle/Party.h"
#include "game/battle/QuizPanel.h"
#include "game/combat/FloatingTextPool.h"
#include "game/combat/HeroValues.h"
#include "game/hangul/Hangul.h"
#include "game/missions/AchievementWindow.h"
#include "game/missions/ChallengeWindow.h"
#include "game/missions/DailyMissionWindow.h"
#include "game/missions/FreeChestWindow.h"
#include "game/presentation/HelpWindow.h"
#include "game/presentation/SoundPlayer.h"
#include "game/presentation/ToastPool.h"
#include "game/progression/HangulChartPage.h"
#include "game/progression/HeroRosterPage.h"
#include "game/progression/StageMapPage.h"
#include "game/quiz/TextTables.h"
#include "game/quiz/Tutorial.h"
#include "game/rewards/BagPage.h"
#include "game/rewards/ChestOpening.h"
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

    Node& music = gc.add_child("MusicControl");
    auto& tune = music.add_child("Music").add<eng::AudioSource>();
    auto& effects = music.add_child("SE").add<eng::AudioSource>();
    auto& voice = music.add_child("Voice").add<eng::AudioSource>();
    tune.set_loop(true);
    tune.set_streaming(true);
    auto& sound = music.add<SoundPlayer>(tune, effects, voice, services.save);

    auto& texts = gc.add_child("Language").add<TextTables>();
    Node& map = gc.add_child("MapControl");
    Node& battle = gc.add_child("BattleControl");
    auto& floating = gc.add_child("DamageTextControl").add<FloatingTextPool>();
    Node& tables = gc.add_child("Tables");
    auto& values = tables.add<HeroValues>();
    auto& korean = tables.add<Hangul>();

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
    Node& dusk = scenery.add_child("Dusk");
    dusk.set_size({4000, 2000});
    dusk.add<eng::Panel>(Color::rgb(0x2A1A40, 0.18f));

    (void)game;
}

// Level, gold and crystals in the top bar.
void build_top_bar(Node& canvas, GameController& game) {
    Node& bar = canvas.add_child("TopBar");
    bar.set_anchor(eng::AnchorX::kCenter, eng::AnchorY::kTop);
    bar.set_position({0, -55});
    bar.set_size({4000, 110});
    bar.add<eng::Image>("Image/UI/TopBar");

    Node& status = canvas.add_child("Status");
    status.set_anchor(eng::AnchorX::kLeft, eng::AnchorY::kTop);
    status.set_position({ui::kSideSafe, -55});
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
        ui::button(slot, "Picture", "Image/Item/Item_" + std::to_string(n), {0, 10}, {120, 120},
                   [&game, n] { game.hero_roster->detail_popup->open_item(n); });
        ui::text(slot, "Count", "0", 30, ui::kPlum, {0, -72});
    }
    return list;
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
    for (int i = 0; i < 5; ++i) {
        Node& page = group.add_child(pages[i].name);
        page.set_position({-100, 40});
        page.set_size({1480, 680});
        switch (i) {
            case 0:
                page.add<HeroRosterPage>(game);
                break;
            case 1:  // the bag is given its list once the list is built, below
                break;
            case 2:
                game.stage_map = &page.add<StageMapPage>(game);
                break;
            case 3:
                page.add<ShopPage>();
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
        if (i == 1) page.add<BagPage>(services, build_bag(content, game));
        if (i == PageNavigator::kAdventure) build_stage_map(page, *game.stage_map, game);
        page.set_active(i == PageNavigator::kAdventure);
    }
}

// The tab bar: child 0 the bar, child 1 the five tabs (tab index = page number).
void build_tabs(Node& canvas, PageNavigator& control) {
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
        const float y = i == PageNavigator::kAdventure ? PageNavigator::kSelectedTabY : PageNavigator::kTabY;
        Node& tab = tabs.add_child("Tab_" + std::to_string(i));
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

}  // namespace

void build_lobby_scene(eng::Engine& engine, Node& root, const GameOptions& options) {
    const Services services = Services::of(engine);
    GameController& game = build_controllers(root, services);
    PageNavigator& control = *game.navigator;
    build_camp(root, game);

    Node& canvas = root.add_child("Canvas");
    canvas.set_layer(10);
    build_top_bar(canvas, game);
    build_pages(canvas, control, game, services);
    build_tabs(canvas, control);

    // Windows, built hidden above everything else; each is opened by its button.
    Node& windows = root.add_child("Windows");
    windows.set_layer(20);
    auto open_window = [&windows, &game, &services](const char* name, const char* title, auto* page) {
        ui::Window w = ui::window(windows, name, title, {1200, 800});
        using Page = std::remove_pointer_t<decltype(page)>;
        auto& p = [&]() -> Page& {
            if constexpr (std::is_same_v<Page, SettingsWindow>) {
                return w.root->add<Page>(game.sound, game.hangul, services);
            } else if constexpr (std::is_same_v<Page, HelpWindow>) {
                return w.root->add<Page>(game.sound);
            } else {
                return w.root->add<Page>(game.sound, services);
            }
        }();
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
    auto* help = open_window("Description_Page", "說明", static_cast<HelpWindow*>(nullptr)).second;
    game.day_missions = mission;
    game.achievement = achievement;
    game.challenge = challenge;
    game.free_chests = free_chests;
    game.wire_reports(*mission, *achievement, *challenge);

    // The settings window's options.
    {
        Node& body = *settings.first.body;
        Node& sound = body.add_child("SoundChoose");
        sound.set_position({0, 200});
        ui::text(sound, "MusicCaption", "音樂", 36, ui::kPlum, {-360, 0});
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
        system->check_parts();
    }

    // The chest window, the battle screen and the tutorial: opened by their flows.
    game.chest_opening =
        &ui::window(windows, "GetTreasure", "寶箱", {900, 700}).root->add<ChestOpening>(services);
    Node& battle_ui = root.add_child("BattleCanvas");
    battle_ui.set_layer(15);
    build_battle(engine, *root.find("GameControl"), battle_ui, game,
                 *root.find("Canvas/PageGroup/Page_Character")->get<HeroRosterPage>());
    game.battle->lobby_backdrop = root.find("Scenery");
    // The camp's forest shows only while the map has not yet slid over the whole window.
    root.find("Scenery")->set_hidden_under(game.backdrop->map_node);
    control.detail_popup = battle_ui.find("ItemDec");
    Node& push = root.add_child("PushPool");
    push.set_layer(25);
    game.toasts = &push.add<ToastPool>(services.log);
    game.stage_map->toasts = game.toasts;

    Node& teaching = root.add_child("Teaching");
    teaching.set_layer(30);
    auto& tutorial = teaching.add<Tutorial>(services, *control.home_button, *missions.first.body);
    // The guide's dialogue box, hidden until the guided steps are in.
    teaching.add_child("Dialogue").set_active(false);
    // Until the guided steps are in, a new player leaves the tutorial with this button,
    // on the flat left end of the tab bar: clear of the tabs and of the page above.
    Node& skip = teaching.add_child("Skip");
    skip.set_anchor(eng::AnchorX::kLeft, eng::AnchorY::kBottom);
    ui::label_button(skip, "Button", "Image/UI/ButtonBlue", "跳過教學", 32, eng::kWhite,
                     {ui::kSideSafe + 135, 62}, {270, 100}, [&tutorial] { tutorial.skip(); });
    teaching.set_active(false);
    game.tutorial = &tutorial;

    // Function buttons: a column on the right edge, the two links and quit in the
    // top bar's right corner (measured from the top edge, so they stay in the bar).
    Node& functions = canvas.add_child("FunctionBtn");
    functions.set_anchor(eng::AnchorX::kRight, eng::AnchorY::kCenter);
    const float column_x = -ui::kSideSafe - 125;
    struct Fn {
        const char* name;
        const char* icon;
        const char* label;
        std::function<void()> click;
    };
    const Fn column[] = {
        {"Missions", "Image/UI/Func_Missions", "任務", [mission] { mission->open_page(); }},
        {"Achievements", "Image/UI/Func_Achievements", "成就", [achievement] { achievement->open_page(); }},
        {"Challenge", "Image/UI/Func_Challenge", "挑戰", [challenge] { challenge->open_page(); }},
        {"FreeChest", "Image/UI/Func_FreeChest", "免費寶箱", [free_chests] { free_chests->open_page(); }},
        {"Settings", "Image/UI/Func_Settings", "設定", [system] { system->open_page(); }},
        {"Help", "Image/UI/Func_Help", "說明", [help] { help->open_page(); }},
    };
    for (int i = 0; i < 6; ++i) {
        function_button(functions, column[i].name, column[i].icon, column[i].label,
                        {column_x, 290.0f - 116.0f * static_cast<float>(i)}, column[i].click);
    }
    const float corner_y = -55;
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
        ui::label_button(answers, "Wrong", "Image/UI/AnswerButton_Wrong", "答錯", 28, ui::kPlum, {80, 0},
                         {150, 96}, [topic] {
                             topic->choose_option((topic->score.right_button + 1) %
                                                  std::max(2, topic->score.option_count));
                         });
        // One button per stage, for starting any battle before the stage map exists.
        Node& stages = debug.add_child("Stages");
        stages.set_position({0, -120});
        for (int st = 0; st < 16; ++st) {
            ui::label_button(
                stages, "Stage" + std::to_string(st), "Image/UI/ButtonGrey", std::to_string(st), 28,
                ui::kPlum,
                {-100.0f + 100.0f * static_cast<float>(st % 3), -100.0f * static_cast<float>(st / 3)},
                {96, 96}, [&game, st] { game.battle->start_battle(st); });
        }
    }
    add_save_notice(root);
}

}  // namespace jq
