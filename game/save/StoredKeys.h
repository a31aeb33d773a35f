#pragma once
// The stored keys of the game: their exact strings (they are the save format, case
// included) and the builders of the key families. Only game/save/ uses them; the rest of
// the game reads and writes the save through jq::Save, where each key's reading rule is.
#include <string>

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

inline constexpr int kStageScoreKeys = 18;  // "Pass_0".."Pass_17": two more than there are stages

// Key families: the prefix and a decimal index, no leading zeros.
inline constexpr const char* kItemPrefix = "Item_";
inline constexpr const char* kStageScorePrefix = "Pass_";
std::string item(int n);                  // "Item_3"
std::string stage_score(int stage);       // "Pass_12"
std::string hero_state(int hero);         // "UnlockChar_2"
std::string mission(int slot);            // "missions2"
std::string mission_progress(int slot);   // "missions2_Scale"
std::string mission_claimed(int slot);    // "missions2_Get"
std::string achievement(int a);           // "Achievement_11"
std::string achievement_progress(int a);  // "Achievement_11_Scale"

}  // namespace jq::keys
