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
// hands them over at construction; the others are set when the scene is built and
// checked at wake-up.
#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/node.h"
#include "game/battle/BattleHost.h"
#include "game/missions/MissionReports.h"

namespace eng {
class Text;
class Animator;
}  // namespace eng

namespace jq {

class _01_PageControl;
class _08_PushPool;
class Mission_Page;
class Achievement_Page;
class Challenge_Page;
class Advertise_Page;
class Page_Battle;
class GetTreasure;
class Page_Character;
class Korean_Table;

class _00_GameControl : public eng::Behaviour, public BattleHost {
public:
    using BattleHost::BattleHost;

    // Set by the scene (the page control is its child 0); checked at wake-up.
    _01_PageControl* Page = nullptr;
    _08_PushPool* Push = nullptr;
    Mission_Page* Mission = nullptr;
    Achievement_Page* Achievement = nullptr;
    Challenge_Page* Challenge = nullptr;
    Advertise_Page* Advertise = nullptr;
    Page_Battle* page_Battle = nullptr;
    GetTreasure* Treasure = nullptr;
    Page_Character* page_Character = nullptr;
    Korean_Table* KoreanTable = nullptr;
    eng::Node* JaeyeolsHat = nullptr;
    eng::Text* Lv_Text = nullptr;
    eng::Text* GoldText = nullptr;
    eng::Text* CrystalText = nullptr;

    // The scene hands over the three reward pages once they exist; from then on every
    // progress report of the scene goes through reports().
    void wire_reports(Mission_Page& missions, Achievement_Page& achievements, Challenge_Page& challenge);
    // Where daily missions, achievements and the challenge counter are told what
    // happened. Asking before wire_reports is a wiring fault and throws, naming it.
    ProgressReports& reports() override;

    // The items whose gains the daily missions hear of.
    static constexpr int kGold = to_int(Item::kGold);
    static constexpr int kCrystals = to_int(Item::kCrystal);
    void add_item(int item, int add) override;
    void add_stage_score(int stage, int add) override;
    // "Lv" (and "Achievement_1_Scale") = the stars of the cleared stages; shows it.
    void Re_Lv() override;
    // Shows the gold and crystal counts with thousands separators.
    void Re_Gold() override;
    // Reports the number of unlocked heroes 1..5 (Jieun is not counted) as the
    // heroes-unlocked achievement.
    void Re_Character();
    // Stars of a stage: cleared, a score of 500, and on boss stages a score of 1500.
    int Star(int x) override;
    // On a new calendar day, draws the day's missions and restores the free chests.
    void ChangeDay();
    // One minute of play, for the missions and achievements.
    void OnlineMinute();
    void Goto_Quit();
    void Goto_TombrelFB();
    void Goto_TombrelIG();
    // Debugging control: ends the current battle's enemy and adds 100 right answers.
    void testBattle();

    // What the battle reports and asks of the main screen.
    void show_main_screen(bool shown) override;
    void stage_won() override;
    void follow_hero(int hero) override;
    void close_item_popup() override;
    void open_letter_sheet(int a, int b) override;

protected:
    void awake() override;
    void start() override;
    void update() override;

private:
    void OpenLink(const std::string& url);

    std::optional<MissionReports> reports_;
};

}  // namespace jq
