/*
 * Works out what a won battle pays, saves it and plays the result panel. reset_rewards rolls
 * drops, gold and crystals into item_quantity, the array that add_extra_coins raises and that both
 * the save and the item slots are filled from. show_victory turns the answers into a score, stores
 * score, rewards and stage progress at once, and only then starts the sequences that count up the
 * numbers and reveal the items. The stars follow the score count, and the way home appears last.
 */
#include "game/battle/BattleResult.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <optional>

#include "engine/core/engine.h"
#include "engine/core/required.h"
#include "game/battle/BattleController.h"
#include "game/battle/BattleHost.h"
#include "game/presentation/SoundPlayer.h"
#include "game/quiz/Tutorial.h"
#include "game/save/ProgressReports.h"
#include "game/save/Save.h"

namespace jq {

namespace {

using enum Item;

// A row may name one item twice, so both chances can pay the same kind: boss 1 gives a barbecue in
// any case and up to two kimchi.
struct Drops {
    std::optional<Item> always;  // bosses only
    Item a;
    Item b;
};

// Normal enemies by Number: the pieces of chances A and B.
constexpr std::array<Drops, 15> kEnemyDrops = {{
    {{}, kGinseng, kGinseng},
    {{}, kBarbecue, kBarbecue},
    {{}, kHoney, kHoney},
    {{}, kSoju, kSoju},
    {{}, kHoney, kGinseng},
    {{}, kHoney, kSoju},
    {{}, kGinseng, kKimchi},
    {{}, kSoju, kKimchi},
    {{}, kGinseng, kKimchi},
    {{}, kHoney, kGinseng},
    {{}, kBarbecue, kSpicyRiceCake},
    {{}, kSoju, kSpicyRiceCake},
    {{}, kHoney, kBibimbap},
    {{}, kHoney, kBibimbap},
    {{}, kHoney, kGinsengChickenSoup},
}};

// Bosses by Number: a piece in any case, then those of A and B.
constexpr std::array<Drops, 6> kBossDrops = {{
    {kHoney, kHoney, kKimchi},
    {kBarbecue, kKimchi, kKimchi},
    {kSoju, kSpicyRiceCake, kSpicyRiceCake},
    {kSoju, kSpicyRiceCake, kSpicyRiceCake},
    {kKimchi, kSpicyRiceCake, kBibimbap},
    {kSpicyRiceCake, kBibimbap, kBibimbap},
}};

// This battle's reward of one item.
int& reward(std::array<int, BattleResult::kRewardKinds>& quantity, Item item) {
    // The enum value is the index, and the same number serves as the item's id in the save and as
    // its slot's child position in show_items, so the three orders must stay alike.
    return quantity[static_cast<size_t>(item)];
}

// to_chars writes the shortest text that reads back as the same float (0.85, or 1 for 1.0f) and no
// terminator, hence the string built from the end pointer.
std::string str(float f) {
    char buf[32];
    auto r = std::to_chars(buf, buf + sizeof buf, f);
    return std::string(buf, r.ptr);
}

std::string str(bool b) { return b ? "True" : "False"; }

// Gives null when the banner, its first child or the text on it is missing; count_up then runs its
// full time without writing.
eng::Text* banner_text(eng::Node* banner) {
    eng::Node* t = banner ? banner->child(0) : nullptr;
    return t ? t->get<eng::Text>() : nullptr;
}

constexpr eng::Color kEarned = eng::Color::rgb(0xFFFFFF);
constexpr eng::Color kUnearned = eng::Color::rgb(0x000000, 0.3f);

}  // namespace

void BattleResult::awake() { check_parts(); }

// The other methods use these parts without null checks and rely on this one having run. The
// children of a star or a slot are not covered, so they are tested where they are used.
void BattleResult::check_parts() const {
    eng::required(level_text, "Victory", "the stage title");
    eng::required(correct_banner, "Victory", "the right-answer line");
    eng::required(wrong_banner, "Victory", "the wrong-answer line");
    eng::required(score_banner, "Victory", "the score line");
    eng::required(item_banner, "Victory", "the reward slots");
    eng::required(go_home, "Victory", "the way home");
    eng::required(crystal_offer, "Victory", "the crystal offer");
    eng::required(star_row, "Victory", "the row of stars");
    for (auto* part : stars) eng::required(part, "Victory", "a star");
}

// The order counts: the level gap factor reads both levels, and the roll reads the factor.
void BattleResult::reset_rewards(int player_lv, int enemy_number, int enemy_lv, bool is_boss) {
    item_quantity.fill(0);
    party_level = player_lv;
    enemy_level = enemy_lv;
    level_gap_factor = compute_level_gap_factor();
    roll_drops(enemy_number, is_boss);
    go_home->set_active(false);
}

// Indexed by the level gap: 1.2 at equal levels, 1.0 at a gap of 2, and 0.1 from 8 on, where the
// clamp holds.
float BattleResult::drop_factor(int d) {
    static constexpr std::array<float, 9> kFactor = {1.2f, 1.1f, 1.0f, 0.85f, 0.7f, 0.55f, 0.4f, 0.25f, 0.1f};
    return kFactor[static_cast<size_t>(std::clamp(d, 0, 8))];
}

float BattleResult::compute_level_gap_factor() {
    const float factor = drop_factor(std::abs(party_level - enemy_level));
    game_.log.line("等差掉寶倍率=" + str(factor));
    return factor;
}

void BattleResult::roll_drops(int enemy_number, bool is_boss) {
    auto& rnd = game_.random;
    // At equal levels m is 1.2, so A hits on a draw below 42 and B below 18; at a gap of 8 or more
    // the limits are 3.5 and 1.5.
    const float m = level_gap_factor;
    // Three chances, each with its own draw, in this order.
    first_drop = m * 35.0f > static_cast<float>(rnd.range(0, 100));
    second_drop = m * 15.0f > static_cast<float>(rnd.range(0, 100));
    // The draw stands left of the && so that it is taken whoever leads. Swapped, other leaders
    // would skip it and every later draw from the shared random source would shift.
    honey_drop = m * 20.0f > static_cast<float>(rnd.range(0, 100)) &&
                 game_.save.leader() == to_int(TargetHero::kQueen);

    int& gold = reward(item_quantity, kGold);
    int& crystals = reward(item_quantity, kCrystal);
    const int d = std::abs(enemy_level - party_level);
    const Drops* row = nullptr;
    if (is_boss) {
        const int c = rnd.range(15, 30);
        // Example: a level 10 boss, a gap of 2 (m = 1.0) and c = 20 give 200 + 150 = 350 gold.
        // Only the part that depends on the level is scaled by m.
        gold += static_cast<int>(std::ceil(m * static_cast<float>(enemy_level * c) + 150.0f));
        // From 6 at equal levels down to 3 at a gap of 3 or more.
        crystals = std::max(3, 6 - d);
        if (enemy_number >= 0 && enemy_number < static_cast<int>(kBossDrops.size())) {
            row = &kBossDrops[static_cast<size_t>(enemy_number)];
        }
    } else {
        const int c = rnd.range(5, 10);
        // Example: level 10, a gap of 2 and c = 7 give 70 + 30 = 100 gold; crystals run from 3
        // down to 1.
        gold += static_cast<int>(std::ceil(m * static_cast<float>(enemy_level * c) + 30.0f));
        crystals = std::max(1, 3 - d);
        if (enemy_number >= 0 && enemy_number < static_cast<int>(kEnemyDrops.size())) {
            row = &kEnemyDrops[static_cast<size_t>(enemy_number)];
        }
    }
    // Numbers without a row give the gold and crystals alone.
    if (row) {
        if (row->always) ++reward(item_quantity, *row->always);
        if (first_drop) ++reward(item_quantity, row->a);
        if (second_drop) ++reward(item_quantity, row->b);
    }
    // Consolation gold for each chance missed.
    if (!first_drop) gold += is_boss ? 150 : 30;
    // The two consolations add up: missing both chances pays a boss battle 225 gold and a normal
    // one 45.
    if (!second_drop) gold += is_boss ? 75 : 15;
    if (honey_drop) ++reward(item_quantity, kHoney);  // Queen's leader bonus
    game_.log.line("掉落A=" + str(first_drop) + ",掉落B=" + str(second_drop) + ",掉落C=" + str(honey_drop) +
                   ",掉落金幣=" + std::to_string(gold));
}

// Has to run between reset_rewards and show_victory: coins added earlier are wiped by the reset,
// later ones miss the save.
void BattleResult::add_extra_coins(int x) {
    reward(item_quantity, kGold) += x;
    game_.log.line("戰鬥後，額外獲得" + std::to_string(x) + "金幣!");
}

// Each prop used takes 0.07 off the factor, from 1.3 down to 0.6 at ten props, and each wrong
// answer costs 1.4 right ones, never below 0. With 8 right, 2 wrong and no props: 5.2 * 10.4 =
// 54.08, so 55.
int BattleResult::experience_for(int correct, int wrong, int props) {
    // Single precision throughout, each step rounded as written: the worked scores
    // (144 for ten right answers) depend on it.
    const float f = std::max(0.6f, static_cast<float>(props) * -0.07f + 1.3f);
    const float base = std::max(0.0f, static_cast<float>(correct) + static_cast<float>(wrong) * -1.4f);
    const float scale = f * 8.0f;
    const float raw = base * scale;
    int s = static_cast<int>(std::ceil(raw));
    if (wrong > 0) return s;
    game_.log.line("完美答題-無錯誤！評分+15%");
    // The two bonuses compound, each rounded up. Ten right answers without props: 104, then 119.6
    // to 120, then 144.
    const float perfect = static_cast<float>(s) * 1.15f;
    s = static_cast<int>(std::ceil(perfect));
    if (correct >= 10) {
        game_.log.line("完美答題-且答對數在10題以上！評分+20%");
        const float many = static_cast<float>(s) * 1.2f;
        s = static_cast<int>(std::ceil(many));
    }
    return s;
}

void BattleResult::show_victory(int level_number, const std::string& level, int correct, int wrong,
                                int props) {
    // Ends the count-ups of an earlier showing, which would otherwise go on writing to the same
    // labels.
    stop_all_sequences();
    level_text->set_text(level + "      ");
    // The way home comes with the stars, whatever a previous panel left shown.
    go_home->set_active(false);
    node().set_active(true);

    // The stars start empty, laid out for the stage: the third is a boss stage's.
    const bool boss = BattleHost::is_boss_stage(level_number);
    // Without the third star the row moves half a gap, so that the remaining two stay centred.
    star_row->set_position({boss ? 0.0f : kStarGap * 0.5f, star_row->position().y});
    for (size_t i = 0; i < stars.size(); ++i) {
        if (i == 2) stars[i]->set_active(boss);
        eng::Node* fill = stars[i]->child(1);
        if (auto* img = fill ? fill->get<eng::Image>() : nullptr) img->set_fill_amount(0.0f);
    }

    const int score = experience_for(correct, wrong, props);
    const std::optional<int> bonus = leader_bonus(score);
    // Has to come before the sequences: show_stars reads the stage score and the cleared count
    // back from the save.
    store_rewards(level_number, score + bonus.value_or(0));

    start_sequence(count_up(correct_banner, 0.5, correct, "答對 <color=#9EFF94>", "</color> 題"));
    start_sequence(count_up(wrong_banner, 0.7, wrong, "答錯 <color=#FF5151>", "</color> 題"));
    start_sequence(count_up_score(level_number, score, bonus));
    start_sequence(show_items());
}

// No value means another leader and no "+" text on the panel. The share is 5% plus 1% per level,
// capped at 20% from level 15: at level 5 a score of 144 gives 14.4, rounded up to 15.
std::optional<int> BattleResult::leader_bonus(int score) {
    const Save& save = game_.save;
    if (save.leader() != to_int(TargetHero::kNineTail)) return std::nullopt;
    game_.log.line("隊長是九尾狐，提升5~20%評分。");
    const float share = std::min(0.2f, static_cast<float>(save.level()) * 0.01f + 0.05f);
    return static_cast<int>(std::ceil(share * static_cast<float>(score)));
}

void BattleResult::store_rewards(int stage, int score) {
    // All of it in the frame of the win: the engine commits a frame's writes in one
    // transaction, so a game closed at any moment of the panel keeps the whole win or
    // none of it. The panel's count-ups only show what is stored here.
    Save& save = game_.save;
    // Winning the newest open stage opens the next one and marks it new; winning an
    // earlier stage again changes neither.
    if (stage == save.stages_cleared()) {
        save.set_stages_cleared(stage + 1);
        save.set_newest_stage(stage + 1);
        game_.log.line("通關，開放下一關!!");
    }

    game_.add_stage_score(stage, score);
    game_.reports().report(DailyMission::kScoreGained, score);
    game_.reports().report(Achievement::kScoreGained, score);
    game_.log.line("關卡" + std::to_string(stage) + "獲得" + std::to_string(score) + "評分");

    // Battle drops are written directly; the missions hear of gold and crystals here.
    for (int i = 0; i < kRewardKinds; ++i) {
        const int amount = item_quantity[static_cast<size_t>(i)];
        // Goes to the save and not through the host's add_item, which reports gold and crystal
        // gains itself; with the reports below they would count twice.
        if (amount > 0) save.add_item(i, amount);
    }
    game_.reports().report(DailyMission::kGoldGained, reward(item_quantity, kGold));
    game_.reports().report(DailyMission::kCrystalsGained, reward(item_quantity, kCrystal));

    const bool boss = BattleHost::is_boss_stage(stage);
    game_.reports().report(boss ? Achievement::kBossesBeaten : Achievement::kNormalEnemiesBeaten, 1);
}

// head and tail are taken by value because the sequence outlives the call that passes them, and
// those strings are temporaries.
eng::Task BattleResult::count_up(eng::Node* banner, double delay, int target, std::string head,
                                 std::string tail) {
    eng::Text* label = banner_text(banner);
    if (label) label->set_text(head + "0" + tail);
    co_await eng::wait(delay);
    float t = 0.0f;
    for (int i = 1; i <= kCountSteps; ++i) {
        co_await eng::wait(kCountStep);
        t = std::min(1.0f, t + 2.0f * static_cast<float>(engine().clock().delta_time()));
        // The last step writes the target itself, so the line ends on the right number even when
        // short frames leave t below 1. Before that it rounds up: a target of 10 at t = 0.25 shows
        // 3.
        const int n = i == kCountSteps ? target : static_cast<int>(std::ceil(static_cast<float>(target) * t));
        if (label) label->set_text(head + std::to_string(n) + tail);
    }
}

// The number counts to the score without the bonus, which stands beside it as a fixed "+n"; the
// save already holds the sum.
eng::Task BattleResult::count_up_score(int stage, int score, std::optional<int> bonus) {
    const std::string bonus_text = bonus ? "<color=#FFA64F>+" + std::to_string(*bonus) + "</color>" : "";
    co_await count_up(score_banner, 0.9, score, "獲得 <color=#FFDF6C>", "</color>" + bonus_text + " 評分");
    co_await show_stars(stage);
}

eng::Task BattleResult::show_items() {
    eng::Node* slots = item_banner->child(0);
    // The paid slots stand side by side in ItemIndex order, centred in the row, and
    // appear one by one.
    int shown = 0;
    for (int q : item_quantity) shown += q > 0 ? 1 : 0;
    constexpr float kSlotGap = 150.0f;
    // Three paid kinds start at -150 and end at 150; a single one sits at 0.
    float x = -kSlotGap * static_cast<float>(shown - 1) * 0.5f;
    if (slots) {
        // Hidden before the wait, so slots from an earlier battle do not show during it.
        for (size_t i = 0; i < slots->child_count(); ++i) slots->child(i)->set_active(false);
    }
    co_await eng::wait(1.8);
    for (int i = 0; i < kRewardKinds; ++i) {
        const int amount = item_quantity[static_cast<size_t>(i)];
        if (amount <= 0) continue;
        if (eng::Node* slot = slots ? slots->child(static_cast<size_t>(i)) : nullptr) {
            if (eng::Node* count = slot->child(1)) {
                if (auto* t = count->get<eng::Text>()) t->set_text(BattleHost::with_thousands(amount));
            }
            slot->set_position({x, slot->position().y});
            slot->set_active(true);
        }
        x += kSlotGap;
        co_await eng::wait(0.3);
    }
}

eng::Task BattleResult::show_stars(int stage) {
    const Save& save = game_.save;
    const int pass = save.stage_score(stage);
    const int complete = save.stages_cleared();
    struct Look {
        bool earned;
        float fill;
    };
    // The second and third stars fill in proportion to the stage's accumulated score, not this
    // battle's alone: at 750 the second is full and the third half full in the unearned colour.
    const std::array<Look, 3> looks = {{
        {true, stage < complete ? 1.0f : 0.0f},
        {pass >= 500, static_cast<float>(pass) / 500.0f},
        {pass >= 1500, static_cast<float>(pass) / 1500.0f},
    }};
    for (size_t i = 0; i < stars.size(); ++i) {
        eng::Node* star = stars[i];
        eng::Node* fill_node = star->child(1);
        auto* fill = fill_node ? fill_node->get<eng::Image>() : nullptr;
        if (!fill) continue;
        fill->set_color(looks[i].earned ? kEarned : kUnearned);
        fill->set_fill_amount(looks[i].fill);  // above 1 shows full
    }
    co_await eng::wait(1.0);

    game_.sound.play_sound_effect("StarAdd");
    // The way home opens only now, after the score has counted up and the stars are set.
    go_home->set_active(true);
    if (save.tutorial_done()) {
        const bool offer = game_.random.range(0, 4) == 2;
        crystal_offer->set_active(offer);
        game_.log.line("隨機出現的水晶獎勵=" + str(offer));
    } else {
        crystal_offer->set_active(false);
        // Until the tutorial is done its explanation takes the place of the crystal offer, and no
        // random draw is made.
        game_.tutorial->open_explanation();
    }
}

// false marks the way home and not a retreat; the controller ignores the call unless the battle's
// phase allows it.
void BattleResult::leave_for_home() { game_.battle->leave_battle(false); }

void BattleResult::crystal_bonus() {
    // Granted at once through the chest window; the offer closes so it is taken once.
    crystal_offer->set_active(false);
    game_.take_crystal_gift();
}

}  // namespace jq
