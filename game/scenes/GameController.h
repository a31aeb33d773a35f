#pragma once
// The root controller of the main scene (object "GameControl"). It runs the start-up
// order of the scene, is what the battle knows of the main screen (BattleHost) and
// offers the small services many screens use: the item and stage-score increments,
// the star rating and party level, the level, gold and crystal read-outs, the play-time
// timer, the quit command and the two social links.
//
// Its children 0..5 carry, in this order, the page, music, language, map, battle and
// floating-number controllers; its last child carries the hero values and the Hangul
// tables. The scene makes the sound, texts, floating numbers and tables first and
// hands them over at construction with the save, random source and log (Services);
// the others are set when the scene is built and checked at wake-up, together with
// the parts of the panels hidden at start (quiz, result, stage map, hero page and its
// popup, syllable sheet), so a missing one stops the launch.
#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/math.h"
#include "engine/core/node.h"
#include "game/battle/BattleHost.h"
#include "game/missions/MissionReports.h"

namespace eng {
class Text;
class Animator;
}  // namespace eng

namespace jq {

class PageNavigator;
class ToastPool;
class DailyMissionWindow;
class AchievementWindow;
class ChallengeWindow;
class FreeChestWindow;
class StageMapPage;
class ChestOpening;
class HeroRosterPage;
class HangulChart;

class GameController : public eng::Behaviour, public BattleHost {
public:
    using BattleHost::BattleHost;

    // How the camera frames the world: the world point at the canvas centre and the
    // world height the canvas shows. A battle fills the middle of the screen; the camp
    // is framed smaller, to the right of the stage list and between the top and tab
    // bars, so no part of the page or the bars hides a resting hero.
    struct View {
        eng::Vec2 position;
        float height;
    };
    static constexpr View kBattleView{{0.0f, 0.55f}, 6.0f};
    static constexpr View kCampView{{-2.08f, -0.09f}, 7.8f};
    void frame_world(const View& view);

    // Set by the scene (the page control is its child 0); checked at wake-up.
    PageNavigator* navigator = nullptr;
    ToastPool* toasts = nullptr;
    DailyMissionWindow* day_missions = nullptr;
    AchievementWindow* achievement = nullptr;
    ChallengeWindow* challenge = nullptr;
    FreeChestWindow* free_chests = nullptr;
    StageMapPage* stage_map = nullptr;
    ChestOpening* chest_opening = nullptr;
    HeroRosterPage* hero_roster = nullptr;
    HangulChart* hangul_chart = nullptr;
    eng::Node* jaeyeols_hat = nullptr;
    eng::Text* level_text = nullptr;
    eng::Text* gold_text = nullptr;
    eng::Text* crystal_text = nullptr;

    // The scene hands over the three reward pages once they exist; from then on every
    // progress report of the scene goes through reports().
    void wire_reports(DailyMissionWindow& missions, AchievementWindow& achievements,
                      ChallengeWindow& challenge);
    // Where daily missions, achievements and the challenge counter are told what
    // happened. Asking before wire_reports is a wiring fault and throws, naming it.
    ProgressReports& reports() override;

    // The items whose gains the daily missions hear of.
    static constexpr int kGold = to_int(Item::kGold);
    static constexpr int kCrystals = to_int(Item::kCrystal);
    void add_item(int item, int add) override;
    void add_stage_score(int stage, int add) override;
    // "Lv" (and "Achievement_1_Scale") = the stars of the cleared stages; shows it.
    void refresh_level() override;
    // Shows the gold and crystal counts with thousands separators.
    void refresh_wallet() override;
    // Reports the number of unlocked heroes 1..5 (Jieun is not counted) as the
    // heroes-unlocked achievement.
    void report_unlocked_heroes();
    // Stars of a stage: cleared, a score of 500, and on boss stages a score of 1500.
    int stars(int x) override;
    // On a new calendar day, draws the day's missions and restores the free chests; at
    // start-up and in every frame after it.
    void roll_over_day();
    // One minute of play, for the missions and achievements.
    void count_minute_played();
    void quit_game();
    void open_facebook_page();
    void open_instagram_page();
    // Debugging control: ends the current battle's enemy and adds 100 right answers.
    void rig_battle_for_test();

    // What the battle reports and asks of the main screen.
    void show_main_screen(bool shown) override;
    void stage_won() override;
    void follow_hero(int hero) override;
    void close_item_popup() override;
    void open_letter_sheet(int vowel, int consonant) override;
    void take_crystal_gift() override;

protected:
    void awake() override;
    void start() override;
    void update() override;

private:
    void open_link(const std::string& url);

    std::optional<MissionReports> reports_;
};

}  // namespace jq
