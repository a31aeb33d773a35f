#pragma once
// The root controller of the main scene (object "GameControl"). It wires the
// sub-controllers together, runs the start-up order of the scene and offers the small
// services many screens use: the item and stage-score increments, the star rating and party
// level, the boss-stage test, the level, gold and crystal read-outs, the play-time
// timer, the quit command and the two social links.
//
// Its children 0..5 carry, in this order, the page, music, language, map, battle and
// floating-number controllers; its last child carries the hero values and the Hangul
// tables. The other references are set when the scene is built.
#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/node.h"
#include "game/missions/MissionReports.h"

namespace eng {
class Text;
class Animator;
}  // namespace eng

namespace jq {

class _01_PageControl;
class _02_MusicControl;
class _03_Language;
class _04_MapControl;
class _05_BattleControl;
class _06_DamageTextControl;
class _08_PushPool;
class Value;
class Korean;
class Mission_Page;
class Achievement_Page;
class Challenge_Page;
class Advertise_Page;
class Page_Battle;
class GetTreasure;
class Teaching;

class _00_GameControl : public eng::Behaviour {
public:
    // Taken from the children at wake-up.
    _01_PageControl* Page = nullptr;
    _02_MusicControl* Music = nullptr;
    _03_Language* Lang = nullptr;
    _04_MapControl* Map = nullptr;
    _05_BattleControl* Battle = nullptr;
    _06_DamageTextControl* Damage = nullptr;
    jq::Value* Value = nullptr;
    jq::Korean* Korean = nullptr;
    // Set by the scene.
    _08_PushPool* Push = nullptr;
    Mission_Page* Mission = nullptr;
    Achievement_Page* Achievement = nullptr;
    Challenge_Page* Challenge = nullptr;
    Advertise_Page* Advertise = nullptr;
    Page_Battle* page_Battle = nullptr;
    GetTreasure* Treasure = nullptr;
    jq::Teaching* Teaching = nullptr;
    eng::Node* JaeyeolsHat = nullptr;
    eng::Text* Lv_Text = nullptr;
    eng::Text* GoldText = nullptr;
    eng::Text* CrystalText = nullptr;
    // The battle camera's animator (state "Zoomin").
    eng::Animator* mainCamera = nullptr;

    // The scene hands over the three reward pages once they exist; from then on every
    // progress report of the scene goes through reports().
    void wire_reports(Mission_Page& missions, Achievement_Page& achievements, Challenge_Page& challenge);
    // Where daily missions, achievements and the challenge counter are told what
    // happened. Asking before wire_reports is a wiring fault and throws, naming it.
    ProgressReports& reports();

    // The items whose gains the daily missions hear of.
    static constexpr int kGold = to_int(Item::kGold);
    static constexpr int kCrystals = to_int(Item::kCrystal);
    // Adds `add` to the count of an item, logs the sum and reports gold and crystal
    // gains to the daily missions (a decrease reports 0). No bound is applied: callers
    // check a count before spending it.
    void add_item(int item, int add);
    // Adds `add` to a stage's accumulated score and logs the sum.
    void add_stage_score(int stage, int add);
    // "Lv" (and "Achievement_1_Scale") = the stars of the cleared stages; shows it.
    void Re_Lv();
    // Shows the gold and crystal counts with thousands separators.
    void Re_Gold();
    // Reports the number of unlocked heroes 1..5 (Jieun is not counted) as the
    // heroes-unlocked achievement.
    void Re_Character();
    // Stars of a stage: cleared, a score of 500, and on boss stages a score of 1500.
    int Star(int x);
    // True for the boss stages 3, 6, 8, 11, 13 and 15.
    static bool BossLv(int x);
    // On a new calendar day, draws the day's missions and restores the free chests.
    void ChangeDay();
    // One minute of play, for the missions and achievements.
    void OnlineMinute();
    void Goto_Quit();
    void Goto_TombrelFB();
    void Goto_TombrelIG();
    // Debugging control: ends the current battle's enemy and adds 100 right answers.
    void testBattle();

    // A whole number with thousands separators: 12500 -> "12,500".
    static std::string N0(int64_t value);

protected:
    void awake() override;
    void start() override;
    void update() override;

private:
    void OpenLink(const std::string& url);

    std::optional<MissionReports> reports_;
};

}  // namespace jq
