#pragma once
// What the battle needs from the scene that hosts it: the shared controllers below the
// battle (sound, texts, map, floating text, hero values, Hangul tables, the tutorial,
// the battle camera) and the few things of the main screen around it (the item and
// stage-score counters, the progress reports, the read-outs, the pages, the stage map,
// the hero page, the syllable sheet), and the save, random source and log of the scene.
// The root controller of the main scene implements it; the battle never sees the pages.
#include <cstdint>
#include <string>

#include "game/save/Services.h"

namespace eng {
class Animator;
}

namespace jq {

class SoundPlayer;
class TextTables;
class BattleBackdrop;
class BattleController;
class FloatingTextPool;
class HeroValues;
class Hangul;
class Tutorial;
class ProgressReports;

class BattleHost {
public:
    BattleHost(SoundPlayer& sound, TextTables& texts, FloatingTextPool& floating_text, jq::HeroValues& value,
               jq::Hangul& korean, const Services& services)
        : sound(sound),
          texts(texts),
          floating_text(floating_text),
          hero_values(value),
          hangul(korean),
          save(services.save),
          random(services.random),
          log(services.log) {}

    // The controllers made before the host, handed to it at construction.
    SoundPlayer& sound;
    TextTables& texts;
    FloatingTextPool& floating_text;
    jq::HeroValues& hero_values;
    jq::Hangul& hangul;
    // The save, the random source every draw of the main scene takes from, and the log.
    Save save;
    eng::Random& random;
    eng::Log& log;
    // Made after the host (they are given it) or later with the scene; the host checks
    // at wake-up that each was handed over.
    BattleBackdrop* backdrop = nullptr;
    BattleController* battle = nullptr;
    jq::Tutorial* tutorial = nullptr;
    // The battle camera's animator (state "Zoomin").
    eng::Animator* main_camera = nullptr;

    // Adds `add` to the count of an item, logs the sum and reports gold and crystal
    // gains to the daily missions (a decrease reports 0). No bound is applied: callers
    // check a count before spending it.
    virtual void add_item(int item, int add) = 0;
    // Adds `add` to a stage's accumulated score and logs the sum.
    virtual void add_stage_score(int stage, int add) = 0;
    // Refreshes the level read-out (the stars of the cleared stages).
    virtual void refresh_level() = 0;
    // Refreshes the gold and crystal read-outs.
    virtual void refresh_wallet() = 0;
    // Stars of a stage: cleared, a score of 500, and on boss stages a score of 1500.
    virtual int stars(int x) = 0;
    // Where daily missions, achievements and the challenge counter hear what happened.
    virtual ProgressReports& reports() = 0;
    // Hides the main screen's interface for a battle, or shows it again.
    virtual void show_main_screen(bool shown) = 0;
    // The stage map after a won battle: opens what the win unlocked.
    virtual void stage_won() = 0;
    // The hero page follows the hero in front; the item popup closes.
    virtual void follow_hero(int hero) = 0;
    virtual void close_item_popup() = 0;
    // The syllable sheet of a question's two letters.
    virtual void open_letter_sheet(int vowel, int consonant) = 0;
    // The crystal gift offered after a win: a free reward, granted and counted by the
    // free-chest window.
    virtual void take_crystal_gift() = 0;

    // True for the boss stages 3, 6, 8, 11, 13 and 15.
    static bool is_boss_stage(int x);
    // A whole number with thousands separators: 12500 -> "12,500".
    static std::string with_thousands(int64_t value);

protected:
    ~BattleHost() = default;
};

}  // namespace jq
