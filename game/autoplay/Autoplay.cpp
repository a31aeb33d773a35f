#include "game/autoplay/Autoplay.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <sstream>
#include <stdexcept>

#include "engine/core/engine.h"
#include "engine/core/widgets.h"
#include "game/battle/BattleController.h"
#include "game/battle/Party.h"
#include "game/battle/QuizPanel.h"
#include "game/combat/HeroValues.h"
#include "game/combat/StatusCounters.h"
#include "game/enemies/Enemy.h"
#include "game/progression/HeroRosterPage.h"
#include "game/progression/StageMapPage.h"
#include "game/quiz/Tutorial.h"
#include "game/rewards/ChestOpening.h"
#include "game/rewards/ShopPage.h"
#include "game/save/Save.h"
#include "game/scenes/GameController.h"
#include "game/skills/HeroSkillValues.h"

namespace jq {

namespace {
constexpr double kBattleLimit = 900.0;  // game seconds before a battle counts as stuck
constexpr const char* kMenu = "BattleCanvas/Command/";
// The bag filled before a boss that won is fought again, within so many battles.
constexpr int kHoneyWanted = 15;
constexpr int kDrinksWanted = 12;
constexpr int kFarmLimit = 80;
constexpr int kTurnLimit = 80;  // hero turns before the party retreats from a stalemate
}  // namespace

std::optional<std::string> Autoplay::check_policy(const std::string& name) {
    if (name == "balanced" || name == "attack") return std::nullopt;
    return "unknown policy \"" + name + "\" (balanced, attack)";
}

Autoplay::Autoplay(eng::Engine& engine, AutoplayOptions options)
    : engine_(engine), options_(std::move(options)), random_(options_.seed * 7919 + 13) {
    if (!options_.report.empty()) {
        csv_.open(options_.report);
        if (!csv_) {
            error_ = "cannot write the report " + options_.report;
            return;
        }
        csv_ << "stage,enemy,level,won,turns,game_seconds,score,gold,crystals,stars,foe_life_left,retreated,"
                "crystals_spent,unlocks\n";
        if (!csv_.flush()) error_ = "cannot write the report " + options_.report;
    }
}

namespace {

// The reward windows: the lobby button (its badge is its child "Complete_icon"), the
// window, and the chests to press in it, in order.
struct RewardWindow {
    const char* button;
    const char* window;
    std::vector<std::string> chests;
    std::vector<int> counts;  // which tally each chest adds to
    std::vector<int> kinds;   // the chest it opens (1 gold, 2 silver, 3 bronze; 0: by the stage)
};

const std::vector<RewardWindow>& reward_windows() {
    static const std::vector<RewardWindow> kWindows = [] {
        std::vector<RewardWindow> w;
        RewardWindow daily{"Canvas/FunctionBtn/Missions", "Windows/Mission_Page", {}, {}, {}};
        // The drawn slots first: their collection completes the fixed mission of slot 0.
        for (int slot : {1, 2, 3, 4, 0}) {
            daily.chests.push_back("Windows/Mission_Page/Card/Body/Mission_" + std::to_string(slot) +
                                   "/ReceiveBtn");
            daily.counts.push_back(0);
            daily.kinds.push_back(slot == 0 ? 2 : 3);
        }
        w.push_back(daily);
        RewardWindow achievements{"Canvas/FunctionBtn/Achievements", "Windows/Achievement_Page", {}, {}, {}};
        for (int a = 0; a < 14; ++a) {
            achievements.chests.push_back("Windows/Achievement_Page/Card/Body/TouchBar/Row_" +
                                          std::to_string(a) + "/ReceiveBtn");
            achievements.counts.push_back(1);
            achievements.kinds.push_back(0);
        }
        w.push_back(achievements);
        w.push_back({"Canvas/FunctionBtn/Challenge",
                     "Windows/Challenge_Page",
                     {"Windows/Challenge_Page/Card/Body/Mission/ReceiveBtn"},
                     {2},
                     {2}});
        w.push_back(
            {"Canvas/FunctionBtn/FreeChest",
             "Windows/Advertise_Page",
             {"Windows/Advertise_Page/Card/Body/FreeCopper", "Windows/Advertise_Page/Card/Body/FreeSilver",
              "Windows/Advertise_Page/Card/Body/Mission/ReceiveBtn"},
             {3, 4, 5},
             {3, 2, 1}});
        for (const RewardWindow& one : w) {
            if (one.kinds.size() != one.chests.size() || one.counts.size() != one.chests.size())
                throw std::logic_error(std::string("autoplay: the reward window ") + one.window +
                                       " lists its chests unevenly");
        }
        return w;
    }();
    return kWindows;
}

// A window may hold no more presses than it has chests to give in a day (ten free
// silver chests, five stages each of fourteen achievements, ...).
constexpr int kPressesPerWindow = 100;
// Frames a covered window's close button is tried before the run stops.
constexpr int kCloseWaitFrames = 3600;

eng::Date next_day(const eng::Date& d) {
    using namespace std::chrono;
    const sys_days next = sys_days{year_month_day{year{d.year}, month{static_cast<unsigned>(d.month)},
                                                  day{static_cast<unsigned>(d.day)}}} +
                          days{1};
    const year_month_day ymd{next};
    return {static_cast<int>(ymd.year()), static_cast<int>(static_cast<unsigned>(ymd.month())),
            static_cast<int>(static_cast<unsigned>(ymd.day()))};
}

}  // namespace

bool Autoplay::advance_calendar() {
    if (!calendar_) calendar_ = engine_.today();
    if (records_.size() - day_started_at_ < static_cast<size_t>(std::max(1, options_.battles_per_day)))
        return false;
    day_started_at_ = records_.size();
    calendar_ = next_day(*calendar_);
    engine_.set_date_override(calendar_);
    ++days_;
    return true;
}

bool Autoplay::collect_rewards() {
    if (!options_.collect) return false;
    // A chest being shown is tapped through first, entry by entry, as a player does.
    if (shown("Windows/GetTreasure")) {
        press("Windows/GetTreasure/Next");
        return true;
    }
    const auto& windows = reward_windows();
    if (reward_window_ >= 0) {
        const RewardWindow& w = windows[static_cast<size_t>(reward_window_)];
        if (reward_presses_ < kPressesPerWindow) {
            for (size_t i = 0; i < w.chests.size(); ++i) {
                // An achievement's chest is that of the stage being collected.
                const int stage = std::min(4, save().achievement_stage(static_cast<int>(i)));
                const int kind = w.kinds[i] != 0 ? w.kinds[i] : (stage <= 1 ? 3 : (stage <= 3 ? 2 : 1));
                if (press(w.chests[i])) {
                    ++collected_[static_cast<size_t>(w.counts[i])];
                    ++chests_[static_cast<size_t>(kind)];
                    ++reward_presses_;
                    return true;
                }
            }
        }
        // Something lying over the window (a notice) is waited out, for a while.
        if (!press(std::string(w.window) + "/Card/Close")) {
            if (++close_waits_ > kCloseWaitFrames) fail(std::string("cannot close ") + w.window);
            return true;
        }
        reward_window_ = -1;
        close_waits_ = 0;
        return true;
    }
    for (size_t i = 0; i < windows.size(); ++i) {
        if (!shown(std::string(windows[i].button) + "/Complete_icon")) continue;
        if (!press(windows[i].button)) continue;
        reward_window_ = static_cast<int>(i);
        reward_presses_ = 0;
        return true;
    }
    return false;
}

void Autoplay::fail(const std::string& why) {
    if (error_.empty()) error_ = why;
}

bool Autoplay::shown(const std::string& path) const {
    eng::Node* n = engine_.root().find(path);
    return n && n->active_in_hierarchy();
}

bool Autoplay::press(const std::string& path) {
    eng::Node* n = engine_.root().find(path);
    if (!n) return false;
    // As a finger would: a control still opening, or under a cover, is not pressed.
    return engine_.click(*n);
}

int Autoplay::choose_stage() {
    const Save stored = save();
    const int complete = std::min(stored.stages_cleared(), Save::kStageCount - 1);
    if (complete == 0) return 0;
    // After a boss has beaten the party it prepares before the next try: first the stars
    // still missing on the stages it beats (each star is a level; a boss that won there
    // last time is left for later), then the bag.
    // The first boss refills the bag best: one honey (for Queen) at least and three
    // crystals (for drinks) each win, in short battles.
    if (preparing_) {
        for (int s = complete - 1; s >= 0; --s) {
            const bool boss = GameController::is_boss_stage(s);
            if (game_->stars(s) < (boss ? 3 : 2) && (!boss || losses_at_[static_cast<size_t>(s)] == 0))
                return s;
        }
        const bool honey_low = stored.hero_unlocked(4) && stored.item(3) < kHoneyWanted;
        if (farm_left_ > 0 && complete > 3 && (honey_low || stored.item(10) < kDrinksWanted)) {
            --farm_left_;
            return 3;
        }
        preparing_ = false;
        return complete;
    }
    if (refused_ == 0 && grind_left_ == 0) return complete;
    // Grind: the highest open stage that still lacks a star (its score counts the most),
    // leaving a boss that won there last time for later, else the newest cleared normal
    // stage (a boss the party keeps losing to would pay nothing, for ever).
    for (int s = complete - 1; s >= 0; --s) {
        const bool boss = GameController::is_boss_stage(s);
        if (game_->stars(s) < (boss ? 3 : 2) && (!boss || losses_at_[static_cast<size_t>(s)] == 0)) return s;
    }
    for (int s = complete - 1; s >= 0; --s) {
        if (!GameController::is_boss_stage(s)) return s;
    }
    return complete - 1;
}

int Autoplay::next_hero(int state) const {
    // Jieun comes last: she is never locked, and her passive is the last one granted.
    for (int n : {1, 2, 3, 4, 5, 0}) {
        if (n == 0 && state == 0) continue;
        if (save().hero_state(n) == state) return n;
    }
    return -1;
}

std::optional<Autoplay::Errand> Autoplay::next_errand() const {
    const Save stored = save();
    const int crystals = stored.crystals();
    const int locked = next_hero(0);
    const int passive = locked < 0 ? next_hero(1) : -1;
    int reserve = 0;  // the price of the next unlock, kept from the drinks
    if (locked >= 0) {
        if (crystals >= ChestOpening::kHeroPrice) return Errand{Errand::Kind::kUnlock, locked};
        reserve = ChestOpening::kHeroPrice;
    } else if (passive >= 0) {
        if (crystals >= ChestOpening::kPassivePrice) return Errand{Errand::Kind::kUnlock, passive};
        reserve = ChestOpening::kPassivePrice;
    }
    const int drinks = stored.item(to_int(Item::kChickenAndBeer));
    if (drinks < kDrinksWanted && crystals >= ShopPage::kCrystalPrice &&
        (crystals - ShopPage::kCrystalPrice >= reserve || drinks < 3))
        return Errand{Errand::Kind::kBuy, ShopPage::kCrystalEntry};
    if (stored.item(to_int(Item::kGinsengChickenSoup)) < 3 && stored.gold() >= ShopPage::price(4))
        return Errand{Errand::Kind::kBuy, 4};
    const int leader =
        stored.hero_unlocked(to_int(TargetHero::kNineTail)) ? to_int(TargetHero::kNineTail) : 0;
    if (stored.leader() != leader) return Errand{Errand::Kind::kLeader, leader};
    return std::nullopt;
}

bool Autoplay::run_errand() {
    // The windows an errand opens come first: the reward window is tapped through, the
    // confirmation confirmed when it can be (else cancelled).
    if (shown("Windows/GetTreasure")) {
        press("Windows/GetTreasure/Next");
        return true;
    }
    if (shown("Windows/Ask")) {
        const Save stored = save();
        const int hero = game_->hero_roster->shown_hero;
        const int state = stored.hero_state(hero);
        const int price = ChestOpening::unlock_price(state != 0);
        if (press("Windows/Ask/Card/Body/Yes_Btn")) {
            crystals_spent_ += price;
            const std::string what = (state == 0 ? "hero " : "passive ") + std::to_string(hero);
            if (!records_.empty()) {
                BattleRecord& last = records_.back();
                last.crystals_spent += price;
                last.unlocks += (last.unlocks.empty() ? "" : " ") + what;
            }
            unlock_history_.push_back(what + " after battle " + std::to_string(records_.size()));
            std::printf("autoplay: unlocked %s after battle %zu\n", what.c_str(), records_.size());
        } else {
            press("Windows/Ask/Card/Body/No_Btn");
        }
        return true;
    }
    const std::optional<Errand> errand = next_errand();
    if (!errand) return false;
    const std::string roster = "Canvas/PageGroup/Page_Character/Content/";
    if (errand->kind == Errand::Kind::kBuy) {
        if (!shown("Canvas/PageGroup/Page_Shop")) {
            press("Canvas/HomeBtn/Tabs/Tab_3");
            return true;
        }
        const int entry = errand->target;
        const std::string buy =
            "Canvas/PageGroup/Page_Shop/Content/TouchBar/isItem_" + std::to_string(entry) + "/Buy";
        if (press(buy)) {
            ++bought_[entry == ShopPage::kCrystalEntry ? 1 : 0];
            if (entry == ShopPage::kCrystalEntry) {
                crystals_spent_ += ShopPage::kCrystalPrice;
                if (!records_.empty()) records_.back().crystals_spent += ShopPage::kCrystalPrice;
            }
        } else {
            std::string why;
            if (eng::Node* n = engine_.root().find(buy)) engine_.click(*n, &why);
            fail("the shop's entry " + std::to_string(entry) + " cannot be bought: " + why);
        }
        return true;
    }
    if (!shown("Canvas/PageGroup/Page_Character")) {
        press("Canvas/HomeBtn/Tabs/Tab_0");
        return true;
    }
    if (game_->hero_roster->shown_hero != errand->target) {
        if (!press(roster + "Hero/Right")) fail("the roster cannot be turned");
        return true;
    }
    if (errand->kind == Errand::Kind::kLeader) {
        if (!press(roster + "Skills/Actions/LeaderStar")) fail("the leader star cannot be pressed");
        return true;
    }
    if (!press(roster + "Skills/Actions/UnLockBtn")) fail("the unlock button cannot be pressed");
    return true;
}

bool Autoplay::follow_tutorial() {
    Tutorial* t = game_->tutorial;
    const bool done = save().tutorial_done();
    if (!t || (done && !t->pointed_control() && !battle_->in_battle())) {
        if (tutorial_frames_ > 0 && !tutorial_reported_ && options_.print) {
            std::printf("autoplay: tutorial played from a fresh save (its battle is not counted)\n");
        }
        tutorial_reported_ = true;
        return false;
    }
    if (++tutorial_frames_ > kTutorialFrameLimit) {
        fail("the tutorial did not end");
        return true;
    }
    if (t->step_shown() >= 0) {
        if (t->line_complete()) press("Teaching/Dialogue/Continue");
        return true;
    }
    // The pointed control, once it can be pressed (a window still opening is not).
    if (eng::Node* target = t->pointed_control()) {
        if (engine_.reachable(*target)) engine_.click(*target);
    }
    return true;
}

void Autoplay::lobby() {
    const Save stored = save();
    if (!stored.tutorial_done()) {
        if (!press("Teaching/Skip/Button")) fail("the tutorial cannot be skipped");
        return;
    }
    // The rewards of the last battle too are collected before the run ends.
    if (collect_rewards()) return;
    if (static_cast<int>(records_.size()) >= options_.battles ||
        (options_.until_cleared && stored.stages_cleared() >= Save::kStageCount)) {
        if (run_errand()) return;  // what the last battle paid for is still bought
        if (row_pending_) write_row(records_.back());
        done_ = true;
        return;
    }
    // A new day is drawn by the game in the next frame, and collected from before the
    // next battle.
    if (advance_calendar()) return;
    if (run_errand()) return;
    StageMapPage* map = game_->stage_map;
    const int stage = choose_stage();
    // The adventure tab, the stage's button, then the battle button of its panel. A card
    // left open by a refused boss lies over the list: it is closed first.
    press("Canvas/HomeBtn/Tabs/Tab_2");
    if (shown("Canvas/PageGroup/Page_Battle/Dec")) press("Canvas/PageGroup/Page_Battle/Dec/Card/Close");
    if (!map || !map->stage_buttons || !map->stage_buttons->child(static_cast<size_t>(stage))) {
        fail("the stage map has no button for stage " + std::to_string(stage));
        return;
    }
    if (!engine_.click(*map->stage_buttons->child(static_cast<size_t>(stage)))) {
        fail("stage " + std::to_string(stage) + " cannot be chosen");
        return;
    }
    eng::Button* go = map->battle_button;
    if (!go || !engine_.click(go->node())) {
        // A boss requirement refuses the battle: grind an earlier stage instead.
        ++refused_;
        if (stage == 0 || refused_ > 3)
            fail("no stage can be fought (stage " + std::to_string(stage) + " refused)");
        return;
    }
    refused_ = std::max(0, refused_ - 1);
    if (row_pending_) write_row(records_.back());
    current_ = BattleRecord{};
    current_.stage = stage;
    before_score_ = stored.stage_score(stage);
    before_gold_ = stored.gold();
    before_crystals_ = stored.crystals();
    started_at_ = engine_.clock().time();
    was_hero_turn_ = false;
    phase_ = Phase::kOpening;
}

void Autoplay::hero_turn() {
    Party* p = battle_->hero_party;
    const Save stored = save();
    if (!was_hero_turn_) ++current_.turns;
    was_hero_turn_ = true;
    // A battle that drags on this long is a stalemate (a foe healing as fast as it is
    // hurt): the party retreats, which counts as a loss.
    if (current_.turns > kTurnLimit) {
        if (press(std::string(kMenu) + "Main/Retreat")) {
            current_.won = false;
            current_.retreated = true;
            if (battle_->current_enemy) current_.foe_life = battle_->current_enemy->hp();
            phase_ = Phase::kReturning;
        }
        return;
    }
    Plan chosen{p->active_hero(), 0};
    if (options_.policy == "balanced") {
        for (int item : foods()) {
            if (stored.item(item) <= 0) continue;
            press(std::string(kMenu) + "Main/Items");
            if (press(std::string(kMenu) + "Item/Shelf/List/Item" + std::to_string(item))) {
                press("BattleCanvas/ItemDec/Card/Body/UseItem");  // when the description asks first
                return;
            }
            press(std::string(kMenu) + "Item/Back");
        }
        chosen = plan();
        const int want = chosen.hero;
        if (want != p->active_hero()) {
            press(std::string(kMenu) + "Main/Change");
            if (press(std::string(kMenu) + "Character/Heroes/Hero" + std::to_string(want))) return;
            press(std::string(kMenu) + "Character/Back");
        }
    }
    press(std::string(kMenu) + "Main/Attack");
    if (options_.policy == "balanced") {
        const int team = team_skill();
        if (team >= 0 && press(std::string(kMenu) + "Skill/Team/Team" + std::to_string(team))) {
            press("BattleCanvas/ItemDec/Card/Body/UseSkill");
            return;
        }
        if (chosen.skill > 0 &&
            press(std::string(kMenu) + "Skill/Heroes/Skill" + std::to_string(chosen.skill))) {
            press("BattleCanvas/ItemDec/Card/Body/UseSkill");
            return;
        }
    }
    if (press(std::string(kMenu) + "Skill/Heroes/NormalAttack"))
        press("BattleCanvas/ItemDec/Card/Body/UseSkill");
}

std::vector<int> Autoplay::foods() const {
    const Party* p = battle_->hero_party;
    const Save stored = save();
    // Cleansing food for a silenced, injured or badly poisoned party, then healing food
    // under 35 % life. With Queen and honey in the bag the honey is kept for her skill,
    // which cleanses everything and heals. Supplies (drinks, barbeque, soup) go to a hard
    // boss only.
    std::vector<int> foods;
    const bool boss = hard_fight();
    const bool queen = stored.hero_unlocked(4);
    const bool honey = queen && stored.item(3) > 0;
    const bool silenced = p->counters->silence() > 0;
    const bool low = p->hp() * 100 < p->max_hp * 45;
    if (silenced) foods.push_back(4);
    if (silenced && !honey && boss) foods.push_back(9);
    // Mana drink when the mana can be spent: on skills, or on Queen's honey (which needs a
    // full bar to bring her in) through a silence or low life.
    if (boss && ((p->mp() <= 1 && !silenced) || (honey && p->mp() < 5 && (silenced || low))))
        foods.push_back(10);
    if (p->counters->injured() > 0 && !queen) foods.push_back(3);
    if (p->counters->poison() > 1) foods.push_back(2);
    if (p->hp() * 100 < p->max_hp * 35) {
        if (boss) foods.push_back(9);
        foods.insert(foods.end(), {8, 7, 6});
    }
    // Barbeque before each blow: a quarter more damage this turn.
    if (boss && p->counters->attack_up() <= 0) foods.push_back(5);
    return foods;
}

int Autoplay::team_skill() const {
    // One team skill a battle, so it waits for its moment: the smash when it finishes the
    // foe or late in a battle going well, the healing when the party is low and the
    // battle's right answers make it worth it, the unleashing on a boss when no healing
    // is offered.
    const Party* p = battle_->hero_party;
    const Scoreboard& score = battle_->quiz_panel->score;
    const Combatant* foe = battle_->current_enemy;
    const bool boss = battle_->current_enemy && battle_->current_enemy->is_boss;
    const int smash = static_cast<int>(std::ceil(static_cast<float>(score.right_in_battle) * 0.01f *
                                                 static_cast<float>(foe ? foe->max_hp : 0)));
    const int heal = (score.right_in_battle / 2) * 100;
    const std::array<bool, 3> wanted = {
        boss && score.right_in_battle >= 6 && !shown(std::string(kMenu) + "Skill/Team/Team1"),
        p->hp() * 100 < p->max_hp * 40 && (heal * 3 >= p->max_hp || p->hp() * 5 < p->max_hp),
        foe && (smash >= foe->hp() || (score.right_in_battle >= 25 && p->hp() * 2 >= p->max_hp))};
    for (int t = 2; t >= 0; --t) {
        if (wanted[static_cast<size_t>(t)] &&
            shown(std::string(kMenu) + "Skill/Team/Team" + std::to_string(t)))
            return t;
    }
    return -1;
}

bool Autoplay::hard_fight() const {
    if (!battle_->current_enemy || !battle_->current_enemy->is_boss) return false;
    const int stage = std::clamp(current_.stage, 0, 15);
    return stage >= save().stages_cleared() || losses_at_[static_cast<size_t>(stage)] > 0;
}

Autoplay::Plan Autoplay::plan() const {
    const Party* p = battle_->hero_party;
    const Combatant* foe = battle_->current_enemy;
    const Save stored = save();
    const int level = stored.level();
    const int leader = stored.leader();
    const int now = p->active_hero();
    const int correct = battle_->quiz_panel->score.right_in_battle;
    const bool boss = battle_->current_enemy && battle_->current_enemy->is_boss;
    auto unlocked = [&](int h) { return stored.hero_unlocked(h); };
    auto passive = [&](int h) { return stored.hero_passive(h); };
    // Mana left once hero h is in front (a change costs 1, none to the leader).
    auto mana_with = [&](int h) { return p->mp() - (h == now || h == leader ? 0 : 1); };
    // Silenced: Queen's honey cleanses and heals whatever the silence, with 4 mana left.
    const bool honey = hard_fight() && unlocked(4) && stored.item(3) > 0 && mana_with(4) > 3;
    if (p->counters->silence() > 0 && honey) return {4, 3};
    // Low on life: the honey's four heals too.
    if (p->hp() * 100 < p->max_hp * 45 && honey) return {4, 3};
    // Otherwise the most damage this turn: each unlocked hero's normal attack and the skills
    // its mana (after the change) pays for, valued by their rules with the quiz answered and
    // criticals at their average; poison is worth the foe's rounds of it, except on a boss
    // (one of them turns poison into healing).
    const float tick = foe && !boss ? std::ceil(static_cast<float>(foe->attack) * 0.4f) : 0.0f;
    const float foe_share =
        foe && foe->max_hp > 0 ? static_cast<float>(foe->hp()) / static_cast<float>(foe->max_hp) : 1;
    Plan best{now, 0};
    float best_value = -1.0f;
    for (int h = 0; h < 6; ++h) {
        if (!unlocked(h)) continue;
        if (h != now && h != leader && p->mp() < 1) continue;
        const BattleValues v = game_->hero_values.battle_values(h, level);
        const float attack = static_cast<float>(v.attack);
        auto crit = [&](int bonus) {
            return 1.0f + 0.005f * static_cast<float>(std::min(100, v.critical_rate + bonus));
        };
        std::array<float, 4> value{};
        value[0] =
            attack * crit(0) * (h == 4 && passive(4) ? 1.25f : 1.0f) + (h == 2 && passive(2) ? tick : 0.0f);
        if (p->counters->silence() <= 0) {
            switch (h) {
                case 0:
                    value = {value[0], 1.8f * attack * crit(15), 1.9f * attack * crit(0),
                             2.0f * attack * crit(0)};
                    break;
                case 1: {
                    // The swing pays a fifth of the party's life: only worth it when that
                    // doubles it.
                    const bool doubled = hero_skill::jaeyeol_life_after_cost(p->hp()) <= p->danger_hp();
                    value[1] = doubled ? 3.0f * attack * crit(0) : 0.0f;
                    break;
                }
                case 2:
                    value[2] = 0.7f * attack * crit(0) + 5.0f * tick;
                    break;
                case 3: {
                    const float share = hero_skill::nora_speed_share(v.speed, p->counters->speed_up() > 0) +
                                        hero_skill::nora_speed_share(foe ? foe->speed : 0,
                                                                     foe && foe->counters->speed_up() > 0);
                    value[1] = 1.5f * attack * crit(0);
                    value[2] = 3.0f * share * attack * crit(0);
                    break;
                }
                case 4:
                    value[1] = 1.5f * attack * crit(0);
                    value[2] =
                        5.0f * hero_skill::queen_sting_factor(battle_->foe_gauge_value) * attack * crit(0);
                    break;
                case 5:
                    value[1] = 3.0f * (foe_share * 0.7f + 0.3f) * attack * crit(0);
                    value[2] = 5.0f * hero_skill::tamamo_blizzard_factor(correct) * attack * crit(0);
                    value[3] = boss || !foe ? 0.0f
                                            : (static_cast<float>(correct) * 0.5f + 9.0f) * 0.01f *
                                                  static_cast<float>(foe->hp());
                    break;
                default:
                    break;
            }
        }
        for (int s = 0; s <= 3; ++s) {
            if (s > 0 && game_->hero_values.mana_cost(h, s) > mana_with(h)) continue;
            // A change is worth making only for a clearly better blow.
            const float worth = value[static_cast<size_t>(s)] * (h == now ? 1.1f : 1.0f);
            if (worth > best_value) {
                best_value = worth;
                best = {h, s};
            }
        }
    }
    return best;
}

void Autoplay::answer() {
    Scoreboard& score = battle_->quiz_panel->score;
    const bool right = random_.range(0.0f, 1.0f) < options_.accuracy;
    const int slot = right ? score.right_button : (score.right_button + 1) % std::max(2, score.option_count);
    press("BattleCanvas/Quiz/Options/Option" + std::to_string(slot));
}

void Autoplay::fight() {
    if (!battle_->current_enemy && phase_ == Phase::kOpening) {
        if (!battle_->in_battle()) {
            fail("the battle on stage " + std::to_string(current_.stage) + " did not start");
        }
        return;
    }
    if (phase_ == Phase::kOpening && battle_->current_enemy) {
        current_.enemy = battle_->current_enemy->log_name;
        current_.level = battle_->current_enemy->level;
        phase_ = Phase::kFighting;
    }
    // Only the bot's own press of a panel's button or of the retreat ends a battle.
    if (phase_ == Phase::kFighting && !battle_->in_battle()) {
        fail("the battle on stage " + std::to_string(current_.stage) + " ended with nothing pressed");
        return;
    }
    if (engine_.clock().time() - started_at_ > kBattleLimit) {
        const Combatant* foe = battle_->current_enemy;
        fail("the battle on stage " + std::to_string(current_.stage) + " did not end within " +
             std::to_string(static_cast<int>(kBattleLimit)) + " s (turn " + std::to_string(current_.turns) +
             ", party life " + std::to_string(battle_->hero_party ? battle_->hero_party->hp() : 0) +
             ", foe life " + std::to_string(foe ? foe->hp() : 0) + ")");
        return;
    }
    if (shown("BattleCanvas/Victory")) {
        // The crystal offer: its button opens the reward window with 25 crystals; the
        // bot taps through the window before it goes home.
        if (shown("Windows/GetTreasure")) {
            press("Windows/GetTreasure/Next");
            return;
        }
        if (shown("BattleCanvas/Victory/Card/Body/GoHome/Crystal") &&
            press("BattleCanvas/Victory/Card/Body/GoHome/Crystal")) {
            ++offers_taken_;
            return;
        }
        if (press("BattleCanvas/Victory/Card/Body/GoHome/Home")) {
            current_.won = true;
            phase_ = Phase::kReturning;
        }
        return;
    }
    if (shown("BattleCanvas/Defeat")) {
        if (press("BattleCanvas/Defeat/Card/Body/Home")) {
            current_.won = false;
            if (battle_->current_enemy) current_.foe_life = battle_->current_enemy->hp();
            phase_ = Phase::kReturning;
        }
        return;
    }
    // A skill's or an item's card asks before it is used; its button is tapped once the
    // card has opened far enough to be seen.
    if (shown("BattleCanvas/ItemDec")) {
        for (const char* use :
             {"BattleCanvas/ItemDec/Card/Body/UseSkill", "BattleCanvas/ItemDec/Card/Body/UseItem"}) {
            if (shown(use)) {
                press(use);
                break;
            }
        }
        return;
    }
    if (shown("BattleCanvas/Quiz/Wrong")) {
        press("BattleCanvas/Quiz/Wrong/Next");
        return;
    }
    if (shown("BattleCanvas/Quiz") && battle_->quiz_panel->score.accepting_answer) {
        answer();
        return;
    }
    if (shown(std::string(kMenu) + "Main")) {
        hero_turn();
    } else {
        was_hero_turn_ = false;
    }
}

void Autoplay::finish_battle() {
    const Save stored = save();
    current_.seconds = engine_.clock().time() - started_at_;
    current_.score = stored.stage_score(current_.stage) - before_score_;
    current_.gold = stored.gold() - before_gold_;
    current_.crystals = stored.crystals() - before_crystals_;
    current_.stars = game_->stars(current_.stage);
    records_.push_back(current_);
    int& losses = losses_at_[static_cast<size_t>(std::clamp(current_.stage, 0, 15))];
    losses = current_.won ? 0 : losses + 1;
    const bool newest = current_.stage == std::min(save().stages_cleared(), Save::kStageCount - 1);
    if (!current_.won && newest && GameController::is_boss_stage(current_.stage)) {
        preparing_ = true;
        farm_left_ = kFarmLimit;
    } else if (grind_left_ > 0) {
        --grind_left_;
    } else if (!current_.won && ++losses_in_a_row_ >= 2) {
        losses_in_a_row_ = 0;
        grind_left_ = 3;
    } else if (current_.won) {
        losses_in_a_row_ = 0;
    }
    const BattleRecord& r = current_;
    if (options_.print) {
        std::printf(
            "battle %zu: stage %d %s Lv%d %s, %d turns, %.1f s, score %d, gold %+d, crystals %+d, stars "
            "%d%s\n",
            records_.size(), r.stage, r.enemy.c_str(), r.level, r.won ? "won" : "lost", r.turns, r.seconds,
            r.score, r.gold, r.crystals, r.stars,
            r.won ? ""
                  : (", foe life left " + std::to_string(r.foe_life) + (r.retreated ? ", retreated" : ""))
                        .c_str());
        std::fflush(stdout);
    }
    row_pending_ = true;
    check_invariants();
    phase_ = Phase::kLobby;
}

void Autoplay::write_row(const BattleRecord& r) {
    row_pending_ = false;
    if (!csv_.is_open()) return;
    csv_ << r.stage << ',' << r.enemy << ',' << r.level << ',' << (r.won ? 1 : 0) << ',' << r.turns << ','
         << r.seconds << ',' << r.score << ',' << r.gold << ',' << r.crystals << ',' << r.stars << ','
         << r.foe_life << ',' << (r.retreated ? 1 : 0) << ',' << r.crystals_spent << ',' << r.unlocks << '\n';
    // Each line reaches the file before the next battle, so a full disk stops the run.
    if (!csv_.flush()) fail("cannot write the report " + options_.report);
}

void Autoplay::check_invariants() {
    for (const std::string& stray : save().out_of_range()) fail(stray);
    if (Party* p = battle_->hero_party; p && (p->hp() < 0 || p->hp() > p->max_hp)) {
        fail("party life outside 0..max: " + std::to_string(p->hp()));
    }
    if (!engine_.resources().missing().empty())
        fail("missing resource: " + engine_.resources().missing().front());
}

void Autoplay::tick() {
    if (finished()) return;
    if (!game_) {
        eng::Node* gc = engine_.root().find("GameControl");
        if (!gc) return;  // still on the title
        game_ = gc->get<GameController>();
        battle_ = game_ ? game_->battle : nullptr;
        if (!battle_) return;
        frames_waiting_ = 30;  // let the lobby start
    }
    if (frames_waiting_ > 0) {
        --frames_waiting_;
        return;
    }
    if (phase_ == Phase::kLobby && !options_.skip_tutorial && follow_tutorial()) return;
    switch (phase_) {
        case Phase::kLobby:
            lobby();
            break;
        case Phase::kOpening:
        case Phase::kFighting:
            fight();
            break;
        case Phase::kReturning:
            if (!battle_->in_battle()) finish_battle();
            break;
    }
}

std::string Autoplay::summary() const {
    int won = 0;
    double seconds = 0;
    for (const auto& r : records_) {
        won += r.won ? 1 : 0;
        seconds += r.seconds;
    }
    std::ostringstream out;
    out << "autoplay: " << records_.size() << " battles, " << won << " won, " << (records_.size() - won)
        << " lost, " << static_cast<int>(seconds) << " game seconds in battle, stages cleared "
        << save().stages_cleared() << ", level " << save().level();
    out << "\nautoplay: " << offers_taken_ << " crystal offers taken (25 each), bought " << bought_[0]
        << " chicken soups and " << bought_[1] << " fried chicken and beer, " << crystals_spent_
        << " crystals spent";
    out << "\nautoplay: unlocks:";
    if (unlock_history_.empty()) out << " none";
    for (size_t i = 0; i < unlock_history_.size(); ++i) out << (i ? ", " : " ") << unlock_history_[i];
    out << "\nautoplay: calendar: " << days_ << " days of " << options_.battles_per_day
        << " battles; collected " << collected_[0] << " daily rewards, " << collected_[1]
        << " achievement stages, " << collected_[2] << " challenge chests, " << collected_[3]
        << " free bronze, " << collected_[4] << " free silver and " << collected_[5] << " free gold chests";
    out << "\nautoplay: chests opened: " << chests_[1] << " gold, " << chests_[2] << " silver, " << chests_[3]
        << " bronze";
    return out.str();
}

}  // namespace jq
