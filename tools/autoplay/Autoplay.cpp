/*
 * Plays the game unattended by clicking its own interface, and measures each battle. Every tick
 * advances a phase by at most one pass: the lobby stocks up, picks a stage and starts it, the
 * fight handles whichever screen is showing, and the return waits for the battle to close before
 * recording it. Buttons are found by node path, while progress and money are read from the
 * engine's store. The lobby saves score, gold and crystals at the start, and the record holds the
 * differences. Losses and refused stages feed back into the next choice of stage.
 */
#include "tools/autoplay/Autoplay.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <sstream>

#include "engine/core/engine.h"
#include "engine/core/settings_store.h"
#include "engine/core/widgets.h"
#include "game/battle/Buff_Group.h"
#include "game/battle/Player.h"
#include "game/battle/_05_BattleControl.h"
#include "game/core/_00_GameControl.h"
#include "game/enemies/Enemy.h"
#include "game/progression/Page_Battle.h"
#include "game/quiz/Topic_Control.h"

namespace jq {

namespace {
constexpr double kBattleLimit = 900.0;  // game seconds before a battle counts as stuck
// Ends in a slash because callers append the rest of the path directly.
constexpr const char* kMenu = "BattleCanvas/Command/";
}  // namespace

// An empty result means the name is accepted; otherwise the text is the message to show. hero_turn
// compares only with "balanced", so a name added here without a branch there would play like
// "attack".
std::optional<std::string> Autoplay::check_policy(const std::string& name) {
    if (name == "balanced" || name == "attack") return std::nullopt;
    return "unknown policy \"" + name + "\" (balanced, attack)";
}

// rng_ is seeded from opt_, since options has been moved from by then; opt_ must therefore be
// declared before rng_ in the class. The same seed repeats the same sequence of draws for right
// and wrong answers.
Autoplay::Autoplay(eng::Engine& engine, AutoplayOptions options)
    : engine_(engine), opt_(std::move(options)), rng_(opt_.seed * 7919 + 13) {
    if (!opt_.report.empty()) {
        csv_.open(opt_.report);
        if (!csv_) {
            error_ = "cannot write the report " + opt_.report;
            return;
        }
        csv_ << "stage,enemy,level,won,turns,game_seconds,score,gold,crystals,stars\n";
    }
}

// Keeps the first reason only, so errors that follow from it don't hide the cause.
void Autoplay::fail(const std::string& why) {
    if (error_.empty()) error_ = why;
}

bool Autoplay::shown(const std::string& path) const {
    eng::Node* n = engine_.root().find(path);
    return n && n->active_in_hierarchy();
}

// False covers both a path that finds nothing and a click that is refused. Callers rely on this to
// fall through to their next choice.
bool Autoplay::press(const std::string& path) {
    eng::Node* n = engine_.root().find(path);
    if (!n) return false;
    return engine_.click(*n);
}

// "Complete" doubles as the index of the next stage to clear: at 7, stage 7 is played, or one of
// 6..0 while grinding. The clamp keeps a stored 16 on stage 15, the last index used here.
int Autoplay::choose_stage() {
    auto& store = engine_.store();
    const int complete = std::clamp(store.get_int("Complete"), 0, 15);
    if (refused_ == 0 && grind_left_ == 0) return complete;
    if (complete == 0) return 0;
    // Grind: the highest open stage that still lacks a star (its score counts the most),
    // else the newest cleared one.
    for (int s = complete - 1; s >= 0; --s) {
        const int most = _00_GameControl::BossLv(s) ? 3 : 2;
        if (game_->Star(s) < most) return s;
    }
    return complete - 1;
}

// Unlocks at most one hero per call. True tells the lobby to end its pass and look at the battle
// button again next frame, so a party short of several heroes gets them over several passes. False
// leaves the lobby to treat the stage as refused.
bool Autoplay::grant_hero_for(int stage) {
    if (!opt_.grant_heroes) return false;
    // Heroes besides Jieun that each boss stage asks for.
    int needed = 0;
    switch (stage) {
        case 6:
        case 8:
            needed = 1;
            break;
        case 11:
            needed = 2;
            break;
        case 13:
            needed = 3;
            break;
        case 15:
            needed = 4;
            break;
        default:
            return false;
    }
    auto& store = engine_.store();
    int have = 0;
    int next = 0;
    // Counting starts at 1, which leaves 0 free in next to mean that no locked hero was found.
    for (int n = 1; n < 6; ++n) {
        if (store.get_int("UnlockChar_" + std::to_string(n)) > 0) {
            ++have;
        } else if (next == 0) {
            next = n;
        }
    }
    if (have >= needed || next == 0) return false;
    store.set_int("UnlockChar_" + std::to_string(next), 1);
    std::printf("autoplay: granted hero %d for the boss of stage %d\n", next, stage);
    // The store is written before these calls, so whatever they read from it already includes the
    // new hero.
    if (battle_->m_Player) battle_->m_Player->Enter_Rest();
    game_->Re_Character();
    if (game_->page_Battle) {
        game_->page_Battle->Complete();
        game_->page_Battle->OpenDec(stage);
    }
    return true;
}

void Autoplay::stock_up() {
    if (!opt_.grant_heroes) return;
    // The shop's prices: chicken soup for 9,999 gold, fried chicken and beer for 50
    // crystals; three of each are kept in the bag.
    auto& store = engine_.store();
    struct Buy {
        int item;
        const char* currency;
        int price;
    };
    for (const Buy& b : {Buy{9, "Item_0", 9999}, Buy{10, "Item_1", 50}}) {
        const std::string key = "Item_" + std::to_string(b.item);
        // Both counts are read afresh each round, because every purchase changes them. With 25,000
        // gold and one item 9 in the bag, two are bought, leaving 5,002 gold and three in the bag.
        while (store.get_int(key) < 3 && store.get_int(b.currency) >= b.price) {
            game_->IncInt(b.currency, -b.price);
            game_->IncInt(key, 1);
            std::printf("autoplay: bought item %d\n", b.item);
        }
    }
}

// One pass through the lobby. Each early return leaves the phase unchanged, so the next tick
// starts again from the top; only an accepted click on the battle button moves on to Opening.
void Autoplay::lobby() {
    auto& store = engine_.store();
    if (store.get_int("Teaching") != 999) {
        if (!press("Teaching/Skip/Button")) fail("the tutorial cannot be skipped");
        return;
    }
    if (static_cast<int>(records_.size()) >= opt_.battles) {
        done_ = true;
        return;
    }
    stock_up();
    Page_Battle* map = game_->page_Battle;
    const int stage = choose_stage();
    // The adventure tab, the stage's button, then the battle button of its panel.
    press("Canvas/HomeBtn/Tabs/Tab_2");
    if (!map || !map->TouchBar || !map->TouchBar->child(static_cast<size_t>(stage))) {
        fail("the stage map has no button for stage " + std::to_string(stage));
        return;
    }
    if (!engine_.click(*map->TouchBar->child(static_cast<size_t>(stage)))) {
        fail("stage " + std::to_string(stage) + " cannot be chosen");
        return;
    }
    eng::Button* go = map->BattleButton;
    // Tried before the click, so a stage that gains a hero is not also counted as a refusal.
    if (go && !go->interactable() && grant_hero_for(stage)) return;  // try again next frame
    if (!go || !engine_.click(go->node())) {
        // A boss requirement refuses the battle: grind an earlier stage instead.
        ++refused_;
        // Stage 0 has no earlier stage to fall back on, and a count above 3 means that grinding
        // isn't getting anywhere.
        if (stage == 0 || refused_ > 3)
            fail("no stage can be fought (stage " + std::to_string(stage) + " refused)");
        return;
    }
    // Each started battle works off one refusal. If stage 6 is refused once, the count is 1 and an
    // earlier stage is fought; starting it brings the count back to 0, so stage 6 is tried again
    // afterwards unless a grind is running.
    refused_ = std::max(0, refused_ - 1);
    current_ = BattleRecord{};
    current_.stage = stage;
    // Read after stock_up has spent its money, so purchases don't show up as losses of the battle.
    before_score_ = store.get_int("Pass_" + std::to_string(stage));
    before_gold_ = store.get_int("Item_0");
    before_crystals_ = store.get_int("Item_1");
    started_at_ = engine_.clock().time();
    was_hero_turn_ = false;
    phase_ = Phase::Opening;
}

// Goes down a list of preferences and stops at the first action accepted: food, team skill, hero
// skill, normal attack. It runs on every frame that shows the main menu, so was_hero_turn_ keeps a
// menu that stays open from counting as several turns.
void Autoplay::hero_turn() {
    Player* p = battle_->m_Player;
    auto& store = engine_.store();
    if (!was_hero_turn_) ++current_.turns;
    was_hero_turn_ = true;
    // Cleansing food for a silenced, injured or badly poisoned party, then healing food
    // under 35 % life, each while in stock.
    std::vector<int> foods;
    if (opt_.policy == "balanced") {
        if (p->Buff->Silence() > 0) foods.insert(foods.end(), {4, 9});
        if (p->MP() <= 1 && battle_->m_Enemy && battle_->m_Enemy->isBoss) foods.push_back(10);
        if (p->Buff->Injured() > 0) foods.push_back(3);
        if (p->Buff->Posion() > 1) foods.push_back(2);
        // Multiplying keeps the test in integers: 30 of 100 life gives 3000 < 3500 and asks for
        // food. The list is in order of preference, and an item may appear twice when two
        // conditions ask for it.
        if (p->HP() * 100 < p->MAXHP * 35) foods.insert(foods.end(), {9, 8, 7, 6});
    }
    {
        for (int item : foods) {
            if (store.get_int("Item_" + std::to_string(item)) <= 0) continue;
            press(std::string(kMenu) + "Main/Items");
            if (press(std::string(kMenu) + "Item/Shelf/List/Item" + std::to_string(item))) {
                press("BattleCanvas/ItemDec/Card/Body/UseItem");  // when the description asks first
                return;
            }
            // Leaves the item page, since both the next food and the attack below start from the
            // main menu.
            press(std::string(kMenu) + "Item/Back");
        }
    }
    press(std::string(kMenu) + "Main/Attack");
    if (opt_.policy == "balanced") {
        // One team skill a battle, so it waits for its moment: the smash once the
        // battle's right answers would take a good share of the foe's life, the healing
        // when the party is low, the unleashing at once on a boss.
        const Scoreboard& score = battle_->Topic->Score;
        const Character* foe = battle_->m_Enemy;
        const bool boss = battle_->m_Enemy && battle_->m_Enemy->isBoss;
        // One percent of the foe's maximum life per point of Correct_Score, rounded up: 12 points
        // against 330 life give 39.6, so 40. Without a foe it is 0, and the foe test below keeps
        // that from counting as a kill.
        const int smash = static_cast<int>(std::ceil(static_cast<float>(score.Correct_Score) * 0.01f *
                                                     static_cast<float>(foe ? foe->MAXHP : 0)));
        // The position is the number of the team button: 0 unleashes, 1 heals, 2 smashes. The loop
        // below runs downwards, so a smash that is wanted goes before healing.
        const std::array<bool, 3> wanted = {boss, p->HP() * 2 < p->MAXHP && score.Correct_Score >= 4,
                                            foe && (smash >= foe->HP() || score.Correct_Score >= 25)};
        for (int t = 2; t >= 0; --t) {
            const std::string path = std::string(kMenu) + "Skill/Team/Team" + std::to_string(t);
            if (wanted[static_cast<size_t>(t)] && shown(path) && press(path)) {
                press("BattleCanvas/ItemDec/Card/Body/UseSkill");
                return;
            }
        }
        for (int s = 3; s >= 1; --s) {
            if (press(std::string(kMenu) + "Skill/Heroes/Skill" + std::to_string(s))) {
                press("BattleCanvas/ItemDec/Card/Body/UseSkill");
                return;
            }
        }
    }
    // The fallback when no skill was accepted, and the only attack used by the "attack" policy.
    if (press(std::string(kMenu) + "Skill/Heroes/NormalAttack"))
        press("BattleCanvas/ItemDec/Card/Body/UseSkill");
}

// A wrong answer is the slot after the right one, wrapping round: with four options and 3 correct,
// it picks 0. The minimum of 2 keeps the divisor above zero and the wrong slot different from the
// right one.
void Autoplay::answer() {
    Scoreboard& score = battle_->Topic->Score;
    const bool right = rng_.range(0.0f, 1.0f) < opt_.accuracy;
    const int slot =
        right ? score.Correct_Answer : (score.Correct_Answer + 1) % std::max(2, score.Few_Options);
    press("BattleCanvas/Quiz/Options/Option" + std::to_string(slot));
}

// Handles one screen per frame, and the order matters: the result screens come first, then the
// quiz, and the command menu last. A refused click on a result screen leaves the phase alone, so
// it is tried again next frame.
void Autoplay::fight() {
    if (!battle_->m_Enemy && phase_ == Phase::Opening) {
        // No enemy yet is normal while the battle is being set up; it is an error only if the game
        // is not in a battle at all.
        if (!battle_->InBattle()) {
            fail("the battle on stage " + std::to_string(current_.stage) + " did not start");
        }
        return;
    }
    if (phase_ == Phase::Opening && battle_->m_Enemy) {
        current_.enemy = battle_->m_Enemy->LogName;
        current_.level = battle_->m_Enemy->Lv;
        phase_ = Phase::Fighting;
    }
    if (engine_.clock().time() - started_at_ > kBattleLimit) {
        fail("the battle on stage " + std::to_string(current_.stage) + " did not end within " +
             std::to_string(static_cast<int>(kBattleLimit)) + " s");
        return;
    }
    if (shown("BattleCanvas/Victory")) {
        if (press("BattleCanvas/Victory/Card/Body/GoHome/Home")) {
            current_.won = true;
            phase_ = Phase::Returning;
        }
        return;
    }
    if (shown("BattleCanvas/Defeat")) {
        if (press("BattleCanvas/Defeat/Card/Body/Home")) {
            current_.won = false;
            phase_ = Phase::Returning;
        }
        return;
    }
    // Must come before the quiz test: this panel sits under the Quiz node, so the quiz counts as
    // shown whenever the panel does.
    if (shown("BattleCanvas/Quiz/Wrong")) {
        press("BattleCanvas/Quiz/Wrong/Next");
        return;
    }
    if (shown("BattleCanvas/Quiz") && battle_->Topic->Score.canReply) {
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
    auto& store = engine_.store();
    current_.seconds = engine_.clock().time() - started_at_;
    // The gain over the value saved in the lobby: 120 before and 150 after give 30, and a battle
    // that leaves the stored score alone gives 0.
    current_.score = store.get_int("Pass_" + std::to_string(current_.stage)) - before_score_;
    current_.gold = store.get_int("Item_0") - before_gold_;
    current_.crystals = store.get_int("Item_1") - before_crystals_;
    current_.stars = game_->Star(current_.stage);
    records_.push_back(current_);
    int& losses = losses_at_[static_cast<size_t>(std::clamp(current_.stage, 0, 15))];
    losses = current_.won ? 0 : losses + 1;
    // Five losses in a row on one stage raise the first hero stored as 1 to 2. The count then
    // restarts even if no such hero exists, so the next attempt comes five losses later.
    if (opt_.grant_heroes && losses >= 5) {
        auto& st = engine_.store();
        for (int n = 0; n < 6; ++n) {
            const std::string key = "UnlockChar_" + std::to_string(n);
            if (st.get_int(key) == 1) {
                st.set_int(key, 2);
                std::printf("autoplay: granted hero %d's passive after %d losses on stage %d\n", n, losses,
                            current_.stage);
                break;
            }
        }
        losses = 0;
    }
    // Battles of a grind only count it down and leave the losing streak alone. Outside a grind, a
    // second loss in a row sets three grind battles, after which choose_stage can return to the
    // newest stage.
    if (grind_left_ > 0) {
        --grind_left_;
    } else if (!current_.won && ++losses_in_a_row_ >= 2) {
        losses_in_a_row_ = 0;
        grind_left_ = 3;
    } else if (current_.won) {
        losses_in_a_row_ = 0;
    }
    const BattleRecord& r = current_;
    if (opt_.print) {
        std::printf(
            "battle %zu: stage %d %s Lv%d %s, %d turns, %.1f s, score %d, gold %+d, crystals %+d, stars %d\n",
            records_.size(), r.stage, r.enemy.c_str(), r.level, r.won ? "won" : "lost", r.turns, r.seconds,
            r.score, r.gold, r.crystals, r.stars);
        std::fflush(stdout);
    }
    if (csv_) {
        csv_ << r.stage << ',' << r.enemy << ',' << r.level << ',' << (r.won ? 1 : 0) << ',' << r.turns << ','
             << r.seconds << ',' << r.score << ',' << r.gold << ',' << r.crystals << ',' << r.stars << '\n';
    }
    check_invariants();
    phase_ = Phase::Lobby;
}

// Runs after every battle, so a bad value is reported close to the battle that produced it.
void Autoplay::check_invariants() {
    auto& store = engine_.store();
    for (const auto& [key, value] : store.entries()) {
        const bool count = key.rfind("Item_", 0) == 0 || key.rfind("Pass_", 0) == 0 || key == "Lv" ||
                           key == "Complete" || key == "Challenge";
        if (count && value < 0) fail("stored \"" + key + "\" went negative: " + std::to_string(value));
    }
    const int complete = store.get_int("Complete");
    // 16 is allowed because it is one past the last stage index, 15.
    if (complete < 0 || complete > 16) fail("\"Complete\" out of range: " + std::to_string(complete));
    const int leader = store.get_int("Leader");
    if (leader < 0 || leader > 5) fail("\"Leader\" out of range: " + std::to_string(leader));
    if (Player* p = battle_->m_Player; p && (p->HP() < 0 || p->HP() > p->MAXHP)) {
        fail("party life outside 0..max: " + std::to_string(p->HP()));
    }
    if (!engine_.resources().missing().empty())
        fail("missing resource: " + engine_.resources().missing().front());
}

// Meant to be called once per frame. Until GameControl exists it only looks for it; after that the
// pointers are kept and the phases run.
void Autoplay::tick() {
    if (finished()) return;
    if (!game_) {
        eng::Node* gc = engine_.root().find("GameControl");
        if (!gc) return;  // still on the title
        game_ = gc->get<_00_GameControl>();
        battle_ = game_ ? game_->Battle : nullptr;
        if (!battle_) return;
        frames_waiting_ = 30;  // let the lobby start
    }
    if (frames_waiting_ > 0) {
        --frames_waiting_;
        return;
    }
    switch (phase_) {
        case Phase::Lobby:
            lobby();
            break;
        case Phase::Opening:
        case Phase::Fighting:
            fight();
            break;
        case Phase::Returning:
            // The differences are taken only once the game has left the battle, not when the
            // result screen's button is clicked.
            if (!battle_->InBattle()) finish_battle();
            break;
    }
}

// Can be called at any time; without finished battles the totals are zero. The seconds are summed
// as fractions and cut to whole ones only for printing.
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
        << engine_.store().get_int("Complete") << ", level " << engine_.store().get_int("Lv");
    return out.str();
}

}  // namespace jq
