#include "game/scenes/GameController.h"

#include "game/battle/BattleController.h"
#include "game/battle/QuizPanel.h"
#include "game/enemies/Enemy.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

#include "engine/core/engine.h"
#include "engine/core/required.h"
#include "engine/core/widgets.h"
#include "game/battle/BattleBackdrop.h"
#include "game/battle/BattleController.h"
#include "game/battle/BattleResult.h"
#include "game/combat/FloatingTextPool.h"
#include "game/combat/HeroValues.h"
#include "game/hangul/Hangul.h"
#include "game/missions/AchievementWindow.h"
#include "game/missions/ChallengeWindow.h"
#include "game/missions/DailyMissionWindow.h"
#include "game/missions/FreeChestWindow.h"
#include "game/presentation/SoundPlayer.h"
#include "game/progression/HangulChart.h"
#include "game/progression/HeroRosterPage.h"
#include "game/progression/StageMapPage.h"
#include "game/quiz/TextTables.h"
#include "game/quiz/Tutorial.h"
#include "game/rewards/DetailPopup.h"
#include "game/save/Save.h"
#include "game/scenes/PageNavigator.h"
#include "game/scenes/SocialLinks.h"

namespace jq {

void GameController::wire_reports(DailyMissionWindow& missions, AchievementWindow& achievements,
                                  ChallengeWindow& challenge) {
    reports_.emplace(missions, achievements, challenge);
}

ProgressReports& GameController::reports() {
    if (!reports_)
        throw std::logic_error("progress reports asked for before the scene wired the mission pages");
    return *reports_;
}

void GameController::awake() {
    // Before any other code of the scene reads it: the main scene always shows the
    // Traditional Chinese column.
    save.set_language(0);

    // Everything the scene hands over after construction, checked before anything runs.
    constexpr const char* kSelf = "GameControl";
    eng::required(navigator, kSelf, "the page control");
    eng::required(backdrop, kSelf, "the map control");
    eng::required(battle, kSelf, "the battle control");
    eng::required(tutorial, kSelf, "the tutorial");
    eng::required(main_camera, kSelf, "the battle camera");
    eng::required(day_missions, kSelf, "the mission page");
    eng::required(achievement, kSelf, "the achievement page");
    eng::required(challenge, kSelf, "the challenge page");
    eng::required(free_chests, kSelf, "the free-chest page");
    eng::required(stage_map, kSelf, "the stage map page");
    eng::required(hero_roster, kSelf, "the hero page");
    eng::required(hangul_chart, kSelf, "the syllable sheet");
    eng::required(jaeyeols_hat, kSelf, "Jaeyeol's hat");
    eng::required(level_text, kSelf, "the level read-out");
    eng::required(gold_text, kSelf, "the gold read-out");
    eng::required(crystal_text, kSelf, "the crystal read-out");
    // The battle's parts, and those of the panels hidden at start, which would otherwise
    // only be checked when first shown: a missing one stops the launch.
    battle->check_parts();
    battle->quiz_panel->check_parts();
    battle->result_panel->check_parts();
    stage_map->check_parts();
    hero_roster->check_parts();
    hero_roster->detail_popup->check_parts();
    hangul_chart->syllable_sheet->check_parts();

    jaeyeols_hat->set_active(save.jaeyeol_hat_on());
}

void GameController::start() {
    frame_world(kCampView);
    // A tutorial in progress starts over from the first-run values; a stray "Teaching"
    // reads as finished and resets nothing (the tutorial's skip below stores 999).
    if (!save.tutorial_done()) save.reset_to_new_game();

    day_missions->set_up();
    achievement->set_up();
    challenge->set_up();
    free_chests->set_up();

    roll_over_day();

    invoke_repeating([this] { count_minute_played(); }, 60.0, 60.0);

    if (save.tutorial_done()) {
        tutorial->node().set_active(false);
        tutorial->skip();
    } else {
        tutorial->node().set_active(true);
    }

    refresh_level();
    refresh_wallet();
    report_unlocked_heroes();
    sound.apply_volumes();
}

void GameController::update() {
    // The date is checked every frame too, so a game left open across midnight draws the
    // new day's missions (a cheap check: the device date against three stored numbers).
    roll_over_day();
    // Developer shortcut on a hardware keyboard.
    if (engine().input().key_pressed("T")) {
        reports().report(Achievement::kHeroesUnlocked, 5);
        reports().report(Achievement::kFreeRewardsTaken, 3);
        reports().report(Achievement::kBattlesLost, 10);
    }
}

void GameController::add_item(int item, int add) {
    // A huge stored count saturates instead of overflowing (Save::add_item).
    const int32_t value = save.add_item(item, add);
    log.line(Save::item_key(item) + "+" + std::to_string(add) + ",=" + std::to_string(value));
    if (item == kGold) {
        reports().report(DailyMission::kGoldGained, std::max(0, add));
        refresh_wallet();
    } else if (item == kCrystals) {
        // The caller refreshes the crystal read-out after its own change.
        reports().report(DailyMission::kCrystalsGained, std::max(0, add));
    }
}

void GameController::add_stage_score(int stage, int add) {
    const int32_t value = save.add_stage_score(stage, add);
    log.line(Save::stage_score_key(stage) + "+" + std::to_string(add) + ",=" + std::to_string(value));
}

int GameController::stars(int x) {
    const int64_t score = save.stage_score(x);
    int stars = 0;
    if (x < save.stages_cleared()) ++stars;
    if (score >= 500) ++stars;
    if (is_boss_stage(x) && score >= 1500) ++stars;
    return stars;
}

void GameController::refresh_level() {
    log.line("首頁左上等級!");
    // A stray "Complete" of 99 counts the 16 stages there are, never keys past them.
    const int complete = save.stages_cleared();
    int sum = 0;
    for (int i = 0; i < complete; ++i) sum += stars(i);
    save.set_level(sum);
    save.set_achievement_progress(to_int(Achievement::kStars), sum);
    reports().report(Achievement::kStars, 0);
    const int column = save.text_column();
    level_text->set_text(texts.stat_labels[0][static_cast<size_t>(column)] + std::to_string(sum));
}

void GameController::refresh_wallet() {
    // A stray negative count reads, and shows, as 0 (Save::item).
    gold_text->set_text(with_thousands(save.gold()));
    crystal_text->set_text(with_thousands(save.crystals()));
}

void GameController::report_unlocked_heroes() {
    reports().report(Achievement::kHeroesUnlocked, save.unlocked_heroes());
}

void GameController::roll_over_day() {
    const eng::Date today = engine().today();
    if (!save.is_new_day(today)) return;
    day_missions->draw_day_missions(today.year, today.month, today.day);
    free_chests->restore_chests();
}

void GameController::count_minute_played() {
    log.line("任務-上線1分鐘");
    reports().report(DailyMission::kMinutePlayed, 1);
    reports().report(Achievement::kMinutesPlayed, 1);
}

void GameController::quit_game() { engine().quit(); }

void GameController::open_link(const std::string& url) {
    if (!engine().open_url(url)) log.line("無法開啟連結：" + url);
}

void GameController::open_facebook_page() {
    reports().report(DailyMission::kFacebookLink, 1);
    open_link(facebook_link());
}

void GameController::open_instagram_page() {
    reports().report(DailyMission::kInstagramLink, 1);
    open_link(instagram_link());
}

void GameController::show_main_screen(bool shown) {
    navigator->show_navigation(shown);
    // Switched while the stage cover hides the world.
    frame_world(shown ? kCampView : kBattleView);
}

void GameController::frame_world(const View& view) {
    engine().camera().position = view.position;
    engine().camera().height = view.height;
}

void GameController::stage_won() { stage_map->refresh_stages(); }

void GameController::follow_hero(int hero) { hero_roster->shown_hero = hero; }

void GameController::close_item_popup() { hero_roster->detail_popup->node().set_active(false); }

void GameController::open_letter_sheet(int vowel, int consonant) {
    hangul_chart->open_letter_sheet(vowel, consonant);
}

void GameController::take_crystal_gift() { free_chests->grant_free_reward(FreeReward::kCrystalGift); }

void GameController::rig_battle_for_test() {
    if (!battle->current_enemy) {
        // Outside a battle there is no enemy and no quiz record to change.
        log.line("測試戰鬥：目前沒有戰鬥中的敵人");
        return;
    }
    battle->current_enemy->hp(1);
    battle->quiz_panel->score.right_in_battle += 100;
}

}  // namespace jq
