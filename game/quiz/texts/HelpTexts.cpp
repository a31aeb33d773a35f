// The help window's pages, "title_body". Pages 0 and 1 carry an English cell
// that is not written yet; pages 2..8 have the Traditional Chinese column only.
#include "game/quiz/texts/Texts.h"

namespace jq::texts {

// The page number is the row's position, so inserting or reordering rows renumbers the pages.
// Cutting a cell at '_' gives exactly two pieces, as in page 2: 使用道具 and its body; another '_' in
// a body would add a third. Rows differ in length, so a reader must check the row's size before it
// takes column 1. The percentages, amounts and limits are plain text that nothing here computes: a
// change to a game rule has to be copied in by hand.
TextTable help_pages() {
    // Both unfinished cells are copies of this one string. They make pages 0 and 1 two cells wide,
    // so finding an untranslated page takes two tests: a cell equal to kUnfinishedText, or a row
    // with no column 1 at all. In the rows below, neighbouring literals join into one string, so a
    // tag cut as "</" and "size>" is whole at run time. A comma added between two such pieces
    // would start a new cell instead.
    const std::string todo(kUnfinishedText);
    return {
        {"角色能力_"
         "<size=20><color=#ADFFB0>體質：</color></"
         "size>"
         "六名角色（包含尚未解鎖的角色）的體質加總就是隊伍的生命上限；上場角色的體質也會影響料理與技能的恢復"
         "量。\n\n"
         "<size=20><color=#ADFFB0>攻擊：</color></size>上場角色的攻擊力，決定普通攻擊與技能造成的傷害。\n\n"
         "<size=20><color=#ADFFB0>速度：</color></size>速度越高，行動條累積得越快，就能越早行動。\n\n"
         "<size=20><color=#ADFFB0>暴擊：</color></size>攻擊時觸發暴擊的機率，暴擊可造成1.5倍的傷害。\n\n"
         "<size=20><color=#ADFFB0>隊長：</color></"
         "size>每場戰鬥都由隊長率先上場，並發揮隊長技的效果，可以在角色頁面中更換隊長。\n\n"
         "<size=20><color=#ADFFB0>等級：</color></"
         "size>玩家等級就是在各關卡獲得的星星總數，等級越高，所有角色的能力都會跟著成長。",
         todo},
        {"發動技能_"
         "<size=20><color=#ADFFB0>普通攻擊：</color></"
         "size>不需消耗瑪娜，只要回答1題，答對可造成100%的傷害，答錯則只剩40%。\n\n"
         "<size=20><color=#ADFFB0>攻擊技能：</color></"
         "size>需消耗瑪娜並回答3題，答對越多傷害越高：答對0、1、2、3題分別發揮20%、40%、70%、100%的威力。\n\n"
         "<size=20><color=#ADFFB0>輔助技能：</color></size>需消耗瑪娜，但不需答題，可以直接發動。\n\n"
         "<size=20><color=#ADFFB0>隊伍技能：</color></"
         "size>不需答題，依照這場戰鬥累積的答對題數發揮效果，每場戰鬥只能擇一發動1次。\n\n"
         "<size=20><color=#ADFFB0>瑪娜：</color></size>每回合會自動恢復2點，最多可儲存5點。",
         todo},
        {"使用道具_"
         "使用道具時不會消耗回合，仍可進行其他動作，但戰鬥中使用道具的次數越少，勝利時獲得的加成評分越高。"},
        {"切換角色_"
         "切換一名角色上場並消耗1點瑪娜，若切換上場的角色為「隊長」則不需消耗瑪娜。\n\n切換角色不會消耗回合，"
         "仍可進行其他動作。"},
        {"狀態_"
         "<size=20><color=#ADFFB0>攻擊上升：</color></size>攻擊造成的傷害提升25%。\n\n"
         "<size=20><color=#ADFFB0>防禦上升：</color></size>受到的攻擊傷害減少25%。\n\n"
         "<size=20><color=#ADFFB0>速度上升：</color></size>行動條的累積速度提升25%。\n\n"
         "<size=20><color=#ADFFB0>沉默：</color></size>無法發動技能（少數技能除外）。\n\n"
         "<size=20><color=#ADFFB0>重創：</color></size>受到的治療效果只剩30%。\n\n"
         "<size=20><color=#ADFFB0>中毒：</color></size>每回合結束時，受到自身攻擊力40%的毒傷。\n\n"
         "<i><size=15><color=#B5B5B5>※狀態的剩餘回合數，會在自己的回合結束時減少1。</color></size></i>"},
        {"日常任務_"
         "日常任務會在每天24:"
         "00更新，每天共有5個任務：除了固定的「完成4個日常任務」之外，其餘4個任務會隨機抽出。\n\n"
         "達成任務目標後就能領取寶箱，記得在當天完成並領取獎勵喔！"},
        {"寶箱_"
         "<size=20><color=#ADFFB0>金寶箱：</color></"
         "size>3500~6000金幣、40~65水晶、1~3份韓式炸雞配啤酒，以及1~"
         "3份炒年糕、石鍋拌飯或人蔘雞湯（隨機一種）。\n\n"
         "<size=20><color=#ADFFB0>銀寶箱：</color></"
         "size>800~1500金幣、10~"
         "15水晶，以及1份隨機料理（人蔘、蜂蜜、燒酒、烤肉串、泡菜、炒年糕或石鍋拌飯）。\n\n"
         "<size=20><color=#ADFFB0>銅寶箱：</color></size>100~300金幣、2~4水晶。\n\n"
         "寶箱可以從日常任務、成就任務、挑戰任務與免費寶箱中獲得。"},
        {"成就任務_"
         "每個成就任務分為5個階段，達成目前階段的目標就能領取寶箱，並挑戰下一階段更高的目標。\n\n"
         "第1、2階段可獲得銅寶箱，第3、4階段可獲得銀寶箱，完成第5階段可獲得金寶箱。\n\n"
         "成就任務的進度會一直累積，不會每天重置。"},
        {"關卡評分_"
         "戰鬥勝利時會依照表現獲得評分，並累積到該關卡：\n\n"
         "<size=20><color=#ADFFB0>答題：</color></size>答對越多題評分越高，答錯則會扣分。\n\n"
         "<size=20><color=#ADFFB0>道具：</color></size>戰鬥中使用道具的次數越少，評分越高。\n\n"
         "<size=20><color=#ADFFB0>完美答題：</color></"
         "size>整場戰鬥沒有答錯時評分提升15%，若同時答對10題以上，再提升20%。\n\n"
         "<size=20><color=#ADFFB0>星星：</color></"
         "size>"
         "通關可獲得第1顆星星；關卡累積評分達到500可獲得第2顆星星；Boss關卡累積評分達到1500可獲得第3顆星星。"
         "\n\n"
         "星星的總數就是玩家等級，等級越高，角色就越強！"},
    };
}

}  // namespace jq::texts
