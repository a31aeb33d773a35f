#pragma once
// The one way into the save. Everything the game keeps is an integer in the settings
// store under a string key (StoredKeys.h spells them); this class is the only code
// outside game/save/ that reads or writes them, and the only place a key string is
// named.
//
// The game itself only writes values inside the ranges given below, but a store can
// hold anything (an older build, a hand-edited file). Each key therefore has exactly one
// reading rule, written beside its accessor, and every reader goes through it, so two
// screens never disagree about a stored value. A value that picks something (a volume,
// a voice folder, a hero) is never used as an index as it stands.
//
// A Save is a reference to the store and nothing else; copying it is free. The scene
// builders make one (in the `Services` bundle) and hand it to the objects that need it.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/platform.h"

namespace eng {
class Engine;
class SettingsStore;
}  // namespace eng

namespace jq {

// The two volume settings, each with its own level button.
enum class VolumeChannel { kMusic, kSe };

class Save {
public:
    explicit Save(eng::SettingsStore& store) : store_(&store) {}
    explicit Save(eng::Engine& engine);

    static constexpr int kHeroCount = 6;
    static constexpr int kStageCount = 16;
    // The most stars there are: no stage gives more than three.
    static constexpr int32_t kMaxLevel = 3 * kStageCount;
    static constexpr int kItemCount = 11;
    static constexpr int kMissionSlots = 5;
    static constexpr int kAchievementCount = 14;
    static constexpr int32_t kTutorialSteps = 9;
    static constexpr int32_t kTutorialDone = 999;

    // --- first run and start-up

    // The first-run initialisation, in its order: the settings a new player starts with,
    // the starting items, the leader, the stage progress, the unlocks and the tutorial
    // position. Items 5 and 7..10, "Music", "SE", "VoiceWindows", the mission,
    // achievement, free-chest and challenge keys and the stored date are left alone.
    void reset_to_new_game();

    // --- settings

    // "Language": the language chosen on the title, as stored (0 Traditional Chinese,
    // 1 English, 2 Japanese; the title shows no label for any other value). The text
    // tables have columns for 0 and 1 only: text_column() is 1 for a stored 1 and 0,
    // the column every table fills, for anything else.
    int32_t language() const;
    int32_t text_column() const;
    void set_language(int32_t language);

    // "Music" and "SE": a level 0..3 (3 is mute); anything else reads as 0, the level of
    // a fresh install, so a stray value never gives a negative or above-full volume.
    int32_t volume_level(VolumeChannel channel) const;
    void set_volume_level(VolumeChannel channel, int32_t level);

    // "CV": the voice actor 0..2 of every voice the game plays; anything else reads as
    // 0, the first actor, which is also the one the settings page highlights.
    int32_t voice_actor() const;
    void set_voice_actor(int32_t actor);

    // "Questions": the question kind 0..2 chosen on the settings page; anything else
    // reads as 0, hearing questions, the choice the settings page highlights.
    int32_t question_kind() const;
    void set_question_kind(int32_t kind);

    // "VoiceWindows": 0 a touched chart cell opens the syllable sheet as well as playing
    // its voice, 1 it only plays the voice; anything else reads as 0.
    bool chart_opens_sheet() const;
    void toggle_chart_sheet();

    // "DoubleCheck": any value but 0 means a skill button acts at once instead of
    // opening its description first.
    bool double_check() const;

    // --- tutorial

    // "Teaching": the step 0..8 of a tutorial in progress, 999 once it is finished or
    // skipped. Only 0..8 is a tutorial in progress (the main scene's start-up then
    // writes the first-run values again and the tutorial starts over); any other value,
    // one the game never writes, reads as finished: tutorial_step() gives 999 for it,
    // and the start-up stores 999 over it.
    bool tutorial_done() const;
    int32_t tutorial_step() const;
    void finish_tutorial();
    // Moves "Teaching" on to the next step (after step 8 that is 9, which the tutorial
    // turns into 999 at once).
    void advance_tutorial();

    // --- progress

    // "Lv": the party level, the stars of the cleared stages, read as 0..kMaxLevel: a
    // value the game never writes (a stray or edited one) cannot push the heroes' values,
    // summed over the party, past the range of an int.
    int32_t level() const;
    void set_level(int32_t level);

    // "Complete": the number of stages cleared, 0..16; below 0 reads 0, above 16 reads
    // 16 (every stage). Stage `s` is cleared when s < stages_cleared().
    int32_t stages_cleared() const;
    void set_stages_cleared(int32_t count);

    // "New": the stage whose marker the stage map shows until it is opened, as stored;
    // 999 once seen.
    int32_t newest_stage() const;
    void set_newest_stage(int32_t stage);
    void mark_newest_seen();

    // "Pass_" + stage: the stage's accumulated score (the stage map shows it capped at
    // 9999); below 0, which the game never writes, reads 0. Adding starts from the value
    // read and saturates like add_item.
    int32_t stage_score(int stage) const;
    int32_t add_stage_score(int stage, int64_t add);

    // "UnlockChar_" + hero: the hero's state as stored, 0 locked, 1 unlocked, 2 unlocked
    // with its passive; heroes outside 0..5 read 0. Read through these rules:
    // - hero_unlocked: the state is above 0 (a larger stray value counts as unlocked,
    //   zero or below as locked);
    // - hero_passive: the state is exactly 2, except for Jaeyeol (hero 1), whose passive
    //   counts from 2 up;
    // - team_skill_count: the heroes 0..5 whose state is above 1;
    // - unlocked_heroes: the heroes 1..5 that are unlocked (hero 0 is never counted).
    int32_t hero_state(int hero) const;
    bool hero_unlocked(int hero) const;
    bool hero_passive(int hero) const;
    int team_skill_count() const;
    int unlocked_heroes() const;
    void set_hero_state(int hero, int32_t state);

    // "Leader": the hero 0..5 who leads the party, when that hero is unlocked; anything
    // else (a stray index, a locked hero) reads as 0, the hero every player has. The
    // roster, the battle and the quiz all read this.
    int32_t leader() const;
    void set_leader(int32_t hero);

    // "Jaeyeol_Hat": 0 shows Jaeyeol's hat; any other value hides it.
    bool jaeyeol_hat_on() const;
    void set_jaeyeol_hat(bool on);

    // --- items ("Item_" + n, n = 0..10; 0 gold, 1 crystals)

    // A count as stored; below 0, which the game never writes, reads 0, so no screen
    // shows or compares a negative count.
    int32_t item(int n) const;
    int32_t gold() const { return item(0); }
    int32_t crystals() const { return item(1); }
    // Adds `add` to the count read (so a stray negative count starts from 0) and returns
    // the new count. The sum is taken in 64 bits and kept inside the stored 32-bit range,
    // so a huge stored count cannot overflow.
    int32_t add_item(int n, int64_t add);
    void set_item(int n, int32_t count);

    // --- daily missions and achievements

    // "year", "month", "day": the date of the last daily refresh, only compared. A new
    // day when any part of it is smaller than today's, each compared on its own (so a
    // clock set back still refreshes when its day number is larger).
    bool is_new_day(const eng::Date& today) const;
    void set_last_refresh(const eng::Date& day);

    // "missions" + slot (the mission id), "missions" + slot + "_Scale" (its progress) and
    // "missions" + slot + "_Get" (1 once its reward is taken), slots 0..4, as stored.
    int32_t mission(int slot) const;
    int32_t mission_progress(int slot) const;
    bool mission_claimed(int slot) const;
    // Sets the slot's mission with no progress and its reward not taken.
    void assign_mission(int slot, int32_t id);
    int32_t add_mission_progress(int slot, int64_t add);
    // Marks the slot's reward as taken today.
    void claim_mission(int slot);

    // "Achievement_" + a (its stage, 0..5; above 4 means finished) and
    // "Achievement_" + a + "_Scale" (its progress), as stored.
    int32_t achievement_stage(int a) const;
    int32_t achievement_progress(int a) const;
    void set_achievement_progress(int a, int32_t value);
    int32_t add_achievement_progress(int a, int64_t add);
    // One stage further: one more of its rewards collected.
    void advance_achievement_stage(int a);

    // "FreeCopper", "FreeSilver", "FreeGold" (the free chests) and "Challenge" (the right
    // answers counted for the challenge), as stored.
    void restore_free_chests();
    int32_t free_copper() const;
    int32_t free_silver() const;
    int32_t free_gold() const;
    int32_t challenge() const;
    // The free bronze chest taken, one free silver chest taken, the gold track emptied,
    // the challenge counter started again.
    void take_free_copper();
    void take_free_silver();
    void empty_free_gold();
    void empty_challenge();
    int32_t add_free_gold(int64_t add);
    int32_t add_challenge(int64_t add);

    // --- for the log and for checks of the whole save

    // The stored key of an item or a stage score, as the log names it.
    static std::string item_key(int n);
    static std::string stage_score_key(int stage);
    // Stored values outside the ranges the game writes: counts below 0 ("Item_", "Pass_",
    // "Lv", "Complete", "Challenge", in key order), then "Complete" outside 0..16 and
    // "Leader" outside 0..5. One line each; empty when the save is sound.
    std::vector<std::string> out_of_range() const;

private:
    int32_t get(const std::string& key) const;
    void set(const std::string& key, int32_t value);
    // Writes `base` + `add`, kept inside the 32-bit range, and returns it.
    int32_t set_sum(const std::string& key, int32_t base, int64_t add);
    int32_t add(const std::string& key, int64_t add) { return set_sum(key, get(key), add); }

    eng::SettingsStore* store_;
};

}  // namespace jq
