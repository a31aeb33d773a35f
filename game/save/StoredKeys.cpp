/*
 * Builds each indexed save key from fixed text and a decimal number. The progress and claimed keys
 * extend their family's base key, so a change in mission() moves all three mission keys.
 */
#include "game/save/StoredKeys.h"

namespace jq::keys {

std::string item(int n) { return kItemPrefix + std::to_string(n); }
std::string stage_score(int stage) { return kStageScorePrefix + std::to_string(stage); }
std::string hero_state(int hero) { return "UnlockChar_" + std::to_string(hero); }
std::string mission(int slot) { return "missions" + std::to_string(slot); }
std::string mission_progress(int slot) { return mission(slot) + "_Scale"; }
std::string mission_claimed(int slot) { return mission(slot) + "_Get"; }
std::string achievement(int a) { return "Achievement_" + std::to_string(a); }
std::string achievement_progress(int a) { return achievement(a) + "_Scale"; }

}  // namespace jq::keys
