/*
 * Draws the stage list and the description panel from the save, and starts a battle from the
 * panel. OpenDec puts the chosen stage in Level_Number, and GoBattle and PlayVoice later act on
 * that stage; the tutorial step decides which of their presses count. Methods that need saved data
 * build a Save on the engine instead of keeping one. Scene pointers are tested before use, so an
 * absent widget is skipped.
 */
#include "game/progression/Page_Battle.h"

#include <algorithm>

#include "engine/core/engine.h"
#include "game/battle/_05_BattleControl.h"
#include "game/core/_00_GameControl.h"
#include "game/presentation/_02_MusicControl.h"
#include "game/quiz/Teaching.h"
#include "game/quiz/_03_Language.h"
#include "game/save/Save.h"

namespace jq {

// The row is the stage and the entry is the letter button. Each entry must stand at the same place
// as its voice in Roma: on stage 9, button 0 shows 가 and plays "ka/ga". A row may hold at most
// kLetterButtons entries, and a single entry makes OpenDec hide the buttons.
const std::array<std::vector<std::string>, Page_Battle::kStages> Page_Battle::Korean = {{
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

const std::array<std::vector<std::string>, Page_Battle::kStages> Page_Battle::Roma = {{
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

bool valid_stage(int x) { return x >= 0 && x < Page_Battle::kStages; }

}  // namespace

int Page_Battle::Teaching() const { return Save(engine()).tutorial_step(); }
bool Page_Battle::TutorialDone() const { return Save(engine()).tutorial_done(); }

// Each limit is the boss stage that closes its region, so stages 4 to 6 form region 1, and 7 and 8
// region 2. Numbers out of range are not refused: below 0 gives 0, above 15 gives 5.
int Page_Battle::Region(int stage) {
    if (stage <= 3) return 0;
    if (stage <= 6) return 1;
    if (stage <= 8) return 2;
    if (stage <= 11) return 3;
    if (stage <= 13) return 4;
    return 5;
}

std::string Page_Battle::Emblem(int stage) { return "Image/Map/maplogo_" + std::to_string(Region(stage)); }

// Children with an index below stars are filled, so 2 fills children 0 and 1. A child without an
// image is skipped.
void Page_Battle::ShowStars(eng::Node* row, int stars) {
    if (!row) return;
    for (size_t i = 0; i < row->child_count(); ++i) {
        if (auto* img = row->child(i)->get<eng::Image>())
            img->set_sprite(static_cast<int>(i) < stars ? kStarOn : kStarOff);
    }
}

void Page_Battle::start() {
    Complete();
    Lang = Save(engine()).text_column();
}

void Page_Battle::on_enable() {
    if (Dec) Dec->set_active(false);
}

void Page_Battle::Complete() {
    const Save save(engine());
    const int c = save.stages_cleared();
    const int newest = save.newest_stage();
    // Hidden first, so nothing stays marked if the newest stage is not among the open ones.
    if (New) New->set_active(false);
    if (Complete_icon) Complete_icon->set_active(false);
    // The first stage not yet won is open as well: 0 cleared opens stage 0, and with all 16
    // cleared the cap stops 17 from running past the last stage.
    const int open = std::min(kStages, c + 1);
    for (int i = 0; i < open && TouchBar; ++i) {
        eng::Node* button = TouchBar->child(static_cast<size_t>(i));
        if (!button) continue;
        button->set_active(true);
        if (auto* b = button->get<eng::Button>()) b->set_interactable(true);
        ShowStars(button->find("Stars"), Game ? Game->Star(i) : 0);
        if (i == newest && New) {
            New->set_parent(*button);
            New->set_position(kNewMarkerAt);
            New->set_active(true);
            if (Complete_icon) {
                // The glow lies behind the list, in the list's own units.
                Complete_icon->set_position(button->position());
                Complete_icon->set_active(true);
            }
        }
    }
    // A region shows in full once its first stage is open.
    for (size_t r = 0; r < Regions.size(); ++r) {
        eng::Node* column = Regions[r];
        if (!column) continue;
        bool any = false;
        // Region 1 begins at stage 4, so it lights up once four stages are cleared and open is 5.
        for (int i = 0; i < open; ++i) any = any || Region(i) == static_cast<int>(r);
        if (auto* g = column->get<eng::Group>()) g->set_alpha(any ? 1.0f : 0.45f);
        if (eng::Node* lock = column->find("Lock")) lock->set_active(!any);
    }
    engine().log().line("關卡列表更新");
}

void Page_Battle::OpenDec(int x) {
    if (!valid_stage(x)) return;
    Save save(engine());
    if (Game && Game->Music) Game->Music->SEPlay("Touch1");
    Level_Number = x;
    // Hidden first so that it plays its opening again when shown.
    if (Dec) Dec->set_active(false);

    const int score = std::min(9999, save.stage_score(x));
    std::string text;
    if (Game && Game->Lang) text = Game->Lang->Level_Dec[static_cast<size_t>(x)][static_cast<size_t>(Lang)];
    if (Dec_Text) {
        Dec_Text->set_text(text + "\n<size=14><color=#FFF58D>(累積評分：" + std::to_string(score) +
                           ")</color></size>");
    }
    ShowStars(Dec_Stars, Game ? Game->Star(x) : 0);
    // The third star is shown for boss stages alone; other stages go without it.
    if (Dec_Stars && Dec_Stars->child(2)) Dec_Stars->child(2)->set_active(_00_GameControl::BossLv(x));
    if (Dec_Image) Dec_Image->set_sprite(Emblem(x));

    // Letter buttons: none on boss stages, whose list holds the single "Boss".
    const auto& letters = Korean[static_cast<size_t>(x)];
    const size_t count = letters.size();
    for (size_t k = 0; VoiceGroup && k < static_cast<size_t>(kLetterButtons); ++k) {
        eng::Node* b = VoiceGroup->child(k);
        if (!b) continue;
        // Buttons past the last letter are hidden too, or letters of a longer stage opened earlier
        // would remain: stage 0 has 3 letters and hides buttons 3 and 4.
        const bool shown = k < count && count != 1;
        b->set_active(shown);
        if (!shown) continue;
        if (eng::Node* label = b->find("Label")) {
            if (auto* t = label->get<eng::Text>()) t->set_text(letters[k]);
        }
    }

    const bool may = isBossLv(x);
    if (BattleButton) BattleButton->set_interactable(may);
    if (BattleLabel) BattleLabel->set_text(may ? "戰鬥" : "挑戰限制");

    if (Dec) Dec->set_active(true);
    // Opening the description counts as seeing the stage, so the marks go now rather than at the
    // next Complete().
    if (x == save.newest_stage()) {
        save.mark_newest_seen();
        if (New) New->set_active(false);
        if (Complete_icon) Complete_icon->set_active(false);
    }
    if (x == 0 && Teaching() == 1 && Game && Game->Teaching) Game->Teaching->OpenExplanation();
}

// isBossLv compares with >, so these are the highest values that still fail: stage 11 needs 2
// heroes and level 19. Stage 3 has -1 so that 0 heroes pass.
std::optional<Page_Battle::BossGate> Page_Battle::Gate(int stage) {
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

bool Page_Battle::isBossLv(int x) {
    const std::optional<BossGate> gate = Gate(x);
    if (!gate) return true;
    const Save save(engine());
    return save.unlocked_heroes() > gate->heroes && save.level() > gate->level;
}

void Page_Battle::CloseDec() {
    // The tutorial keeps the panel open until its battle.
    if (!TutorialDone()) return;
    if (Game && Game->Music) Game->Music->SEPlay("Touch2");
    if (Dec) Dec->set_active(false);
}

void Page_Battle::GoBattle() {
    if (!TutorialDone() && Teaching() != 3) return;
    if (!isBossLv(Level_Number)) return;
    // At tutorial step 3 CloseDec returns early, so the panel stays up while the battle starts.
    CloseDec();
    if (!Game || !Game->Battle) return;
    // A second press while the first battle is opening starts nothing and leaves the
    // music alone.
    if (!Game->Battle->Battle_Start(Level_Number)) return;
    if (Game->Music) Game->Music->MusicPlay(_00_GameControl::BossLv(Level_Number) ? "OVER" : "Battle", 0.2f);
}

void Page_Battle::PlayVoice(int x) {
    if (x < 0 || x >= kLetterButtons || !valid_stage(Level_Number)) return;
    const auto& names = Roma[static_cast<size_t>(Level_Number)];
    const int step = Teaching();
    // While the tutorial runs only the first letter plays.
    if (!TutorialDone() && x != 0) return;
    // A stage with 3 letters ignores buttons 3 and 4.
    if (static_cast<size_t>(x) >= names.size()) return;
    if (Game && Game->Music)
        Game->Music->VoicePlay(Save(engine()).voice_actor(), names[static_cast<size_t>(x)]);
    if (step == 2 && Game && Game->Teaching) Game->Teaching->OpenExplanation();
}

}  // namespace jq
