/*
 * Assembles the battle as a tree of nodes, attaches the components that run it and hands the
 * controllers pointers to the parts they drive. build_battle is the entry: it sets the camera and
 * map, then has the helpers build the party, the command menu and the quiz, and adds the popup,
 * panels and overlays itself. The parts meet only through those stored pointers and through click
 * handlers that capture components by reference, so the nodes must live as long as their users.
 * Some links are made late, because the objects at both ends have to exist first.
 */
#include "game/scenes/BattleScene.h"

#include <array>
#include <string>

#include "engine/core/animator.h"
#include "engine/core/cover_fit.h"
#include "engine/core/engine.h"
#include "engine/core/widgets.h"
#include "game/battle/BattleBackdrop.h"
#include "game/battle/BattleController.h"
#include "game/battle/BattleResult.h"
#include "game/battle/CommandMenu.h"
#include "game/battle/Party.h"
#include "game/battle/QuizPanel.h"
#include "game/combat/BattleEffects.h"
#include "game/combat/FloatingTextPool.h"
#include "game/combat/ScreenShake.h"
#include "game/enemies/EnemyStats.h"
#include "game/enemies/EnemyTemplates.h"
#include "game/presentation/Legibility.h"
#include "game/presentation/Looks.h"
#include "game/progression/HangulChart.h"
#include "game/progression/HeroRosterPage.h"
#include "game/quiz/SkillType.h"
#include "game/rewards/DetailPopup.h"
#include "game/scenes/GameController.h"
#include "game/scenes/ResultPanel.h"
#include "game/scenes/UiKit.h"
#include "game/skills/HeroSkills.h"

namespace jq {

using eng::Color;
using eng::Node;
using eng::Vec2;

namespace {

// The position in this array is the index under which build_party stores a figure. Each name is
// also the hero's node name and part of a sprite path, so a renamed entry needs pictures of the
// same name.
constexpr std::array<const char*, 6> kHeroNames = {"Jieun", "Jaeyeol", "Yelim", "Nora", "Queen", "NineTail"};
constexpr float kFigureW = HeroFigure::kFigureWidth;
constexpr float kFigureH = HeroFigure::kFigureHeight;
// The panel picture, the header line and the wrong-answer tint all follow this height. The answer
// rows, voices and lower buttons use fixed offsets and have to be moved by hand if it changes.
constexpr float kQuizPanelH = 680.0f;

// The size is fixed, not fitted to the window, so the panel covers a view of up to 4000 by 2400
// units and no more.
Node& fullscreen(Node& parent, const std::string& name, Color c) {
    Node& n = parent.add_child(name);
    n.set_size({4000, 2400});
    n.add<eng::Panel>(c);
    return n;
}

// Creates the six figures first, because the Party constructor receives the finished array, then
// the campfire and status panel it also takes. It fills in game.hero_roster, game.jaeyeols_hat and
// battle.hero_party on the way; build_battle reads the last of these again at its end.
void build_party(Node& battle_node, GameController& game, BattleController& battle, HeroRosterPage& roster) {
    Node& party = battle_node.add_child("Party");
    party.set_position({-1.7f, 0.0f});
    std::array<HeroFigure*, 6> heroes{};
    for (int i = 0; i < 6; ++i) {
        const std::string name = kHeroNames[static_cast<size_t>(i)];
        Node& hero = party.add_child(name);
        Node& model = hero.add_child("Model");
        // Raising the centre by half the height keeps the picture's lower edge 0.8 below the
        // hero's node, whatever kFigureH is: a height of 2 would give a centre at 0.2 and an edge
        // at -0.8.
        model.set_position({0, kFigureH * 0.5f - 0.8f});
        model.set_size({kFigureW, kFigureH});
        // Jaeyeol's figure is drawn hatless; his hat, when worn, is drawn over it.
        const std::string base = i == 1 ? "Jaeyeol_noHat" : name;
        model.add<eng::Image>("Character/Battle/" + base);
        auto& looks = model.add<eng::Animator>();
        add_hero_looks(looks);
        if (i == 1) {
            // The hat has the model's full size and no offset, so the two pictures line up. As a
            // child of the model it moves with the figure, and GameController::awake switches it
            // on or off from the save.
            Node& hat = model.add_child("Hat");
            hat.set_size({kFigureW, kFigureH});
            hat.add<eng::Image>("Character/Battle/Jaeyeol");
            game.jaeyeols_hat = &hat;
        }
        hero.set_scale(0.0f);  // placed at the campfire once the party is shown
        auto& fig = hero.add<HeroFigure>(looks);
        heroes[static_cast<size_t>(i)] = &fig;
        // Both sprites are built from base, so index 1 rests as "Jaeyeol_noHat_Rest" and the hat
        // stays a separate layer in either pose.
        fig.fight_sprite = "Character/Battle/" + base;
        fig.rest_sprite = "Character/Battle/" + base + "_Rest";
    }
    Node& fire = party.add_child("Campfire");
    fire.set_position({1.5f, -0.55f});
    fire.set_size({1.3f, 1.1f});
    fire.add<eng::Image>("Image/UI/Campfire");
    const StatusPanel panel = build_status_panel(party, 1.35f, true);
    panel.root.set_active(false);
    // Must follow the loop: before it the array holds only null pointers.
    auto& player = party.add<Party>(battle, game, panel, heroes, fire);
    player.is_player = true;
    game.hero_roster = &roster;
    battle.hero_party = &player;
    auto& skill = party.add<HeroSkills>(battle);
    player.hero_skills = &skill;
}

eng::Button& icon_button(Node& parent, const std::string& name, const std::string& sprite, Vec2 pos,
                         Vec2 size, std::function<void()> fn) {
    return ui::button(parent, name, sprite, pos, size, std::move(fn));
}

// A command's name under its picture, over the battle map.
void caption(Node& parent, const std::string& text, Vec2 pos, int size = 28) {
    outline(ui::text(parent, "Label", text, size, eng::kWhite, pos));
}

// Builds one group per choice and stores each on the menu, so that CommandMenu can switch between
// them. The four choice groups start hidden. Node names matter here, as build_battle later looks
// up "Heroes/Skill1" to "Heroes/Skill3" by path.
void build_command_menu(Node& ui_root, GameController& game, BattleController& battle, CommandMenu& menu,
                        HeroRosterPage& roster) {
    // Every group is one row along the bottom edge, right-aligned at the corner, in the
    // band below the fighters' feet, so no choice covers the enemy at any aspect.
    // Positions are from the bottom right corner (less the side margin).
    Node& root = menu.node();
    root.set_anchor(eng::AnchorX::kRight, eng::AnchorY::kBottom);
    root.set_position({-ui::kSideSafe, 0});

    Node& conduct = root.add_child("Conduct");
    outline(ui::text(conduct, "Wait", "行動準備中…", 30, eng::kWhite, {-400, 130}));
    menu.waiting_panel = &conduct;

    Node& main = root.add_child("Main");
    main.set_active(false);
    // These four arrays run in parallel, and their index is the number given to choose_command: 0
    // attack, 1 items, 2 change, 3 retreat. Reordering one means reordering all of them and the
    // numbers CommandMenu expects.
    const std::array<const char*, 4> labels = {"攻擊", "道具", "換人", "撤退"};
    const std::array<const char*, 4> names = {"Attack", "Items", "Change", "Retreat"};
    const std::array<const char*, 4> art = {"Skill/Attack", "Image/Item/Item_6", "Face/Char_0",
                                            "Image/UI/Func_Quit"};
    // The attack in the corner; the retreat furthest from it.
    const std::array<Vec2, 4> where = {{{-100, 150}, {-285, 130}, {-455, 130}, {-625, 130}}};
    for (int i = 0; i < 4; ++i) {
        // The handler copies i but refers to menu: the loop variable is gone by the time of a
        // click, while the menu lives on in the scene.
        auto& b = icon_button(main, names[static_cast<size_t>(i)], art[static_cast<size_t>(i)],
                              where[static_cast<size_t>(i)], i == 0 ? Vec2{200, 200} : Vec2{150, 150},
                              [&menu, i] { menu.choose_command(i); });
        // Both offsets leave 20 units below the picture: the attack is 200 high, so 100 + 20 =
        // 120, and the others are 150 high, so 75 + 20 = 95.
        caption(b.node(), labels[static_cast<size_t>(i)], {0, i == 0 ? -120.0f : -95.0f}, i == 0 ? 34 : 28);
    }
    menu.main_commands = &main;

    Node& skill = root.add_child("Skill");
    skill.set_active(false);
    Node& heroes = skill.add_child("Heroes");
    auto& normal = icon_button(heroes, "NormalAttack", "Skill/Attack", {-1015, 130}, {150, 150},
                               [&roster] { roster.use_skill_or_confirm(to_int(SkillType::kNormalAttack)); });
    caption(normal.node(), "普通攻擊", {0, -95});
    for (int s = 1; s <= 3; ++s) {
        // The normal attack holds the row's first place at -1015; skills 1 to 3 follow at -845,
        // -675 and -505, with 20 units between the 150-wide pictures. Here s is passed on as the
        // skill number itself.
        auto& b = icon_button(heroes, "Skill" + std::to_string(s), "Skill/0/Skill_" + std::to_string(s),
                              {-1015.0f + 170.0f * static_cast<float>(s), 130}, {150, 150},
                              [&roster, s] { roster.use_skill_or_confirm(s); });
        outline(ui::text(b.node(), "Name", "", 26, eng::kWhite, {0, -95}));
        Node& cost = b.node().add_child("CostBadge");
        cost.set_position({55, 55});
        cost.set_size({52, 52});
        cost.add<eng::Panel>(Color::rgb(0x3A6FD9));
        // A sibling of the badge at the same spot, added after it so that the number lies on top.
        outline(ui::text(b.node(), "Cost", "", 30, eng::kWhite, {55, 55}));
    }
    Node& team = skill.add_child("Team");
    for (int t = 0; t < 3; ++t) {
        // The centres are -365, -215 and -65. The first button's left edge, -430, meets the right
        // edge of skill 3, and the last one ends at 0, the side margin. The handler adds t to the
        // first team skill, so the three values must be consecutive.
        auto& b = icon_button(team, "Team" + std::to_string(t), "Skill/Team/TeamSkill_" + std::to_string(t),
                              {-365.0f + 150.0f * static_cast<float>(t), 120}, {130, 130},
                              [&roster, t] { roster.use_skill_or_confirm(to_int(kFirstTeamSkill) + t); });
        caption(b.node(), t == 0 ? "潛能解放" : t == 1 ? "超治癒術" : "粉碎重擊", {0, -85}, 26);
    }
    ui::label_button(skill, "Back", "Image/UI/ButtonGrey", "返回", 30, ui::kPlum, {-1230, 110}, {200, 96},
                     [&menu] { menu.go_back(); });
    menu.skill_commands = &skill;

    Node& items = root.add_child("Item");
    items.set_active(false);
    Node& shelf = items.add_child("Shelf");
    Node& list = shelf.add_child("List");
    for (int n = to_int(kFirstFood); n <= to_int(kLastFood); ++n) {
        const int k = n - to_int(kFirstFood);
        // The item number n names the node and picture and goes to the popup, while k only sets
        // the place in the row. The popup is looked up through game at the click, because
        // build_battle creates it after this menu.
        auto& b = icon_button(list, "Item" + std::to_string(n), "Image/Item/Item_" + std::to_string(n),
                              {-1095.0f + 130.0f * static_cast<float>(k), 120}, {110, 110},
                              [&game, n] { game.hero_roster->detail_popup->use_item_or_confirm(n); });
        b.node().add_child("Pad");  // child 0: the picture is the button itself
        outline(ui::text(b.node(), "Count", "0", 28, eng::kWhite, {38, -42}));
    }
    ui::label_button(items, "Back", "Image/UI/ButtonGrey", "返回", 30, ui::kPlum, {-1290, 110}, {200, 96},
                     [&menu] { menu.go_back(); });
    menu.item_commands = &items;

    Node& change = root.add_child("Character");
    change.set_active(false);
    Node& faces = change.add_child("Heroes");
    for (int h = 0; h < 6; ++h) {
        // Six faces, 140 apart, run from -760 to -60, so the last one's right edge lies at 0, on
        // the side margin.
        icon_button(faces, "Hero" + std::to_string(h), "Face/Char_" + std::to_string(h),
                    {-760.0f + 140.0f * static_cast<float>(h), 120}, {120, 120},
                    [&menu, h] { menu.change_hero(h); });
    }
    // Placed at the group's origin for now, and added after the faces so that it is drawn over
    // them.
    ui::image(faces, "LeaderMark", "Skill/LeaderSkill", {0, 0}, {56, 56});
    ui::label_button(change, "Back", "Image/UI/ButtonGrey", "返回", 30, ui::kPlum, {-960, 110}, {200, 96},
                     [&menu] { menu.go_back(); });
    menu.hero_commands = &change;
    (void)ui_root;
    (void)battle;
}

// Returns the panel and the sheet through the two reference parameters, because the caller still
// has to connect them to the battle and the syllable chart. Both components stay owned by their
// nodes.
void build_quiz(Node& ui_root, GameController& game, QuizPanel*& out, SyllableSheet*& sheet_out) {
    Node& quiz = ui_root.add_child("Quiz");
    quiz.set_active(false);
    quiz.set_position({0, 20});
    // Taller than its picture's own 620: room for three answer rows of large letters.
    ui::image(quiz, "Panel", "Image/UI/QuizPanel", {0, 0}, {1100, kQuizPanelH});
    auto& quiz_panel = quiz.add<QuizPanel>(game);
    add_ui_look(quiz.add<eng::Animator>(), "Quiz");
    // The texts' <size> tags are written for a smaller text scale: they are scaled along.
    // In the middle of the panel's header (its picture's top 120 of 620 units).
    const float header_y = kQuizPanelH * 0.5f - kQuizPanelH * (60.0f / 620.0f);
    // header_y comes to about 274: the panel's top edge is at 340, and 60 of the picture's 620
    // units stretch to about 66 at a height of 680.
    quiz_panel.question_text = &ui::text(quiz, "Question", "", 40, ui::kPlum, {0, header_y}, 960);
    quiz_panel.question_text->set_tag_scale(2.0f);
    // The percentage line is light on a dark plate, as its highlight colour needs.
    Node& bounce_plate = quiz.add_child("BouncePlate");
    bounce_plate.set_position({0, 155});
    bounce_plate.set_size({460, 60});
    bounce_plate.add<eng::Panel>(Color::rgb(0x3B2A4A, 0.85f));
    // A little above the plate's middle: the line's large percentage sets its height and
    // the smaller words sit on its baseline.
    quiz_panel.damage_bonus_text = &ui::text(quiz, "Bounce", "", 30, eng::kWhite, {0, 163});
    quiz_panel.damage_bonus_text->set_tag_scale(1.4f);
    // After a wrong answer: a tint under the answers (inside the panel's round corners)
    // and the button on to the next question, right of the answers' marks.
    Node& wrong = quiz.add_child("Wrong");
    wrong.set_active(false);
    Node& veil = wrong.add_child("Veil");
    // 28 units less than the panel in both directions, which leaves a border of 14 on each side.
    veil.set_size({1072, kQuizPanelH - 28});
    veil.add<eng::Panel>(Color::rgb(0xFF7A6B, 0.18f));
    ui::label_button(wrong, "Next", "Image/UI/Button", "下一題", 34, ui::kPlum, {435, -250}, {190, 100},
                     [&quiz_panel] { quiz_panel.next_question(); });
    quiz_panel.wrong_panel = &wrong;
    // Added after the wrong-answer group, so the answer buttons are drawn above its tint.
    Node& options = quiz.add_child("Options");
    options.set_position({0, 30});
    for (int i = 0; i < 3; ++i) {
        // The answers are what is being learned: the largest text on the panel.
        auto& b = ui::label_button(options, "Option" + std::to_string(i), "Image/UI/AnswerButton", "",
                                   QuizPanel::kAnswerTextSize, ui::kPlum,
                                   {0, -40.0f - 120.0f * static_cast<float>(i)}, {520, 104},
                                   [&quiz_panel, i] { quiz_panel.choose_option(i); });
        quiz_panel.option_buttons[static_cast<size_t>(i)] = &b;
    }
    // The marks of a revealed answer, over their buttons' right ends.
    Node& correct = ui::image(options, "CorrectFX", "Image/UI/Mark_Right", {0, 0}, {88, 88});
    correct.set_active(false);
    quiz_panel.correct_fx = &correct;
    Node& wrong_mark = ui::image(options, "WrongMark", "Image/UI/Mark_Wrong", {0, 0}, {88, 88});
    wrong_mark.set_active(false);
    quiz_panel.wrong_mark = &wrong_mark;
    // The three voices in a column at the right, each name under its own portrait.
    Node& voices = quiz.add_child("Voices");
    voices.set_position({440, 140});
    const std::array<const char*, 3> actors = {"Vos", "Ilu", "Marn"};
    for (int a = 0; a < 3; ++a) {
        const std::string actor = actors[static_cast<size_t>(a)];
        // The index follows the actors array: 0 Vos, 1 Ilu, 2 Marn. The sheet's voice buttons use
        // the same numbers in build_battle. Steps of 125 leave 33 units between the 92-high
        // portraits for the names.
        auto& b = ui::label_button(voices, actor, "Face/Voice/" + actor, "", 24, eng::kWhite,
                                   {0, -125.0f * static_cast<float>(a)}, {92, 92},
                                   [&quiz_panel, a] { quiz_panel.play_question_voice(a); });
        ui::text(b.node(), "Name", actor, 24, ui::kPlum, {0, -62});
    }
    quiz_panel.voice_group = &voices;
    quiz_panel.sheet_button =
        &ui::label_button(quiz, "Sheet", "Image/UI/ButtonBlue", "字卡", 30, eng::kWhite, {-430, -250},
                          {180, 96}, [&quiz_panel] { quiz_panel.open_letter_sheet(); })
             .node();
    quiz_panel.sheet_button->set_active(false);
    out = &quiz_panel;

    // The syllable sheet the quiz opens.
    ui::Window w = ui::window(ui_root, "SyllableSheet", "字卡", {760, 660});
    auto& syllable_sheet = w.root->add<SyllableSheet>(game);
    // The sheet's highlight colours are light: its text sits on a dark slate.
    Node& slate = w.body->add_child("Slate");
    slate.set_position({0, 40});
    slate.set_size({660, 380});
    slate.add<eng::Panel>(Color::rgb(0x3B2A4A, 0.92f));
    // Centred on the slate and 640 wide against its 660, so wrapped lines keep 10 units clear on
    // each side.
    syllable_sheet.syllable_text = &ui::text(*w.body, "Detail", "", 40, eng::kWhite, {0, 40}, 640);
    syllable_sheet.syllable_text->set_tag_scale(1.3f);
    // The three voice buttons start with empty handlers, because the chart that plays the voices
    // needs this sheet to be built first. build_battle adds the real ones.
    auto& vos = ui::label_button(*w.body, "VoiceVos", "Image/UI/ButtonBlue", "Vos", 30, eng::kWhite,
                                 {-220, -230}, {180, 96}, [] {});
    auto& a = ui::label_button(*w.body, "VoiceA", "Image/UI/ButtonBlue", "Ilu", 30, eng::kWhite, {0, -230},
                               {180, 96}, [] {});
    auto& b = ui::label_button(*w.body, "VoiceB", "Image/UI/ButtonBlue", "Marn", 30, eng::kWhite, {220, -230},
                               {180, 96}, [] {});
    syllable_sheet.voice_a = &a;
    syllable_sheet.voice_b = &b;
    if (w.close) w.close->on_click([&syllable_sheet] { syllable_sheet.close(); });
    sheet_out = &syllable_sheet;
    (void)vos;
}

}  // namespace

// Expects game.battle and game.backdrop to be set already, since both are dereferenced here. It
// has to finish before GameController::awake, which checks the pointers filled in below, among
// them main_camera, hero_roster and hangul_chart.
void build_battle(eng::Engine& engine, Node& controllers, Node& ui_root, GameController& game,
                  HeroRosterPage& roster) {
    // Static because battle.enemy_stats keeps a pointer to it after this function has returned.
    static EnemyStats values;  // read-only tables
    register_enemy_templates(engine, *game.battle, values);
    // Only the initial framing: GameController::start switches to the camp view, and
    // show_main_screen changes between the two later.
    engine.camera().height = GameController::kBattleView.height;
    engine.camera().position = GameController::kBattleView.position;
    controllers.set_world_space(true);
    add_camera_looks(controllers.add<eng::Animator>());
    game.main_camera = controllers.get<eng::Animator>();

    // Background: the map controller's child 0.
    Node& map_ctl = game.backdrop->node();
    Node& map = map_ctl.add_child("Map");
    // A 16:9 rectangle: 7.65 * 16 / 9 = 13.6.
    map.set_size({13.6f, 7.65f});
    map.set_position({0.0f, 0.55f});
    map.add<eng::Image>("Image/Map/Map_0");
    // Covers the window at any aspect once it has slid in to the middle.
    map.add<eng::CoverFit>(Vec2{0.0f, 0.0f});
    map.set_active(true);
    game.backdrop->map_node = &map;

    auto& battle = *game.battle;
    Node& battle_node = battle.node();
    battle.enemy_stats = &values;
    // Comes before the rest because it sets battle.hero_party, which the last lines of this
    // function dereference.
    build_party(battle_node, game, battle, roster);
    game.floating_text.keep_clear_of_bars_under(&battle_node);
    battle.screen_shake = &battle_node.add<ScreenShake>(game.random);
    Node& fx = battle_node.add_child("Effects");
    battle.battle_effects = &fx.add<BattleEffects>(fx);
    battle.background = &map;

    // The battle's interface.
    Node& blackout = fullscreen(ui_root, "MapBlack", Color::rgb(0x000000, 0.45f));
    add_darkening_looks(blackout.add<eng::Animator>());
    battle.skill_dimmer = blackout.get<eng::Animator>();
    Node& blood = fullscreen(ui_root, "SprayBlood", Color::rgb(0xC0102A, 0.18f));
    blood.set_active(false);
    battle.danger_tint = &blood;

    Node& bar = ui::image(ui_root, "ActionBar", "Image/UI/ActionBar", {0, -125}, {1200, 60});
    bar.set_anchor(eng::AnchorX::kCenter, eng::AnchorY::kTop);
    bar.set_active(false);
    Node& track = bar.add_child("Track");
    // Positions and sizes inside the track count four times: a marker at -150 stands at -600, the
    // left end of the 1200-wide bar, and its 22 units show as 88.
    track.set_scale(4.0f);
    Node& pm = ui::image(track, "PlayerMarker", "Image/UI/Marker_Hero", {-150, 0}, {22, 22});
    auto& face = ui::image(pm, "Face", "Face/Char_0", {0, 0.5f}, {15, 15});
    Node& em = ui::image(track, "EnemyMarker", "Image/UI/Marker_Enemy", {-150, 0}, {22, 22});
    battle.action_bar = &bar;
    battle.party_marker_node = &pm;
    battle.foe_marker_node = &em;

    Node& command = ui_root.add_child("Command");
    auto& menu = command.add<CommandMenu>(game, battle);
    battle.command_menu = &menu;
    build_command_menu(ui_root, game, battle, menu, roster);
    command.set_active(true);
    // With this last group hidden the menu shows nothing at first, though its own node stays
    // active.
    menu.waiting_panel->set_active(false);

    QuizPanel* quiz_panel = nullptr;
    SyllableSheet* sheet = nullptr;
    build_quiz(ui_root, game, quiz_panel, sheet);
    battle.quiz_panel = quiz_panel;
    Node& table_node = ui_root.add_child("KoreanTable");
    auto& table = table_node.add<HangulChart>(game, *sheet);
    game.hangul_chart = &table;
    // The path relies on the node name given in build_quiz and on the window's own "Card/Body"
    // layout. If either changes, the button is not found and keeps its empty handler.
    if (Node* vos = sheet->node().find("Card/Body/VoiceVos"))
        vos->get<eng::Button>()->on_click([&table] { table.play_voice(0); });
    sheet->voice_a->on_click([&table] { table.play_voice(1); });
    sheet->voice_b->on_click([&table] { table.play_voice(2); });

    // The description popup (item, skill, battle confirmation).
    ui::Window dec_window = ui::window(ui_root, "ItemDec", "", {820, 560});
    auto& dec = dec_window.root->add<DetailPopup>(game);
    add_ui_look(dec_window.root->add<eng::Animator>(), "ItemDec");
    dec.animator = dec_window.root->get<eng::Animator>();
    dec.picture_image =
        ui::image(*dec_window.body, "Picture", "Image/Item/Item_0", {-250, 60}, {180, 180}).get<eng::Image>();
    Node& mana = ui::image(*dec_window.body, "Mana", "Image/UI/Icon_Crystal", {-180, 150}, {64, 64});
    outline(ui::text(mana, "Cost", "0", 30, eng::kWhite, {0, 0}));
    // The cost text is a child of the badge, so hiding the badge hides the number too.
    dec.mana_badge = &mana;
    dec.description_text =
        &ui::text(*dec_window.body, "Text", "", 30, ui::kPlum, {100, 60}, 460, eng::Align::kLeft);
    dec.description_text->set_tag_scale(1.8f);
    on_card(*dec.description_text);
    // This button and the next share one place, size and label but act on different things, a
    // skill or the shown item. DetailPopup holds both pointers so that it can show the one that
    // fits.
    dec.use_skill_btn = &ui::label_button(*dec_window.body, "UseSkill", "Image/UI/Button", "使用", 34,
                                          ui::kPlum, {0, -190}, {240, 100}, [&dec] { dec.use_skill(); });
    dec.use_item_btn = &ui::label_button(*dec_window.body, "UseItem", "Image/UI/Button", "使用", 34,
                                         ui::kPlum, {0, -190}, {240, 100}, [&dec] { dec.use_shown_item(); });
    if (dec_window.close) {
        // Drops whatever the window itself attached, so that a click runs close_page() alone.
        dec_window.close->clear_listeners();
        dec_window.close->on_click([&dec] { dec.close_page(); });
    }
    // From here on the item buttons of the command menu can reach the popup through
    // game.hero_roster.
    roster.detail_popup = &dec;

    // Result and defeat panels.
    battle.result_panel = &build_result_panel(ui_root, game);

    ui::Window lose = ui::window(ui_root, "Defeat", "戰鬥失敗", {900, 520});
    ui::text(*lose.body, "Line", "隊伍倒下了……下次再挑戰吧！", 34, ui::kPlum, {0, 40});
    ui::label_button(*lose.body, "Home", "Image/UI/Button", "回到營地", 34, ui::kPlum, {0, -150}, {300, 100},
                     [&battle] { battle.leave_battle(false); });
    // Without a close button the panel's one way out is the button above, which ends the battle
    // through leave_battle(false).
    if (lose.close) lose.close->node().set_active(false);
    battle.defeat = lose.root;

    Node& cover = fullscreen(ui_root, "Transitions", Color::rgb(0x241A33));
    add_transition_looks(cover.add<eng::Animator>());
    battle.stage_cover = cover.get<eng::Animator>();
    battle.stage_cover_text = &ui::text(cover, "StageName", "", 64, ui::kGold, {0, 0});
    // Over everything of the battle and the main screen, from the frame the cover is asked
    // for: the cover itself takes no touch while it is still clear.
    Node& shield = fullscreen(ui_root, "InputShield", Color::rgb(0x000000, 0.0f));
    // The panel is fully transparent yet has to catch touches, so it is made a target explicitly.
    // It starts inactive, as it would otherwise block the whole interface.
    shield.get<eng::Panel>()->set_raycast_target(true);
    shield.set_active(false);
    battle.input_shield = &shield;

    // These pointers are set last because the party is built before the action bar and the menu
    // exist. Skills 1 to 3 go to slots 0 to 2.
    Party* player = battle.hero_party;
    player->marker_face = face.get<eng::Image>();
    for (int s = 1; s <= 3; ++s) {
        player->skill_buttons[static_cast<size_t>(s - 1)] =
            menu.skill_commands->find("Heroes/Skill" + std::to_string(s));
    }
}

}  // namespace jq
