/*
 * Rolls the loot of a battle when it opens and pays it out on the result panel after a win. isRest
 * clears Item_Quantity and has Falling_Objects fill it from the level gap and the drop tables;
 * Extra_coins can then add gold. isVictory starts four tasks side by side: two answer counts, the
 * score and the payout in PayItems. The score task goes on to ShowStars, which brings up the way
 * home. Item_Quantity links the roll to the payout, so isRest must run before Extra_coins, or the
 * added gold is wiped.
 */
#include "game/battle/Victory.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <optional>

#include "engine/core/engine.h"
#include "engine/core/required.h"
#include "game/battle/BattleHost.h"
#include "game/battle/_05_BattleControl.h"
#include "game/presentation/_02_MusicControl.h"
#include "game/quiz/Teaching.h"
#include "game/save/ProgressReports.h"
#include "game/save/Save.h"

namespace jq {

namespace {

using enum Item;

// a and b may name the same piece, and then two hits give two of it: enemy 0 can yield two
// ginseng.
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
int& reward(std::array<int, Victory::kRewardKinds>& quantity, Item item) {
    // The item's value serves directly as the index, so an item placed in the drop tables has to
    // lie below kRewardKinds.
    return quantity[static_cast<size_t>(item)];
}

// to_chars writes the shortest text that reads back as the same float, so 0.85f is logged as 0.85.
// It adds no terminator, which is why the string is built from the end pointer.
std::string str(float f) {
    char buf[32];
    auto r = std::to_chars(buf, buf + sizeof buf, f);
    return std::string(buf, r.ptr);
}

std::string str(bool b) { return b ? "True" : "False"; }

eng::Text* banner_text(eng::Node* banner) {
    eng::Node* t = banner ? banner->child(0) : nullptr;
    return t ? t->get<eng::Text>() : nullptr;
}

constexpr eng::Color kEarned = eng::Color::rgb(0xFFFFFF);
constexpr eng::Color kUnearned = eng::Color::rgb(0x000000, 0.3f);

}  // namespace

void Victory::awake() {
    // The parts the scene hands over after construction, checked before first use.
    eng::required(LevelText, "Victory", "the stage title");
    eng::required(Correct_Banner, "Victory", "the right-answer line");
    eng::required(Wrong_Banner, "Victory", "the wrong-answer line");
    eng::required(Exp_Banner, "Victory", "the score line");
    eng::required(Item_Banner, "Victory", "the reward slots");
    eng::required(GoHome, "Victory", "the way home");
    eng::required(CrystalOffer, "Victory", "the crystal offer");
    eng::required(StarRow, "Victory", "the row of stars");
    for (auto* part : Star) eng::required(part, "Victory", "a star");
}

void Victory::isRest(int PlayerLv, int EnemyNumber, int EnemyLv, bool isBoss) {
    Item_Quantity.fill(0);
    m_PlayerLv = PlayerLv;
    m_EnemyLv = EnemyLv;
    // The order matters: isMagnification reads the two levels stored above, and Falling_Objects
    // reads the factor stored here.
    m_Magnification = isMagnification();
    Falling_Objects(EnemyNumber, isBoss);
    GoHome->set_active(false);
}

float Victory::DropFactor(int d) {
    // A gap of 2 gives the neutral 1.0; a gap of 12 is clamped to the last entry, 0.1.
    static constexpr std::array<float, 9> kFactor = {1.2f, 1.1f, 1.0f, 0.85f, 0.7f, 0.55f, 0.4f, 0.25f, 0.1f};
    return kFactor[static_cast<size_t>(std::clamp(d, 0, 8))];
}

float Victory::isMagnification() {
    // The gap counts the same in both directions: a party at level 10 gets 0.85 against level 7
    // and against level 13.
    const float factor = DropFactor(std::abs(m_PlayerLv - m_EnemyLv));
    engine().log().line("等差掉寶倍率=" + str(factor));
    return factor;
}

void Victory::Falling_Objects(int EnemyNumber, bool isBoss) {
    auto& rnd = engine().random();
    // At a factor of 1.0, chance A hits on draws below 35, B below 15 and C below 20; at 1.2 the
    // limit for A rises to 42.
    const float m = m_Magnification;
    // Three chances, each with its own draw, in this order.
    m_DropA = m * 35.0f > static_cast<float>(rnd.range(0, 100));
    m_DropB = m * 15.0f > static_cast<float>(rnd.range(0, 100));
    // The draw stands before the leader test, so && cannot skip it, and the gold draw below keeps
    // its place in the random sequence whoever leads.
    m_DropC =
        m * 20.0f > static_cast<float>(rnd.range(0, 100)) && Save(engine()).leader() == to_int(Hero::kQueen);

    int& gold = reward(Item_Quantity, kGold);
    int& crystals = reward(Item_Quantity, kCrystal);
    const int d = std::abs(m_EnemyLv - m_PlayerLv);
    const Drops* row = nullptr;
    if (isBoss) {
        const int c = rnd.range(15, 30);
        // The factor scales the level part but not the fixed 150: factor 1.0, enemy level 10 and c
        // of 20 give 200 + 150 = 350.
        gold += static_cast<int>(std::ceil(m * static_cast<float>(m_EnemyLv * c) + 150.0f));
        // One crystal less per level of gap, from 6 down to a floor of 3: a gap of 2 gives 4.
        crystals = std::max(3, 6 - d);
        if (EnemyNumber >= 0 && EnemyNumber < static_cast<int>(kBossDrops.size())) {
            row = &kBossDrops[static_cast<size_t>(EnemyNumber)];
        }
    } else {
        const int c = rnd.range(5, 10);
        // The same formula with a smaller base: factor 1.0, level 10 and c of 7 give 100 gold.
        gold += static_cast<int>(std::ceil(m * static_cast<float>(m_EnemyLv * c) + 30.0f));
        crystals = std::max(1, 3 - d);
        if (EnemyNumber >= 0 && EnemyNumber < static_cast<int>(kEnemyDrops.size())) {
            row = &kEnemyDrops[static_cast<size_t>(EnemyNumber)];
        }
    }
    // Numbers without a row give the gold and crystals alone.
    if (row) {
        // Pieces add up. Boss 0 gives honey here and again when chance A hits, and chance C can
        // add a third.
        if (row->always) ++reward(Item_Quantity, *row->always);
        if (m_DropA) ++reward(Item_Quantity, row->a);
        if (m_DropB) ++reward(Item_Quantity, row->b);
    }
    // Consolation gold for each chance missed.
    if (!m_DropA) gold += isBoss ? 150 : 30;
    // Missing both chances is worth 225 gold in all against a boss and 45 against a normal enemy.
    if (!m_DropB) gold += isBoss ? 75 : 15;
    if (m_DropC) ++reward(Item_Quantity, kHoney);  // Queen's leader bonus
    engine().log().line("掉落A=" + str(m_DropA) + ",掉落B=" + str(m_DropB) + ",掉落C=" + str(m_DropC) +
                        ",掉落金幣=" + std::to_string(gold));
}

void Victory::Extra_coins(int x) {
    reward(Item_Quantity, kGold) += x;
    engine().log().line("戰鬥後，額外獲得" + std::to_string(x) + "金幣!");
}

int Victory::Exp_Calculate(int Correct, int Wrong, int Props) {
    // Single precision throughout, each step rounded as written: the worked scores
    // (144 for ten right answers) depend on it.
    const float f = std::max(0.6f, static_cast<float>(Props) * -0.07f + 1.3f);
    // A wrong answer cancels 1.4 right ones, and the floor keeps the score from going negative: 5
    // right with 2 wrong leaves 2.2, 5 right with 4 wrong leaves 0.
    const float base = std::max(0.0f, static_cast<float>(Correct) + static_cast<float>(Wrong) * -1.4f);
    // f falls from 1.3 with no items used to 0.6 from ten items on, so a full right answer is
    // worth between 10.4 and 4.8 points.
    const float scale = f * 8.0f;
    const float raw = base * scale;
    int s = static_cast<int>(std::ceil(raw));
    // A single mistake forfeits both bonuses: 5 right, 2 wrong and no items end here with 2.2 *
    // 10.4 = 22.88, rounded up to 23.
    if (Wrong > 0) return s;
    engine().log().line("完美答題-無錯誤！評分+15%");
    // Ten right answers without items arrive here with 104; 119.6 rounds up to 120, and the next
    // bonus makes it 144.
    const float perfect = static_cast<float>(s) * 1.15f;
    s = static_cast<int>(std::ceil(perfect));
    if (Correct >= 10) {
        engine().log().line("完美答題-且答對數在10題以上！評分+20%");
        // In float, 120 * 1.2f rounds to exactly 144. Widening the same factor to double would
        // keep its tiny excess, and ceil would give 145.
        const float many = static_cast<float>(s) * 1.2f;
        s = static_cast<int>(std::ceil(many));
    }
    return s;
}

void Victory::isVictory(int Level_Number, const std::string& Level, int Correct, int Wrong, int Props) {
    // Ends tasks left from an earlier showing, which would otherwise keep writing to the same
    // lines or go on paying.
    stop_all_sequences();
    LevelText->set_text(Level + "      ");
    // The way home comes with the stars, whatever a previous panel left shown.
    GoHome->set_active(false);
    node().set_active(true);

    // The stars start empty, laid out for the stage: the third is a boss stage's.
    const bool boss = BattleHost::BossLv(Level_Number);
    // With the third star hidden, the row moves right by half a gap, 75, so that the two remaining
    // stars sit in the middle.
    StarRow->set_position({boss ? 0.0f : kStarGap * 0.5f, StarRow->position().y});
    for (size_t i = 0; i < Star.size(); ++i) {
        if (!Star[i]) continue;
        if (i == 2) Star[i]->set_active(boss);
        eng::Node* fill = Star[i]->child(1);
        if (auto* img = fill ? fill->get<eng::Image>() : nullptr) img->set_fill_amount(0.0f);
    }

    // The four tasks run at the same time and are staggered by their own delays: the lines start
    // counting after 0.5, 0.7 and 0.9 s, the items after 1.8 s.
    start_sequence(CountUp(Correct_Banner, 0.5, Correct, "答對 <color=#9EFF94>", "</color> 題"));
    start_sequence(CountUp(Wrong_Banner, 0.7, Wrong, "答錯 <color=#FF5151>", "</color> 題"));
    start_sequence(ScoreCount(Level_Number, Exp_Calculate(Correct, Wrong, Props)));
    start_sequence(PayItems());

    // Winning the newest open stage opens the next one and marks it new; winning an
    // earlier stage again changes neither.
    Save save(engine());
    // This is saved before ShowStars reads it back. Winning stage 7 while stages_cleared is 7
    // raises it to 8, and 7 < 8 is what fills the first star.
    if (Level_Number == save.stages_cleared()) {
        save.set_stages_cleared(Level_Number + 1);
        save.set_newest_stage(Level_Number + 1);
        engine().log().line("通關，開放下一關!!");
    }
}

// head and tail are taken by value because the task outlives the temporary strings its callers
// pass. A banner without a text still takes the full time, so ScoreCount, which waits for this,
// keeps its pace.
eng::Task Victory::CountUp(eng::Node* banner, double delay, int target, std::string head, std::string tail) {
    eng::Text* label = banner_text(banner);
    if (label) label->set_text(head + "0" + tail);
    co_await eng::wait(delay);
    float t = 0.0f;
    for (int i = 1; i <= kCountSteps; ++i) {
        co_await eng::wait(kCountStep);
        t = std::min(1.0f, t + 2.0f * static_cast<float>(engine().clock().delta_time()));
        // The last step writes the target itself, since t depends on frame times and may not have
        // reached 1. Earlier steps round up: a target of 7 at half way shows 4.
        const int n = i == kCountSteps ? target : static_cast<int>(std::ceil(static_cast<float>(target) * t));
        if (label) label->set_text(head + std::to_string(n) + tail);
    }
}

eng::Task Victory::ScoreCount(int stage, int score) {
    const Save save(engine());
    int bonus = 0;
    std::string bonus_text;
    if (save.leader() == to_int(Hero::kNineTail)) {
        engine().log().line("隊長是九尾狐，提升5~20%評分。");
        // 5% plus 1% per level, capped at 20% from level 15 on. At level 5 a score of 144 earns
        // 14.4, rounded up to 15.
        const float share = std::min(0.2f, static_cast<float>(save.level()) * 0.01f + 0.05f);
        bonus = static_cast<int>(std::ceil(share * static_cast<float>(score)));
        bonus_text = "<color=#FFA64F>+" + std::to_string(bonus) + "</color>";
    }
    // The bonus is part of the fixed tail, so it shows from the start while only the plain score
    // counts up.
    co_await CountUp(Exp_Banner, 0.9, score, "獲得 <color=#FFDF6C>", "</color>" + bonus_text + " 評分");

    const int total = score + bonus;
    // Has to be stored before ShowStars, which reads the stage's score back to fill the stars.
    game_.add_stage_score(stage, total);
    game_.reports().report(DailyMission::kScoreGained, total);
    game_.reports().report(Achievement::kScoreGained, total);
    engine().log().line("關卡" + std::to_string(stage) + "獲得" + std::to_string(total) + "評分");
    co_await ShowStars(stage);
}

eng::Task Victory::PayItems() {
    eng::Node* slots = Item_Banner->child(0);
    // The paid slots stand side by side in ItemIndex order, centred in the row.
    int shown = 0;
    for (int q : Item_Quantity) shown += q > 0 ? 1 : 0;
    constexpr float kSlotGap = 150.0f;
    // Kinds with nothing to pay take no place: three paid kinds stand at -150, 0 and 150, a single
    // one at 0.
    float x = -kSlotGap * static_cast<float>(shown - 1) * 0.5f;
    if (slots) {
        // Hides slots that an earlier win may have left showing; the loop below turns on the paid
        // ones one at a time.
        for (size_t i = 0; i < slots->child_count(); ++i) slots->child(i)->set_active(false);
    }
    co_await eng::wait(1.8);
    Save save(engine());
    for (int i = 0; i < kRewardKinds; ++i) {
        const int amount = Item_Quantity[static_cast<size_t>(i)];
        if (amount <= 0) continue;
        if (eng::Node* slot = slots ? slots->child(static_cast<size_t>(i)) : nullptr) {
            if (eng::Node* count = slot->child(1)) {
                if (auto* t = count->get<eng::Text>()) t->set_text(BattleHost::N0(amount));
            }
            slot->set_position({x, slot->position().y});
            slot->set_active(true);
        }
        // The step and the payment lie outside the slot test, so an item without a slot is still
        // paid and keeps its gap in the row.
        x += kSlotGap;
        // Battle drops are written directly; the missions hear of gold and crystals below.
        save.add_item(i, amount);
        co_await eng::wait(0.3);
    }
    {
        // Reported once after the whole payout, with the gold total that includes what Extra_coins
        // added.
        game_.reports().report(DailyMission::kGoldGained, reward(Item_Quantity, kGold));
        game_.reports().report(DailyMission::kCrystalsGained, reward(Item_Quantity, kCrystal));
    }
}

eng::Task Victory::ShowStars(int stage) {
    const Save save(engine());
    const bool boss = BattleHost::BossLv(stage);
    const int pass = save.stage_score(stage);
    const int complete = save.stages_cleared();
    struct Look {
        bool earned;
        float fill;
    };
    // The first star depends on the stage being cleared, the other two on the stage's score. A
    // score of 750 fills the second star and colours it as earned, while the third stands half
    // full in the unearned colour.
    const std::array<Look, 3> looks = {{
        {true, stage < complete ? 1.0f : 0.0f},
        {pass >= 500, static_cast<float>(pass) / 500.0f},
        {pass >= 1500, static_cast<float>(pass) / 1500.0f},
    }};
    for (size_t i = 0; i < Star.size(); ++i) {
        eng::Node* star = Star[i];
        if (!star) continue;
        eng::Node* fill_node = star->child(1);
        auto* fill = fill_node ? fill_node->get<eng::Image>() : nullptr;
        if (!fill) continue;
        fill->set_color(looks[i].earned ? kEarned : kUnearned);
        fill->set_fill_amount(looks[i].fill);  // above 1 shows full
    }
    co_await eng::wait(1.0);

    game_.Music.SEPlay("StarAdd");
    GoHome->set_active(true);
    if (save.tutorial_done()) {
        // The draw gives 0 to 3, so about one win in four brings the offer.
        const bool offer = engine().random().range(0, 4) == 2;
        CrystalOffer->set_active(offer);
        engine().log().line("隨機出現的水晶獎勵=" + str(offer));
    } else {
        // During the tutorial the explanation opens in place of the offer.
        CrystalOffer->set_active(false);
        game_.Teaching->OpenExplanation();
    }
    // Counted once per win, at the end of the star task, so stopping the panel's tasks before this
    // point leaves the win out of the achievement.
    game_.reports().report(boss ? Achievement::kBossesBeaten : Achievement::kNormalEnemiesBeaten, 1);
}

void Victory::Home() { game_.Battle->Runaway(false); }

void Victory::CrystalBonus() {
    // The offer grants its crystals through the reward window of the chests, which
    // is not in the game yet: nothing is paid, and the log says so.
    engine().log().line("廣告獎勵尚未開放：水晶獎勵要等寶箱視窗完成後才能領取");
}

}  // namespace jq
