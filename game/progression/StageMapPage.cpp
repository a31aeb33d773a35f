/*
 * Shows which stages are open and what the chosen one holds, and passes the battle and voice
 * buttons on to the battle and the sound player. open_stage_detail stores the stage in
 * level_number; go_battle, play_voice and the refusal message read it later. boss_gate holds the
 * demands, boss_gate_open tests them, and gate_wanting words what is missing from the same
 * numbers, so the three must agree. The page's widgets are used without null tests, which makes
 * check_parts a precondition of the rest.
 */
#include "game/progression/StageMapPage.h"

#include <algorithm>

#include "engine/core/engine.h"
#include "engine/core/required.h"
#include "game/battle/BattleController.h"
#include "game/battle/BattleHost.h"
#include "game/presentation/SoundPlayer.h"
#include "game/presentation/ToastPool.h"
#include "game/quiz/TextTables.h"
#include "game/quiz/Tutorial.h"
#include "game/save/Save.h"

namespace jq {

// Must stay in step with kRoma, entry by entry: on stage 2, button 3 shows 위 and plays "wi".
// play_voice takes the button's index straight into kRoma, so a letter moved in one table alone
// would play another's sound.
const std::array<std::vector<std::string>, StageMapPage::kStages> StageMapPage::kHangul = {{
    {"아", "어", "오"},
    {"우", "으", "이"},
    {"애", "에", "외", "위"},
    {"Boss"},
    {"야", "여", "요"},
    {"유", "얘", "예"},
    {"Boss"},
    {"와", "워", "왜", "웨", "의"},
    {"Boss"},
    {"가", "나", "다", "라"},
    {"마", "바", "사", "아", "자"},
    {"Boss"},
    {"차", "카", "타", "파", "하"},
    {"Boss"},
    {"까", "따", "빠", "싸", "짜"},
    {"Boss"},
}};

const std::array<std::vector<std::string>, StageMapPage::kStages> StageMapPage::kRoma = {{
    {"a", "eo", "o"},
    {"u", "eu", "i"},
    {"ae", "e", "oe", "wi"},
    {"Boss"},
    {"ya", "yeo", "yo"},
    {"yu", "yae", "ye"},
    {"Boss"},
    {"wa", "wo", "wae", "we", "ui"},
    {"Boss"},
    {"ka/ga", "na", "ta/da", "la/ra"},
    {"ma", "pa/ba", "sa", "a", "ja"},
    {"Boss"},
    {"cha", "ka", "ta", "pa", "ha"},
    {"Boss"},
    {"kka", "tta", "ppa", "ssa", "jja"},
    {"Boss"},
}};

namespace {

constexpr const char* kStarOn = "Image/UI/Star";
constexpr const char* kStarOff = "Image/UI/Star_Empty";

bool valid_stage(int x) { return x >= 0 && x < StageMapPage::kStages; }

}  // namespace

void StageMapPage::awake() { check_parts(); }

void StageMapPage::check_parts() const {
    eng::required(stage_buttons, "Page_Battle", "the stage buttons");
    eng::required(new_marker, "Page_Battle", "the new-stage mark");
    eng::required(complete_icon, "Page_Battle", "the cleared marks");
    eng::required(detail_panel, "Page_Battle", "the stage description");
    eng::required(detail_image, "Page_Battle", "the stage picture");
    eng::required(description_text, "Page_Battle", "the stage text");
    eng::required(detail_stars, "Page_Battle", "the stage stars");
    eng::required(voice_group, "Page_Battle", "the voice buttons");
    eng::required(battle_button, "Page_Battle", "the battle button");
    eng::required(battle_label, "Page_Battle", "the battle button label");
}

int StageMapPage::tutorial_step() const { return game_.save.tutorial_step(); }
bool StageMapPage::tutorial_done() const { return game_.save.tutorial_done(); }

// Cuts the list after the boss stages 3, 6, 8, 11 and 13; stages 14 and 15 are left for region 5.
// refresh_stages and emblem both rely on this split.
int StageMapPage::region(int stage) {
    if (stage <= 3) return 0;
    if (stage <= 6) return 1;
    if (stage <= 8) return 2;
    if (stage <= 11) return 3;
    if (stage <= 13) return 4;
    return 5;
}

std::string StageMapPage::emblem(int stage) { return "Image/Map/maplogo_" + std::to_string(region(stage)); }

// stars is a count and children are numbered from 0, so 1 star fills child 0 alone and 0 fills
// none. A null row is accepted because refresh_stages passes a button's "Stars" child on
// unchecked.
void StageMapPage::show_stars(eng::Node* row, int stars) {
    if (!row) return;
    for (size_t i = 0; i < row->child_count(); ++i) {
        if (auto* img = row->child(i)->get<eng::Image>())
            img->set_sprite(static_cast<int>(i) < stars ? kStarOn : kStarOff);
    }
}

void StageMapPage::start() {
    // The battle button of a boss whose demands are not met is greyed; a touch on it
    // says what is missing.
    battle_button->on_refused([this] {
        // level_number is read at the touch, not when the handler is set, so the message fits the
        // stage opened last. An empty text means the gate is open, and nothing is shown.
        const std::string wanting = gate_wanting(level_number);
        if (toasts && !wanting.empty()) toasts->show(wanting);
    });
    refresh_stages();
    text_column = game_.save.text_column();
}

void StageMapPage::on_enable() { detail_panel->set_active(false); }

void StageMapPage::refresh_stages() {
    const Save& save = game_.save;
    const int c = save.stages_cleared();
    const int newest = save.newest_stage();
    new_marker->set_active(false);
    complete_icon->set_active(false);
    // With 3 cleared, stages 0 to 3 are open; with 16 cleared the cap ends the loop at stage 15,
    // the last.
    const int open = std::min(kStages, c + 1);
    for (int i = 0; i < open; ++i) {
        eng::Node* button = stage_buttons->child(static_cast<size_t>(i));
        if (!button) continue;
        button->set_active(true);
        if (auto* b = button->get<eng::Button>()) b->set_interactable(true);
        show_stars(button->find("Stars"), game_.stars(i));
        if (i == newest) {
            // The mark becomes a child of the button, so its position is an offset there, while
            // the glow keeps its own parent and takes over the button's position.
            new_marker->set_parent(*button);
            new_marker->set_position(kNewMarkerAt);
            new_marker->set_active(true);
            // The glow lies behind the list, in the list's own units.
            complete_icon->set_position(button->position());
            complete_icon->set_active(true);
        }
    }
    // A region shows in full once its first stage is open.
    for (size_t r = 0; r < regions.size(); ++r) {
        eng::Node* column = regions[r];
        if (!column) continue;
        bool any = false;
        // True as soon as one open stage lies in column r: with 7 stages cleared, open is 8 and
        // stage 7 brings in region 2.
        for (int i = 0; i < open; ++i) any = any || region(i) == static_cast<int>(r);
        if (auto* g = column->get<eng::Group>()) g->set_alpha(any ? 1.0f : 0.45f);
        if (eng::Node* lock = column->find("Lock")) lock->set_active(!any);
    }
    game_.log.line("關卡列表更新");
}

void StageMapPage::open_stage_detail(int x) {
    if (!valid_stage(x)) return;
    Save& save = game_.save;
    game_.sound.play_sound_effect("Touch1");
    level_number = x;
    // Hidden first so that it plays its opening again when shown.
    detail_panel->set_active(false);

    const int score = std::min(9999, save.stage_score(x));
    std::string text;
    text = game_.texts.stage_description[static_cast<size_t>(x)][static_cast<size_t>(text_column)];
    description_text->set_text(text + "\n<size=14><color=#FFF58D>(累積評分：" + std::to_string(score) +
                               ")</color></size>");
    show_stars(detail_stars, game_.stars(x));
    if (detail_stars->child(2)) detail_stars->child(2)->set_active(BattleHost::is_boss_stage(x));
    detail_image->set_sprite(emblem(x));

    // Letter buttons: none on boss stages, whose list holds the single "Boss".
    const auto& letters = kHangul[static_cast<size_t>(x)];
    const size_t count = letters.size();
    for (size_t k = 0; k < static_cast<size_t>(kLetterButtons); ++k) {
        eng::Node* b = voice_group->child(k);
        if (!b) continue;
        // Set for hidden as well as shown buttons, since the panel is reused: after stage 7 with 5
        // letters, stage 4 with 3 must hide buttons 3 and 4.
        const bool shown = k < count && count != 1;
        b->set_active(shown);
        if (!shown) continue;
        if (eng::Node* label = b->find("Label")) {
            if (auto* t = label->get<eng::Text>()) t->set_text(letters[k]);
        }
    }

    const bool may = boss_gate_open(x);
    // The panel opens even with the gate shut; a touch on the greyed button then leads to the
    // refusal message set up in start().
    battle_button->set_interactable(may);
    battle_label->set_text(may ? "戰鬥" : "挑戰限制");

    detail_panel->set_active(true);
    if (x == save.newest_stage()) {
        save.mark_newest_seen();
        new_marker->set_active(false);
        complete_icon->set_active(false);
    }
    if (x == 0 && tutorial_step() == 1) game_.tutorial->open_explanation();
}

// Both numbers have to be exceeded, not just reached. Stage 13 with {2, 22} wants 3 heroes and
// level 23; the -1 of stage 3 lets 0 heroes through.
std::optional<StageMapPage::BossGate> StageMapPage::boss_gate(int stage) {
    switch (stage) {
        case 3:
            return BossGate{-1, 3};
        case 6:
            return BossGate{0, 8};
        case 8:
            return BossGate{0, 13};
        case 11:
            return BossGate{1, 18};
        case 13:
            return BossGate{2, 22};
        case 15:
            return BossGate{3, 25};
        default:
            return std::nullopt;
    }
}

bool StageMapPage::boss_gate_open(int x) {
    const std::optional<BossGate> gate = boss_gate(x);
    if (!gate) return true;
    const Save& save = game_.save;
    return save.unlocked_heroes() > gate->heroes && save.level() > gate->level;
}

std::string StageMapPage::gate_wanting(int x) {
    const std::optional<BossGate> gate = boss_gate(x);
    if (!gate || boss_gate_open(x)) return {};
    const Save& save = game_.save;
    // The + 1 turns "more than" into the amount still missing. Stage 11 at level 16 with 1 hero
    // lacks 18 + 1 - 16 = 3 and 1 + 1 - 1 = 1, so both parts appear, joined by 並. A result of 0 or
    // less means that demand is met, and its part is left out.
    const int stars = gate->level + 1 - save.level();
    const int heroes = gate->heroes + 1 - save.unlocked_heroes();
    std::string text = "挑戰限制：還需";
    if (stars > 0) text += "獲得" + std::to_string(stars) + "顆星星";
    if (stars > 0 && heroes > 0) text += "並";
    if (heroes > 0) text += "解鎖" + std::to_string(heroes) + "角色";
    return text + "。";
}

void StageMapPage::close_stage_detail() {
    // The tutorial keeps the panel open until its battle.
    if (!tutorial_done()) return;
    game_.sound.play_sound_effect("Touch2");
    detail_panel->set_active(false);
}

void StageMapPage::go_battle() {
    // Until the tutorial is done, step 3 is the one step that lets a battle start;
    // close_stage_detail then returns early and the panel stays.
    if (!tutorial_done() && tutorial_step() != 3) return;
    if (!boss_gate_open(level_number)) return;
    close_stage_detail();
    // A second press while the first battle is opening starts nothing and leaves the
    // music alone.
    if (!game_.battle->start_battle(level_number)) return;
    game_.sound.play_music(BattleHost::is_boss_stage(level_number) ? "OVER" : "Battle", 0.2f);
}

void StageMapPage::play_voice(int x) {
    if (x < 0 || x >= kLetterButtons || !valid_stage(level_number)) return;
    const auto& names = kRoma[static_cast<size_t>(level_number)];
    const int step = tutorial_step();
    // While the tutorial runs only the first letter plays.
    if (!tutorial_done() && x != 0) return;
    // The first test admits 0 to 4 whatever the stage; this one drops buttons the stage has no
    // letter for, such as button 4 on stage 9 with its four letters.
    if (static_cast<size_t>(x) >= names.size()) return;
    game_.sound.play_voice(game_.save.voice_actor(), names[static_cast<size_t>(x)]);
    if (step == 2) game_.tutorial->open_explanation();
}

}  // namespace jq
