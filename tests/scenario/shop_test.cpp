// The shop page in the real main scene: what a player can afford, what a purchase
// takes and gives, its toast and reports, and a purchase that a kill cannot split.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/widgets.h"
#include "game/presentation/ToastPool.h"
#include "game/rewards/ShopPage.h"
#include "tests/scenario/lobby_fixture.h"

namespace {

// Buys from the six shop entries and checks the stored currencies and items, the buttons'
// touchability and the reported spending. A fixture starts the lobby with chosen amounts and opens
// the shop tab; the tests then press an entry's button, or call the page directly where the
// button's state must be bypassed. A frame is run after each purchase before the page is read
// again.
constexpr const char* kShop = "Canvas/PageGroup/Page_Shop/Content/TouchBar/isItem_";

std::string entry(int e, const std::string& rest) { return kShop + std::to_string(e) + "/" + rest; }

// The constructor uses EXPECT because gtest's ASSERT macros return from the function and cannot be
// used in a constructor.
struct Shop : lobby::Lobby {
    explicit Shop(const lobby::Preset& extra) : Lobby(with(extra)) {
        EXPECT_EQ(h.press("Canvas/HomeBtn/Tabs/Tab_3"), "");
        h.seconds(0.2);
    }
    // Static because it runs while the base class is being constructed, before this object's own
    // part exists.
    static lobby::Preset with(const lobby::Preset& extra) {
        lobby::Preset p = lobby::veteran();
        p.insert(p.end(), extra.begin(), extra.end());
        return p;
    }
    // One flag per entry, in entry order, so a whole page compares with a single vector.
    std::vector<bool> usable() {
        std::vector<bool> out;
        out.reserve(6);
        for (int e = 0; e < 6; ++e) out.push_back(h.touchable(entry(e, "Buy")));
        return out;
    }
    jq::ShopPage& page() { return *h.find("Canvas/PageGroup/Page_Shop")->get<jq::ShopPage>(); }
    void store_gold(int gold) { h.store().set_int("Item_0", gold); }
};

TEST(Shop, EachEntryIsUsableOnlyWhileItsCurrencyPaysForIt) {
    struct Case {
        int gold;
        int crystals;
        std::vector<bool> usable;
    };
    // The rows sit on the price edges: 1999 gold and 49 crystals are each one short of the
    // cheapest entry, and 9998 against 9999 decides entry 4 alone. Entry 5 follows the crystals
    // and ignores the gold.
    const Case cases[] = {
        {2000, 0, {false, true, false, false, false, false}},  // a new game: only Kimchi
        {1999, 49, {false, false, false, false, false, false}},
        {2500, 50, {true, true, false, false, false, true}},
        {9998, 0, {true, true, true, true, false, false}},
        {9999, 0, {true, true, true, true, true, false}},
    };
    for (const Case& c : cases) {
        // A new lobby for each row, so no amounts carry over from the row before.
        Shop s({{"Item_0", c.gold}, {"Item_1", c.crystals}});
        EXPECT_EQ(s.usable(), c.usable) << c.gold << " gold, " << c.crystals << " crystals";
    }
}

TEST(Shop, ANewGameBuysKimchiAndThenNothingMore) {
    Shop s({{"Item_0", 2000}, {"Item_6", 1234}});
    EXPECT_EQ(s.h.text(entry(1, "Have")), "(擁有：1,234)");
    ASSERT_EQ(s.h.press(entry(1, "Buy")), "");
    s.h.frames(1);
    EXPECT_EQ(s.get("Item_0"), 0);
    EXPECT_EQ(s.get("Item_6"), 1235);
    EXPECT_EQ(s.h.text(entry(1, "Have")), "(擁有：1,235)");
    // The purchase took all 2000 gold and there are no crystals to pay for entry 5.
    EXPECT_EQ(s.usable(), std::vector<bool>(6, false));
    EXPECT_TRUE(s.h.sound_played("SE/Buy"));
    EXPECT_EQ(s.game().toasts->shown_text(), "獲得 <color=#F9FF75>泡菜</color> 1個");
    // The reported amount is the currency spent, not the number of items bought.
    EXPECT_EQ(s.get("Achievement_8_Scale"), 2000);
    EXPECT_EQ(s.h.text("Canvas/Status/Gold/Value"), "0");
}

TEST(Shop, FriedChickenAndBeerTakesFiftyCrystalsLeavesTheGoldAndReportsFifty) {
    Shop s({{"Item_0", 777}, {"Item_1", 120}});
    ASSERT_EQ(s.h.press(entry(5, "Buy")), "");
    s.h.frames(1);
    EXPECT_EQ(s.get("Item_1"), 70);
    EXPECT_EQ(s.get("Item_0"), 777);
    EXPECT_EQ(s.get("Item_10"), 1);
    // Crystals go into the same spending counter as gold, one for one.
    EXPECT_EQ(s.get("Achievement_8_Scale"), 50);
}

TEST(Shop, ABuyWhoseCurrencyDroppedMeanwhileOnlySoundsAndRedraws) {
    Shop s({{"Item_0", 2500}});
    ASSERT_TRUE(s.h.touchable(entry(0, "Buy")));
    // No frame runs between this change and the purchase, so the page has not redrawn and the
    // purchase itself must check the gold.
    s.store_gold(100);
    s.page().buy(0);  // the button was drawn usable a moment ago
    s.h.frames(1);
    // 100 gold does not pay for entry 0, so the gold stays, no item is added and no spending is
    // reported, though the sound still plays.
    EXPECT_EQ(s.get("Item_0"), 100);
    EXPECT_EQ(s.get("Item_5"), 0);
    EXPECT_TRUE(s.h.sound_played("SE/Buy"));
    EXPECT_FALSE(s.h.touchable(entry(0, "Buy")));
    EXPECT_EQ(s.get("Achievement_8_Scale"), 0);
}

}  // namespace
