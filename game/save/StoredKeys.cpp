#include "game/save/StoredKeys.h"

namespace jq::keys {

std::string item(int n) { return kItemPrefix + std::to_string(n); }
std::string pass(int stage) { return kPassPrefix + std::to_string(stage); }
std::string unlock_char(int hero) { return "UnlockChar_" + std::to_string(hero); }
std::string mission(int slot) { return "missions" + std::to_string(slot); }
std::string mission_scale(int slot) { return mission(slot) + "_Scale"; }
std::string mission_get(int slot) { return mission(slot) + "_Get"; }
std::string achievement(int a) { return "Achievement_" + std::to_string(a); }
std::string achievement_scale(int a) { return achievement(a) + "_Scale"; }

}  // namespace jq::keys
