#pragma once
// The stored keys of the game: their exact strings (they are the save format, case
// included), the builders of the key families, the first-run initialisation, the
// calendar-day comparison and the readers of the settings whose stored value is used
// to pick something (a volume, a column, a voice folder, a hero).
//
// Everything the game keeps is an integer in the settings store; an absent key reads
// 0. The game itself only writes values inside the ranges below, but a store can hold
// anything (an older build, a hand-edited file), so a value that picks something is
// clamped or reset where it is read and never used as an index as it stands. Each
// reader below names its rule; the call sites repeat it in a comment.
#include <cstdint>
#include <string>

#include "engine/core/platform.h"

namespace eng {
class SettingsStore;
}

namespace jq::keys {

// Settings.
inline constexpr const char* kLanguage = "Language";
inline constexpr const char* kMusic = "Music";
inline constexpr const char* kSE = "SE";
inline constexpr const char* kCV = "CV";
inline constexpr const char* kQuestions = "Questions";
inline constexpr const char* kVoiceWindows = "VoiceWindows";
inline constexpr const char* kDoubleCheck = "DoubleCheck";
// Progress.
inline constexpr const char* kTeaching = "Teaching";
inline constexpr const char* kLv = "Lv";
inline constexpr const char* kComplete = "Complete";
inline constexpr const char* kNew = "New";
inline constexpr const char* kLeader = "Leader";
inline constexpr const char* kJaeyeolHat = "Jaeyeol_Hat";
// Date of the last daily refresh.
inline constexpr const char* kYear = "year";
inline constexpr const char* kMonth = "month";
inline constexpr const char* kDay = "day";
// Free chests and the challenge counter.
inline constexpr const char* kFreeCopper = "FreeCopper";
inline constexpr const char* kFreeSilver = "FreeSilver";
inline constexpr const char* kFreeGold = "FreeGold";
inline constexpr const char* kChallenge = "Challenge";

inline constexpr const char* kGold = "Item_0";
inline constexpr const char* kCrystal = "Item_1";

// "Teaching" once the tutorial is finished or skipped.
inline constexpr int32_t kTeachingDone = 999;

inline constexpr int kHeroCount = 6;
inline constexpr int kStageCount = 16;
inline constexpr int kPassKeys = 18;  // "Pass_0".."Pass_17": two more than there are stages
inline constexpr int kItemCount = 11;
inline constexpr int kMissionSlots = 5;
inline constexpr int kAchievementCount = 14;

// Key families: the prefix and a decimal index, no leading zeros.
std::string Item(int n);              // "Item_3"
std::string Pass(int stage);          // "Pass_12"
std::string UnlockChar(int hero);     // "UnlockChar_2"
std::string Mission(int slot);        // "missions2"
std::string MissionScale(int slot);   // "missions2_Scale"
std::string MissionGet(int slot);     // "missions2_Get"
std::string Achievement(int a);       // "Achievement_11"
std::string AchievementScale(int a);  // "Achievement_11_Scale"

// Adds `add` to a stored counter and returns the new value. The sum is taken in 64 bits
// and kept inside the stored 32-bit range, so a huge stored count cannot overflow.
int32_t Add(eng::SettingsStore& store, const std::string& key, int64_t add);

// The first-run initialisation, in its order: the settings a new player starts with,
// the starting items, the leader, the stage progress, the unlocks and the tutorial
// position. Items 5 and 7..10, "Music", "SE", "VoiceWindows", the mission, achievement,
// free-chest and challenge keys and the stored date are left alone.
void FirstRun(eng::SettingsStore& store);

// A new mission day: each part of the stored date is compared on its own with today's,
// and any one being smaller is enough (so a clock set back still refreshes when its day
// number is larger).
bool IsNewDay(int32_t year, int32_t month, int32_t day, const eng::Date& today);

// --- readers with their rules for values the game never writes

// "Music" and "SE": a level 0..3; anything else reads as 0 (the level of a fresh
// install), so a stray value never gives a negative or above-full volume.
int32_t VolumeLevel(const eng::SettingsStore& store, const char* key);
// "CV": voice actor 0..2; anything else reads as 0, the first actor.
int32_t VoiceActor(const eng::SettingsStore& store);
// "Questions": question kind 0..2; anything else reads as 0, hearing questions.
int32_t QuestionKind(const eng::SettingsStore& store);
// "Complete": stages cleared, 0..16; below 0 reads 0, above 16 reads 16 (every stage).
int32_t Complete(const eng::SettingsStore& store);
// Whether hero n is unlocked: "UnlockChar_" + n above 0 (1 unlocked, 2 with its
// passive; anything larger counts as unlocked, zero or below as locked). Heroes
// outside 0..5 are never unlocked.
bool HeroUnlocked(const eng::SettingsStore& store, int hero);
// "Leader": a HeroIndex 0..5 of an unlocked hero; anything else reads as 0, the hero
// every player has.
int32_t Leader(const eng::SettingsStore& store);

}  // namespace jq::keys
