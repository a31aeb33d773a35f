/*
 * Brings the main scene up and then carries the battle's requests to the pages of the main screen.
 * Waking sets the language and checks the wired pointers; starting settles the save, readies the
 * pages and fills the read-outs. Item counts and stage scores live in Save, and the read-outs are
 * read from there again instead of being kept here. Progress goes through reports_, which
 * wire_reports has to fill before start, because start already reports stars and heroes.
 */
#include "game/scenes/_00_GameControl.h"

#include "game/battle/Topic_Control.h"
#include "game/battle/_05_BattleControl.h"
#include "game/enemies/Enemy.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

#include "engine/core/engine.h"
#include "engine/core/required.h"
#include "engine/core/widgets.h"
#include "game/battle/_04_MapControl.h"
#include "game/battle/_05_BattleControl.h"
#include "game/combat/Value.h"
#include "game/combat/_06_DamageTextControl.h"
#include "game/hangul/Korean.h"
#include "game/missions/Achievement_Page.h"
#include "game/missions/Advertise_Page.h"
#include "game/missions/Challenge_Page.h"
#include "game/missions/Mission_Page.h"
#include "game/presentation/_02_MusicControl.h"
#include "game/progression/Korean_Table.h"
#include "game/progression/Page_Battle.h"
#include "game/progression/Page_Character.h"
#include "game/quiz/Teaching.h"
#include "game/quiz/_03_Language.h"
#include "game/rewards/ItemDec.h"
#include "game/save/Save.h"
#include "game/scenes/SocialLinks.h"
#include "game/scenes/_01_PageControl.h"

namespace jq {

// A second call replaces the earlier MissionReports, so a reference taken from reports() before it
// must not be kept.
void _00_GameControl::wire_reports(Mission_Page& missions, Achievement_Page& achievements,
                                   Challenge_Page& challenge) {
    reports_.emplace(missions, achievements, challenge);
}

ProgressReports& _00_GameControl::reports() {
    // An empty optional has nothing to return, so a wrong wiring order ends in an exception that
    // says what was missing.
    if (!reports_)
        throw std::logic_error("progress reports asked for before the scene wired the mission pages");
    return *reports_;
}

void _00_GameControl::awake() {
    // Before any other code of the scene reads it: the main scene always shows the
    // Traditional Chinese column.
    Save(engine()).set_language(0);

    // Everything the scene hands over after construction, checked before anything runs.
    constexpr const char* kSelf = "GameControl";
    eng::required(Page, kSelf, "the page control");
    eng::required(Map, kSelf, "the map control");
    eng::required(Battle, kSelf, "the battle control");
    eng::required(Teaching, kSelf, "the tutorial");
    eng::required(mainCamera, kSelf, "the battle camera");
    eng::required(Mission, kSelf, "the mission page");
    eng::required(Achievement, kSelf, "the achievement page");
    eng::required(Challenge, kSelf, "the challenge page");
    eng::required(Advertise, kSelf, "the free-chest page");
    eng::required(page_Battle, kSelf, "the stage map page");
    eng::required(page_Character, kSelf, "the hero page");
    eng::required(KoreanTable, kSelf, "the syllable sheet");
    eng::required(JaeyeolsHat, kSelf, "Jaeyeol's hat");
    eng::required(Lv_Text, kSelf, "the level read-out");
    eng::required(GoldText, kSelf, "the gold read-out");
    eng::required(CrystalText, kSelf, "the crystal read-out");

    // Stays below the checks, because it uses JaeyeolsHat directly.
    JaeyeolsHat->set_active(Save(engine()).jaeyeol_hat_on());
}

// The order matters: first-run values are written before the pages and read-outs use the save, and
// the read-outs come after the tutorial is settled.
void _00_GameControl::start() {
    Save save(engine());
    // A tutorial not finished (a stray step too) writes the first-run values again.
    if (!save.tutorial_done()) save.first_run();

    Mission->Get_Child();
    Achievement->Get_Child();
    Challenge->Get_Child();
    Advertise->Get_Child();

    // Calls into the mission and free-chest pages, so it follows their Get_Child.
    ChangeDay();

    // The first report comes after a full minute, so a shorter stay in the scene counts nothing.
    invoke_repeating([this] { OnlineMinute(); }, 60.0, 60.0);

    // Asked again after first_run, on the same save, so the branch follows what is stored now.
    if (save.tutorial_done()) {
        Teaching->node().set_active(false);
        Teaching->Skip();
    } else {
        Teaching->node().set_active(true);
    }

    Re_Lv();
    Re_Gold();
    Re_Character();
    Music.isMute();
}

void _00_GameControl::update() {
    // Developer shortcut on a hardware keyboard.
    if (engine().input().key_pressed("T")) {
        reports().report(Achievement::kHeroesUnlocked, 5);
        reports().report(Achievement::kFreeRewardsTaken, 3);
        reports().report(Achievement::kBattlesLost, 10);
    }
}

// The change is stored first, then reported, so the read-out shows the new count. `add` may be
// negative.
void _00_GameControl::add_item(int item, int add) {
    // A huge stored count saturates instead of overflowing (Save::add_item).
    const int32_t value = Save(engine()).add_item(item, add);
    // The sign is fixed text, so a loss of 50 is logged as "+-50", followed by the new count.
    engine().log().line(Save::item_key(item) + "+" + std::to_string(add) + ",=" + std::to_string(value));
    if (item == kGold) {
        // Only gains count for the mission: spending 50 reports 0, while the stored gold still
        // drops.
        reports().report(DailyMission::kGoldGained, std::max(0, add));
        Re_Gold();
    } else if (item == kCrystals) {
        // The caller refreshes the crystal read-out after its own change.
        reports().report(DailyMission::kCrystalsGained, std::max(0, add));
    }
}

void _00_GameControl::add_stage_score(int stage, int add) {
    const int32_t value = Save(engine()).add_stage_score(stage, add);
    engine().log().line(Save::stage_score_key(stage) + "+" + std::to_string(add) +
                        ",=" + std::to_string(value));
}

// Stages count from 0: with 3 cleared, stages 0 to 2 earn the first star. The tests are
// independent, so a cleared boss stage with 1600 points has 3 stars, the same score on another
// cleared stage gives 2, and an uncleared stage with 500 points has 1.
int _00_GameControl::Star(int x) {
    const Save save(engine());
    const int64_t score = save.stage_score(x);
    int stars = 0;
    if (x < save.stages_cleared()) ++stars;
    if (score >= 500) ++stars;
    if (BossLv(x) && score >= 1500) ++stars;
    return stars;
}

// Works the total out afresh from the save each time, so repeated calls give the same level. Stars
// earned by score on a stage not yet cleared stay out of it.
void _00_GameControl::Re_Lv() {
    engine().log().line("首頁左上等級!");
    Save save(engine());
    // A stray "Complete" of 99 counts the 16 stages there are, never keys past them.
    const int complete = save.stages_cleared();
    int sum = 0;
    for (int i = 0; i < complete; ++i) sum += Star(i);
    save.set_level(sum);
    // The total itself is written as the progress; the report that follows carries 0, so the sum
    // is not handed over a second time as a gain.
    save.set_achievement_progress(to_int(Achievement::kStars), sum);
    reports().report(Achievement::kStars, 0);
    const int column = save.text_column();
    Lv_Text->set_text(Lang.PlayerValue[0][static_cast<size_t>(column)] + std::to_string(sum));
}

void _00_GameControl::Re_Gold() {
    const Save save(engine());
    // Counts are shown as stored, a negative one with its sign: a number is never an index.
    GoldText->set_text(N0(save.gold()));
    CrystalText->set_text(N0(save.crystals()));
}

void _00_GameControl::Re_Character() {
    reports().report(Achievement::kHeroesUnlocked, Save(engine()).unlocked_heroes());
}

// Returns early unless the save calls today a new day, so missions already drawn today are kept.
// The date parts go to the mission page, while the chest page renews without them.
void _00_GameControl::ChangeDay() {
    const eng::Date today = engine().today();
    if (!Save(engine()).is_new_day(today)) return;
    Mission->ReCreateMission(today.year, today.month, today.day);
    Advertise->ReCreateMission();
}

// The same minute is reported twice on purpose of two separate counters, the daily mission and the
// lasting achievement.
void _00_GameControl::OnlineMinute() {
    engine().log().line("任務-上線1分鐘");
    reports().report(DailyMission::kMinutePlayed, 1);
    reports().report(Achievement::kMinutesPlayed, 1);
}

void _00_GameControl::Goto_Quit() { engine().quit(); }

void _00_GameControl::OpenLink(const std::string& url) {
    // A link that fails to open is only logged; the caller is not told.
    if (!engine().open_url(url)) engine().log().line("無法開啟連結：" + url);
}

void _00_GameControl::Goto_TombrelFB() {
    // Reported before the link is tried, so the press counts whether or not the link opens.
    reports().report(DailyMission::kFacebookLink, 1);
    OpenLink(FacebookLink());
}

void _00_GameControl::Goto_TombrelIG() {
    reports().report(DailyMission::kInstagramLink, 1);
    OpenLink(InstagramLink());
}

void _00_GameControl::show_main_screen(bool shown) { Page->AllControl(shown); }

void _00_GameControl::stage_won() { page_Battle->Complete(); }

// Only the page's hero number is set here; no redraw is asked for.
void _00_GameControl::follow_hero(int hero) { page_Character->Page = hero; }

void _00_GameControl::close_item_popup() { page_Character->itemdec->node().set_active(false); }

void _00_GameControl::open_letter_sheet(int a, int b) { KoreanTable->BattleOpen_Text(a, b); }

void _00_GameControl::testBattle() {
    if (!Battle->m_Enemy) {
        // Outside a battle there is no enemy and no quiz record to change.
        engine().log().line("測試戰鬥：目前沒有戰鬥中的敵人");
        return;
    }
    Battle->m_Enemy->HP(1);
    // The quiz record is checked apart from the enemy, so the enemy call above goes ahead without
    // one.
    if (Battle->Topic) Battle->Topic->Score.Correct_Score += 100;
}

}  // namespace jq
