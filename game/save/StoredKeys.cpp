#include "game/save/StoredKeys.h"

#include <algorithm>
#include <limits>

#include "engine/core/settings_store.h"

namespace jq::keys {

std::string Item(int n) { return "Item_" + std::to_string(n); }
std::string Pass(int stage) { return "Pass_" + std::to_string(stage); }
std::string UnlockChar(int hero) { return "UnlockChar_" + std::to_string(hero); }
std::string Mission(int slot) { return "missions" + std::to_string(slot); }
std::string MissionScale(int slot) { return Mission(slot) + "_Scale"; }
std::string MissionGet(int slot) { return Mission(slot) + "_Get"; }
std::string Achievement(int a) { return "Achievement_" + std::to_string(a); }
std::string AchievementScale(int a) { return Achievement(a) + "_Scale"; }

int32_t Add(eng::SettingsStore& store, const std::string& key, int64_t add) {
    const int64_t sum = static_cast<int64_t>(store.get_int(key)) + add;
    const int32_t value = static_cast<int32_t>(
        std::clamp<int64_t>(sum, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
    store.set_int(key, value);
    return value;
}

void FirstRun(eng::SettingsStore& store) {
    store.set_int(kQuestions, 0);
    store.set_int(kCV, 0);
    store.set_int(kLv, 0);

    store.set_int(Item(0), 2000);
    store.set_int(Item(1), 0);
    store.set_int(Item(2), 2);
    store.set_int(Item(3), 2);
    store.set_int(Item(4), 2);
    store.set_int(Item(6), 5);

    store.set_int(kLeader, 0);
    store.set_int(kJaeyeolHat, 0);
    store.set_int(kComplete, 0);
    store.set_int(kNew, 0);

    for (int i = 0; i < kPassKeys; ++i) store.set_int(Pass(i), 0);

    store.set_int(UnlockChar(0), 1);
    for (int i = 1; i < kHeroCount; ++i) store.set_int(UnlockChar(i), 0);

    store.set_int(kDoubleCheck, 0);
    store.set_int(kTeaching, 0);
}

bool IsNewDay(int32_t year, int32_t month, int32_t day, const eng::Date& today) {
    return year < today.year || month < today.month || day < today.day;
}

namespace {

int32_t in_range_or_zero(int32_t v, int32_t lo, int32_t hi) { return v >= lo && v <= hi ? v : 0; }

}  // namespace

int32_t VolumeLevel(const eng::SettingsStore& store, const char* key) {
    return in_range_or_zero(store.get_int(key), 0, 3);
}

int32_t VoiceActor(const eng::SettingsStore& store) { return in_range_or_zero(store.get_int(kCV), 0, 2); }

int32_t QuestionKind(const eng::SettingsStore& store) {
    return in_range_or_zero(store.get_int(kQuestions), 0, 2);
}

int32_t Complete(const eng::SettingsStore& store) {
    const int32_t c = store.get_int(kComplete);
    if (c < 0) return 0;
    return c > kStageCount ? kStageCount : c;
}

bool HeroUnlocked(const eng::SettingsStore& store, int hero) {
    if (hero < 0 || hero >= kHeroCount) return false;
    return store.get_int(UnlockChar(hero)) > 0;
}

int32_t Leader(const eng::SettingsStore& store) {
    const int32_t l = store.get_int(kLeader);
    return l >= 0 && l < kHeroCount && HeroUnlocked(store, l) ? l : 0;
}

}  // namespace jq::keys
