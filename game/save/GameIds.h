#pragma once
// The numbers the save and the tables are indexed by, with names. Each enumerator keeps
// its number: it is part of a stored key ("Item_3", "UnlockChar_2"), a stored value
// ("Leader", "missions2"), a row of a text table or a logged line, so the values below
// never change and new ones only ever come at the end.
#include <type_traits>

namespace jq {

// The number an id stands for, for keys, table rows and log lines.
template <class Id>
requires std::is_enum_v<Id>
constexpr int to_int(Id id) { return static_cast<int>(id); }

// The six heroes, in roster order ("UnlockChar_" + n, "Leader").
enum class TargetHero : int {
    kJieun = 0,  // every player has her from the start
    kJaeyeol = 1,
    kYelim = 2,
    kNora = 3,
    kQueen = 4,
    kNineTail = 5,
};

// What the player owns, counted under "Item_" + n: the two currencies, then the foods.
enum class Item : int {
    kGold = 0,
    kCrystal = 1,
    kGinseng = 2,
    kHoney = 3,
    kSoju = 4,
    kBarbecue = 5,
    kKimchi = 6,
    kSpicyRiceCake = 7,
    kBibimbap = 8,
    kGinsengChickenSoup = 9,
    kChickenAndBeer = 10,
};
// The foods, the items a battle can use, come after the currencies.
inline constexpr Item kFirstFood = Item::kGinseng;
inline constexpr Item kLastFood = Item::kChickenAndBeer;

// The chests a reward window opens, by the number the missions pass it.
enum class ChestKind : int {
    kGold = 1,
    kSilver = 2,
    kBronze = 3,
    kCrystalGift = 4,  // 25 crystals, no chest contents drawn
};

// Daily missions by id: stored as "missions" + slot, and the row of their text.
// Slot 0 always holds kDailyRewardsCollected; the others are drawn from 0..17.
enum class DailyMission : int {
    kBattleWon = 0,
    kGoldGained = 1,      // amount: the gold added
    kCrystalsGained = 2,  // amount: the crystals added
    kShopPurchase = 3,
    kItemUsed = 4,  // an item used in battle
    kFreeRewardTaken = 5,
    kRightAnswer = 6,
    kMinutePlayed = 7,
    kScoreGained = 8,  // amount: the stage score added
    kCriticalHit = 9,
    kJieunFire = 10,  // Jieun's skills 1, 2 and 3, counted at their end
    kJieunThunder = 11,
    kJieunWater = 12,
    kManaSpent = 13,  // amount: the mana removed, by either side
    kNormalAttack = 14,
    kJieunLeads = 15,  // a battle started with Jieun as leader
    kFacebookLink = 16,
    kInstagramLink = 17,
    kChartVoice = 18,  // a syllable voice played on the chart; reported, never drawn
    kDailyRewardsCollected = 19,
};

// Achievements by id: "Achievement_" + id (stage) and "Achievement_" + id + "_Scale".
enum class Achievement : int {
    kDailyRewardsCollected = 0,
    kStars = 1,  // the star total, written directly; the report only re-checks it
    kNormalEnemiesBeaten = 2,
    kBossesBeaten = 3,
    kRightAnswers = 4,
    kHeroesUnlocked = 5,  // the report replaces the progress instead of adding to it
    kFreeRewardsTaken = 6,
    kBattlesLost = 7,
    kGoldSpent = 8,
    kScoreGained = 9,
    kMinutesPlayed = 10,
    kPoisonDamage = 11,  // dealt or taken
    kKimchiEaten = 12,
    kCriticalHits = 13,
};

}  // namespace jq
