#include "game/save/StoredKeys.h"

namespace jq::keys {

std::string Item(int n) { return kItemPrefix + std::to_string(n); }
std::string Pass(int stage) { return kPassPrefix + std::to_string(stage); }
std::string UnlockChar(int hero) { return "UnlockChar_" + std::to_string(hero); }
std::string Mission(int slot) { return "missions" + std::to_string(slot); }
std::string MissionScale(int slot) { return Mission(slot) + "_Scale"; }
std::string MissionGet(int slot) { return Mission(slot) + "_Get"; }
std::string Achievement(int a) { return "Achievement_" + std::to_string(a); }
std::string AchievementScale(int a) { return Achievement(a) + "_Scale"; }

}  // namespace jq::keys
