/*
 * Runs the main scene's start-up and the services its screens share. Waking up resets the stored
 * language and finds the sub-controllers by child position; starting then prepares the save, the
 * pages, the day's missions, the minute timer and the tutorial before refreshing the read-outs.
 * Item and score changes are written through Save, and gold and crystal gains are passed on to the
 * missions. wire_reports must run before start, because the level refresh there reports
 * unconditionally and reports() throws when nothing is wired.
 */
#include "game/core/_00_GameControl.h"

#include "game/battle/_05_BattleControl.h"
#include "game/enemies/Enemy.h"
#include "game/quiz/Topic_Control.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

#include "engine/core/engine.h"
#include "engine/core/widgets.h"
#include "game/battle/_04_MapControl.h"
#include "game/battle/_05_BattleControl.h"
#include "game/battle/_06_DamageTextControl.h"
#include "game/core/SocialLinks.h"
#include "game/core/_01_PageControl.h"
#include "game/hangul/Korean.h"
#include "game/missions/Achievement_Page.h"
#include "game/missions/Advertise_Page.h"
#include "game/missions/Challenge_Page.h"
#include "game/missions/Mission_Page.h"
#include "game/presentation/_02_MusicControl.h"
#include "game/progression/Value.h"
#include "game/quiz/Teaching.h"
#include "game/quiz/_03_Language.h"
#include "game/save/Save.h"

namespace jq {

// A second call replaces the earlier reports object, so a reference obtained from reports() before
// it must not be kept.
void _00_GameControl::wire_reports(Mission_Page& missions, Achievement_Page& achievements,
                                   Challenge_Page& challenge) {
    reports_.emplace(missions, achievements, challenge);
}

ProgressReports& _00_GameControl::reports() {
    if (!reports_)
        throw std::logic_error("progress reports asked for before the scene wired the mission pages");
    return *reports_;
}

void _00_GameControl::awake() {
    // Before any other code of the scene reads it: the main scene always shows the
    // Traditional Chinese column.
    Save(engine()).set_language(0);

    // The child order of the scene object is a contract: moving a child makes the lookup ask the
    // wrong node. A child that is absent leaves its pointer null, which is why later code tests
    // most of these pointers before use.
    eng::Node& self = node();
    auto child = [&](size_t i) { return self.child(i); };
    if (eng::Node* n = child(0)) Page = n->get<_01_PageControl>();
    if (eng::Node* n = child(1)) Music = n->get<_02_MusicControl>();
    if (eng::Node* n = child(2)) Lang = n->get<_03_Language>();
    if (eng::Node* n = child(3)) Map = n->get<_04_MapControl>();
    if (eng::Node* n = child(4)) Battle = n->get<_05_BattleControl>();
    if (eng::Node* n = child(5)) Damage = n->get<_06_DamageTextControl>();
    if (self.child_count() > 0) {
        // The last child is found by count, so controllers can be added between child 5 and it
        // without changing this code.
        eng::Node* last = child(self.child_count() - 1);
        Value = last->get<jq::Value>();
        Korean = last->get<jq::Korean>();
    }

    if (JaeyeolsHat) JaeyeolsHat->set_active(Save(engine()).jaeyeol_hat_on());
}

void _00_GameControl::start() {
    Save save(engine());
    // A tutorial not finished (a stray step too) writes the first-run values again.
    if (!save.tutorial_done()) save.first_run();

    if (Mission) Mission->Get_Child();
    if (Achievement) Achievement->Get_Child();
    if (Challenge) Challenge->Get_Child();
    if (Advertise) Advertise->Get_Child();

    ChangeDay();

    // The first minute is reported 60 seconds after the start, not at once.
    invoke_repeating([this] { OnlineMinute(); }, 60.0, 60.0);

    if (Teaching) {
        if (save.tutorial_done()) {
            Teaching->node().set_active(false);
            Teaching->Skip();
        } else {
            Teaching->node().set_active(true);
        }
    }

    // These refreshes come after the first-run values may have been written, so they show and
    // report the state the scene really starts with.
    Re_Lv();
    Re_Gold();
    Re_Character();
    if (Music) Music->isMute();
}

void _00_GameControl::update() {
    // Developer shortcut on a hardware keyboard.
    if (engine().input().key_pressed("T")) {
        reports().report(Achievement::kHeroesUnlocked, 5);
        reports().report(Achievement::kFreeRewardsTaken, 3);
        reports().report(Achievement::kBattlesLost, 10);
    }
}

void _00_GameControl::add_item(int item, int add) {
    // A huge stored count saturates instead of overflowing (Save::add_item).
    const int32_t value = Save(engine()).add_item(item, add);
    engine().log().line(Save::item_key(item) + "+" + std::to_string(add) + ",=" + std::to_string(value));
    if (item == kGold) {
        // Spending passes a negative amount, which is reported as 0: add = -50 lowers the count
        // but takes nothing from the mission.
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

// Stage numbers are zero-based and match the single-level rows of the enemy table in HeroValues; a
// change to one needs the same change in the other.
bool _00_GameControl::BossLv(int x) { return x == 3 || x == 6 || x == 8 || x == 11 || x == 13 || x == 15; }

// The stars are independent of each other, so a score of 500 earns its star even on a stage not
// yet cleared. Boss stage 3, cleared with a score of 1500, gives 3; an ordinary stage gives at
// most 2.
int _00_GameControl::Star(int x) {
    const Save save(engine());
    const int64_t score = save.stage_score(x);
    int stars = 0;
    // Clearing is stored as a count, not per stage: a count of 4 means stages 0 to 3 are cleared.
    if (x < save.stages_cleared()) ++stars;
    if (score >= 500) ++stars;
    if (BossLv(x) && score >= 1500) ++stars;
    return stars;
}

// Recomputes the level from the saved stages instead of adding to it, so repeated calls give the
// same result. With all 16 stages cleared and full scores it reaches 10 x 2 + 6 x 3 = 38.
void _00_GameControl::Re_Lv() {
    engine().log().line("首頁左上等級!");
    Save save(engine());
    // A stray "Complete" of 99 counts the 16 stages there are, never keys past them.
    const int complete = save.stages_cleared();
    int sum = 0;
    for (int i = 0; i < complete; ++i) sum += Star(i);
    save.set_level(sum);
    save.set_achievement_progress(to_int(Achievement::kStars), sum);
    // The sum was stored as the achievement's progress just above, so the report carries an amount
    // of 0.
    reports().report(Achievement::kStars, 0);
    if (Lv_Text && Lang) {
        const int column = save.text_column();
        Lv_Text->set_text(Lang->PlayerValue[0][static_cast<size_t>(column)] + std::to_string(sum));
    }
}

std::string _00_GameControl::N0(int64_t value) {
    const bool negative = value < 0;
    // Adding 1 before negating keeps the lowest 64-bit value from overflowing, as it has no
    // positive counterpart. For -5 this gives 4, then 5.
    uint64_t magnitude = negative ? static_cast<uint64_t>(-(value + 1)) + 1 : static_cast<uint64_t>(value);
    std::string digits = std::to_string(magnitude);
    std::string out;
    const size_t n = digits.size();
    for (size_t i = 0; i < n; ++i) {
        out += digits[i];
        // Counts the digits still to come: in 12500 the comma follows the 2, with three left. Zero
        // left is excluded, so no comma ends the text.
        const size_t left = n - 1 - i;
        if (left > 0 && left % 3 == 0) out += ',';
    }
    return negative ? "-" + out : out;
}

void _00_GameControl::Re_Gold() {
    const Save save(engine());
    // Counts are shown as stored, a negative one with its sign: a number is never an index.
    if (GoldText) GoldText->set_text(N0(save.gold()));
    if (CrystalText) CrystalText->set_text(N0(save.crystals()));
}

void _00_GameControl::Re_Character() {
    reports().report(Achievement::kHeroesUnlocked, Save(engine()).unlocked_heroes());
}

void _00_GameControl::ChangeDay() {
    const eng::Date today = engine().today();
    // On the same day both pages are left as they are, so restarting the scene does not redraw the
    // missions.
    if (!Save(engine()).is_new_day(today)) return;
    if (Mission) Mission->ReCreateMission(today.year, today.month, today.day);
    if (Advertise) Advertise->ReCreateMission();
}

void _00_GameControl::OnlineMinute() {
    engine().log().line("任務-上線1分鐘");
    reports().report(DailyMission::kMinutePlayed, 1);
    // The same minute counts towards two separate goals, the daily mission and the achievement.
    reports().report(Achievement::kMinutesPlayed, 1);
}

void _00_GameControl::Goto_Quit() { engine().quit(); }

void _00_GameControl::OpenLink(const std::string& url) {
    if (!engine().open_url(url)) engine().log().line("無法開啟連結：" + url);
}

void _00_GameControl::Goto_TombrelFB() {
    // The report goes out before the link is tried, so the mission hears of the tap even if
    // opening fails.
    reports().report(DailyMission::kFacebookLink, 1);
    OpenLink(FacebookLink());
}

void _00_GameControl::Goto_TombrelIG() {
    reports().report(DailyMission::kInstagramLink, 1);
    OpenLink(InstagramLink());
}

void _00_GameControl::testBattle() {
    // The enemy test also covers a battle controller that exists while no fight is running.
    if (!Battle || !Battle->m_Enemy) {
        // Outside a battle there is no enemy and no quiz record to change.
        engine().log().line("測試戰鬥：目前沒有戰鬥中的敵人");
        return;
    }
    Battle->m_Enemy->HP(1);
    if (Battle->Topic) Battle->Topic->Score.Correct_Score += 100;
}

}  // namespace jq
