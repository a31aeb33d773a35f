// Item names and descriptions. A description is "heading-body": the bag shows
// the part before the "-" as its heading and the rest as the body.
#include "game/quiz/texts/Texts.h"

namespace jq::texts {

// The row is the item's number, from 0 for gold to 10 for fried chicken and beer, and
// item_description() follows the same order. A new item needs a row at the same position in both
// tables, or every later item shows its neighbour's text.
TextTable item_name() {
    return {
        {"金幣", "Gold"},
        {"水晶", "Crystal"},
        {"人蔘", "Ginseng"},
        {"蜂蜜", "Honey"},
        {"燒酒", "Soju"},
        {"烤肉串", "Barbeque"},
        {"泡菜", "Kimchi"},
        {"炒年糕", "Spicy Fried Rice Cake"},
        {"石鍋拌飯", "Bibimbap"},
        {"人蔘雞湯", "Ginseng Chicken Soup"},
        {"韓式炸雞配啤酒", "Fried Chicken and Beer"},
    };
}

// The English cells give little more than the effect, while the Chinese ones add a story and, from
// row 2 on, the Korean name inside the heading. A changed effect has to be edited in both columns.
TextTable item_description() {
    // Each cell holds a single '-', so any other hyphen would break the heading and body apart in
    // the wrong place. Rows 6 to 9 state healing as a fixed part plus a share of vitality: with a
    // vitality of 80, kimchi's 10 + 25% reads as 30 and the chicken soup's 40 + 100% as 120.
    return {
        {"【 金幣 】-\n流通於泡菜國的貨幣，可在商店用於<color=#C8FFC0>購買道具</color>。",
         "【 Gold 】-\nThe currency of the Kimchi Kingdom, used to buy items in the shop."},
        {"【 水晶 】-\n泡菜國所產稀有的神祕礦石，可用於<color=#C8FFC0>解鎖角色、被動技能</color>等。",
         "【 Crystal 】-\nA rare ore, used to unlock heroes and passive skills."},
        {"【 人蔘 "
         "】(인삼)-\n泡菜國素有百草之王稱號的藥材，能治療百毒。\n<size=16><color=#C8FFC0>"
         "※可減少「中毒」狀態2回合。</color></size>",
         "【 Ginseng 】-\nReduces Poison by 2 turns."},
        {"【 蜂蜜 "
         "】(꿀)-\n泡菜國某個神奇蜂族所產的蜜，具有快速癒合傷口的效果。\n<size=16><color=#C8FFC0>"
         "※可減少「重創」狀態2回合。</color></size>",
         "【 Honey 】-\nReduces Injured by 2 turns."},
        {"【 燒酒 "
         "】(소주)-\n泡菜國以大米釀製的酒，酒精濃度稍高，因為喝醉後話會很多，所以對沉默狀態有奇效。\n<size="
         "16><color=#C8FFC0>※可減少「沉默」狀態2回合。</color></size>",
         "【 Soju 】-\nReduces Silence by 2 turns."},
        {"【 烤肉串 "
         "】(양꼬치)-\n泡菜國街邊常見的烤肉，以醃製的肉品跟蔬果搭配出繽紛色彩，是民間常見的料理。\n<size=16><"
         "color=#C8FFC0>※可獲得「攻擊上升」狀態1回合。</color></size>",
         "【 Barbeque 】-\nGrants Attack Up for 1 turn."},
        {"【 泡菜 "
         "】(김치)-"
         "\n泡菜國的傳統發酵蔬菜，也是智恩最喜歡的食物，當智恩在戰鬥中食用時，有極低機率恢復大量生命。\n<"
         "size=16><color=#C8FFC0>※可恢復10+25%體質的生命。</color></size>",
         "【 Kimchi 】-\nRestore HP: 10 + 25% of VIT."},
        {"【 炒年糕 "
         "】(떡볶이)-\n泡菜國有名的宮廷料理，如今是街邊常見的小吃，乾淨又衛生。\n<size=16><color=#C8FFC0>"
         "※可恢復20+50%體質的生命。</color></size>",
         "【 Spicy Fried Rice Cake 】-\nRestore HP: 20 + 50% of VIT."},
        {"【 石鍋拌飯 】(돌솥 "
         "비빔밥)-\n泡菜國傳統米飯料理，搭上多種配菜與醬料，食用前記得拌勻。\n<size=16><color=#C8FFC0>"
         "※可恢復30+75%體質的生命。</color></size>",
         "【 Bibimbap 】-\nRestore HP: 30 + 75% of VIT."},
        {"【 人蔘雞湯 "
         "】(삼계탕)-\n泡菜國傳統名菜，以整隻童子雞與高麗蔘等食材長時間燉煮製成，非常營養的進補品。\n<size="
         "16><color=#C8FFC0>※可淨化「中毒、重創、沉默」狀態。</color></"
         "size>\n<size=16><color=#C8FFC0>※可恢復40+100%體質的生命。</color></size>",
         "【 Ginseng Chicken Soup 】-\nCures Poison, Injured and Silence. Restore HP: 40 + 100% of VIT."},
        {"【 韓式炸雞配啤酒 "
         "】(치맥)-\n泡菜國知名的沾醬炸雞，因為偶像劇而興起與啤酒一起搭配食用的風潮。\n<size=16><color=#"
         "C8FFC0>※可恢復5點瑪娜。</color></size>",
         "【 Fried Chicken and Beer 】-\nRestores 5 mana."},
    };
}

}  // namespace jq::texts
