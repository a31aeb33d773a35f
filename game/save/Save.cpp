/*
 * Gives typed access to integers kept in a string-keyed store. Most setters write the value as
 * given, and the getters clamp or replace a stray one, so a reading rule belongs in the getter and
 * holds whatever was stored. Additions go through one saturating sum. The object holds only a
 * pointer to the store, with no cached values, so copies see each other's writes at once, and the
 * store must outlive them all.
 */
#include "game/save/Save.h"

#include <algorithm>
#include <limits>

#include "engine/core/engine.h"
#include "engine/core/settings_store.h"
#include "game/save/StoredKeys.h"

namespace jq {

namespace {

// A value outside the range falls back to 0 rather than to the nearest bound: with 0..3, a stored
// 4 reads 0, not 3.
int32_t in_range_or_zero(int32_t v, int32_t lo, int32_t hi) { return v >= lo && v <= hi ? v : 0; }

const char* volume_key(VolumeChannel channel) {
    return channel == VolumeChannel::kSe ? keys::kSE : keys::kMusic;
}

constexpr int32_t kEnglish = 1;
constexpr int32_t kJaeyeol = 1;
constexpr int32_t kPassiveState = 2;
constexpr int32_t kNewSeen = 999;

}  // namespace

Save::Save(eng::Engine& engine) : store_(&engine.store()) {}

int32_t Save::get(const std::string& key) const { return store_->get_int(key); }
void Save::set(const std::string& key, int32_t value) { store_->set_int(key, value); }

int32_t Save::set_sum(const std::string& key, int32_t base, int64_t add) {
    // The base is widened before adding, so the sum can pass the 32-bit limit and then be clamped:
    // 2147483000 + 1000 is stored as 2147483647 instead of wrapping to a negative count.
    const int64_t sum = static_cast<int64_t>(base) + add;
    const int32_t value = static_cast<int32_t>(
        std::clamp<int64_t>(sum, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
    set(key, value);
    return value;
}

void Save::reset_to_new_game() {
    set(keys::kQuestions, 0);
    set(keys::kCV, 0);
    set(keys::kLv, 0);

    set(keys::item(0), 2000);
    set(keys::item(1), 0);
    set(keys::item(2), 2);
    set(keys::item(3), 2);
    set(keys::item(4), 2);
    set(keys::item(6), 5);

    set(keys::kLeader, 0);
    set(keys::kJaeyeolHat, 0);
    set(keys::kComplete, 0);
    set(keys::kNew, 0);

    for (int i = 0; i < keys::kStageScoreKeys; ++i) set(keys::stage_score(i), 0);

    set(keys::hero_state(0), 1);
    // Starts at 1 because hero 0 has just been unlocked; starting at 0 would lock her again.
    for (int i = 1; i < kHeroCount; ++i) set(keys::hero_state(i), 0);

    set(keys::kDoubleCheck, 0);
    set(keys::kTeaching, 0);
}

int32_t Save::language() const { return get(keys::kLanguage); }
int32_t Save::text_column() const { return language() == kEnglish ? kEnglish : 0; }
void Save::set_language(int32_t language) { set(keys::kLanguage, language); }

int32_t Save::volume_level(VolumeChannel channel) const {
    return in_range_or_zero(get(volume_key(channel)), 0, 3);
}
void Save::set_volume_level(VolumeChannel channel, int32_t level) { set(volume_key(channel), level); }

int32_t Save::voice_actor() const { return in_range_or_zero(get(keys::kCV), 0, 2); }
void Save::set_voice_actor(int32_t actor) { set(keys::kCV, actor); }

int32_t Save::question_kind() const { return in_range_or_zero(get(keys::kQuestions), 0, 2); }
void Save::set_question_kind(int32_t kind) { set(keys::kQuestions, kind); }

bool Save::chart_opens_sheet() const { return get(keys::kVoiceWindows) != 1; }
// Writes the opposite of what is read, not of what is stored: a stray 7 reads as opening the
// sheet, so the toggle stores 1.
void Save::toggle_chart_sheet() { set(keys::kVoiceWindows, chart_opens_sheet() ? 1 : 0); }

bool Save::double_check() const { return get(keys::kDoubleCheck) != 0; }

bool Save::tutorial_done() const { return tutorial_step() == kTutorialDone; }
int32_t Save::tutorial_step() const {
    // A save with a stage won but no readable step (its row damaged or stored as NULL)
    // is not a first run: the tutorial counts as finished rather than starting over and
    // resetting the player's progress.
    if (!store_->has_int(keys::kTeaching) && stages_cleared() > 0) return kTutorialDone;
    const int32_t step = get(keys::kTeaching);
    // The step after the last one, 9, already falls outside the range and so reads as finished,
    // even before 999 is stored.
    return step >= 0 && step < kTutorialSteps ? step : kTutorialDone;
}
void Save::finish_tutorial() { set(keys::kTeaching, kTutorialDone); }
// Counts on from the raw stored value, so on a finished tutorial 999 becomes 1000, which still
// reads as finished.
void Save::advance_tutorial() { set(keys::kTeaching, get(keys::kTeaching) + 1); }

int32_t Save::level() const { return std::clamp(get(keys::kLv), 0, kMaxLevel); }
void Save::set_level(int32_t level) { set(keys::kLv, level); }

int32_t Save::stages_cleared() const { return std::clamp(get(keys::kComplete), 0, kStageCount); }
void Save::set_stages_cleared(int32_t count) { set(keys::kComplete, count); }

int32_t Save::newest_stage() const { return get(keys::kNew); }
void Save::set_newest_stage(int32_t stage) { set(keys::kNew, stage); }
void Save::mark_newest_seen() { set(keys::kNew, kNewSeen); }

int32_t Save::stage_score(int stage) const { return std::max(0, get(keys::stage_score(stage))); }
int32_t Save::add_stage_score(int stage, int64_t add) {
    // The base is the corrected score, not the raw one: a stored -50 with 200 added gives 200, not
    // 150.
    return set_sum(keys::stage_score(stage), stage_score(stage), add);
}

int32_t Save::hero_state(int hero) const {
    // Keeps a hero number outside the roster from being turned into a key, so the other hero
    // queries can pass their argument straight here.
    if (hero < 0 || hero >= kHeroCount) return 0;
    return get(keys::hero_state(hero));
}

bool Save::hero_unlocked(int hero) const { return hero_state(hero) > 0; }

bool Save::hero_passive(int hero) const {
    const int32_t state = hero_state(hero);
    // The two rules differ only above 2: a stored 3 gives Jaeyeol his passive and leaves any other
    // hero without one.
    return hero == kJaeyeol ? state >= kPassiveState : state == kPassiveState;
}

int Save::team_skill_count() const {
    int count = 0;
    // Tests the state itself, not hero_passive, so a stray 3 counts here for every hero.
    for (int n = 0; n < kHeroCount; ++n) count += hero_state(n) > 1 ? 1 : 0;
    return count;
}

int Save::unlocked_heroes() const {
    int count = 0;
    for (int n = 1; n < kHeroCount; ++n) count += hero_unlocked(n) ? 1 : 0;
    return count;
}

void Save::set_hero_state(int hero, int32_t state) { set(keys::hero_state(hero), state); }

int32_t Save::leader() const {
    const int32_t l = get(keys::kLeader);
    // The stored choice is not corrected, only overridden while reading: if hero 4 is stored but
    // locked, this gives 0, and gives 4 once that hero is unlocked.
    return l >= 0 && l < kHeroCount && hero_unlocked(l) ? l : 0;
}
void Save::set_leader(int32_t hero) { set(keys::kLeader, hero); }

bool Save::jaeyeol_hat_on() const { return get(keys::kJaeyeolHat) == 0; }
void Save::set_jaeyeol_hat(bool on) { set(keys::kJaeyeolHat, on ? 0 : 1); }

int32_t Save::item(int n) const { return std::max(0, get(keys::item(n))); }
// Starts from item(), which never gives a negative: a stored -7 with 3 added becomes 3. A negative
// amount is how a cost is taken off, and the result is not held at zero, so check the balance
// first.
int32_t Save::add_item(int n, int64_t add) { return set_sum(keys::item(n), item(n), add); }
void Save::set_item(int n, int32_t count) { set(keys::item(n), count); }

bool Save::is_new_day(const eng::Date& today) const {
    // From month 1, day 31 to month 2, day 1 the day number drops, but the smaller stored month
    // still makes it a new day. An equal date gives false.
    return get(keys::kYear) < today.year || get(keys::kMonth) < today.month || get(keys::kDay) < today.day;
}

void Save::set_last_refresh(const eng::Date& day) {
    set(keys::kYear, day.year);
    set(keys::kMonth, day.month);
    set(keys::kDay, day.day);
}

int32_t Save::mission(int slot) const { return get(keys::mission(slot)); }
int32_t Save::mission_progress(int slot) const { return get(keys::mission_progress(slot)); }
bool Save::mission_claimed(int slot) const { return get(keys::mission_claimed(slot)) == 1; }

// All three keys are written together, since a slot is reused: otherwise the new mission would
// inherit the old one's progress or its taken reward.
void Save::assign_mission(int slot, int32_t id) {
    set(keys::mission_claimed(slot), 0);
    set(keys::mission(slot), id);
    set(keys::mission_progress(slot), 0);
}

int32_t Save::add_mission_progress(int slot, int64_t add) {
    // The parameter hides the member function of the same name, so this-> is needed to call it.
    // That function starts from the raw stored value, unlike add_item.
    return this->add(keys::mission_progress(slot), add);
}

void Save::claim_mission(int slot) { set(keys::mission_claimed(slot), 1); }

int32_t Save::achievement_stage(int a) const { return get(keys::achievement(a)); }
int32_t Save::achievement_progress(int a) const { return get(keys::achievement_progress(a)); }
void Save::set_achievement_progress(int a, int32_t value) { set(keys::achievement_progress(a), value); }
int32_t Save::add_achievement_progress(int a, int64_t add) {
    return this->add(keys::achievement_progress(a), add);
}

void Save::advance_achievement_stage(int a) { this->add(keys::achievement(a), 1); }

// Refills only the bronze and silver chests; the gold track and the challenge counter keep their
// progress.
void Save::restore_free_chests() {
    set(keys::kFreeCopper, 1);
    set(keys::kFreeSilver, 10);
}
int32_t Save::free_copper() const { return get(keys::kFreeCopper); }
int32_t Save::free_silver() const { return get(keys::kFreeSilver); }
int32_t Save::free_gold() const { return get(keys::kFreeGold); }
int32_t Save::challenge() const { return get(keys::kChallenge); }
void Save::take_free_copper() { set(keys::kFreeCopper, 0); }
// There is no floor at zero here, so call it only while free_silver() is above 0.
void Save::take_free_silver() { this->add(keys::kFreeSilver, -1); }
void Save::empty_free_gold() { set(keys::kFreeGold, 0); }
void Save::empty_challenge() { set(keys::kChallenge, 0); }
int32_t Save::add_free_gold(int64_t add) { return this->add(keys::kFreeGold, add); }
int32_t Save::add_challenge(int64_t add) { return this->add(keys::kChallenge, add); }

std::string Save::item_key(int n) { return keys::item(n); }
std::string Save::stage_score_key(int stage) { return keys::stage_score(stage); }

// Reads raw values throughout, because the accessors would hide exactly the strays this is meant
// to list. It changes nothing in the store.
std::vector<std::string> Save::out_of_range() const {
    std::vector<std::string> found;
    for (const auto& [key, value] : store_->entries()) {
        // rfind with position 0 can match only at the start of the key, so it serves as a prefix
        // test.
        const bool count = key.rfind(keys::kItemPrefix, 0) == 0 ||
                           key.rfind(keys::kStageScorePrefix, 0) == 0 || key == keys::kLv ||
                           key == keys::kComplete || key == keys::kChallenge;
        if (count && value < 0)
            found.push_back("stored \"" + key + "\" went negative: " + std::to_string(value));
    }
    const int32_t complete = get(keys::kComplete);
    // A negative count of cleared stages is listed twice, by the loop and here; one above the
    // range, such as 20, only here.
    if (complete < 0 || complete > kStageCount) {
        found.push_back("\"Complete\" out of range: " + std::to_string(complete));
    }
    const int32_t leader = get(keys::kLeader);
    if (leader < 0 || leader >= kHeroCount)
        found.push_back("\"Leader\" out of range: " + std::to_string(leader));
    return found;
}

}  // namespace jq
