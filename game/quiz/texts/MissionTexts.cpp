// Daily mission and achievement texts. The mission pages cut a text at its
// "?" marks and put the progress (and for achievements the target) there.
#include "game/quiz/texts/Texts.h"

namespace jq::texts {

// Each text has one "?", for the progress; the target is part of the wording. With 120 gold
// earned, the second row reads 獲得 120 / 500 金幣！. A changed goal therefore needs its number edited
// here too. The last row counts finished daily missions rather than an action in the game.
TextTable daily_mission() {
    const std::string todo(kUnfinishedText);
    // The "?" sits inside the colour tags, so the number put there takes their colour. Other
    // punctuation in these rows is full-width, which keeps the ASCII mark unique.
    return {
        {"戰鬥勝利  <color=#A2FF88>?</color> / 1  次！", todo},
        {"獲得  <color=#A2FF88>?</color> / 500  金幣！", todo},
        {"獲得  <color=#A2FF88>?</color> / 10 水晶！", todo},
        {"到商店購買道具  <color=#A2FF88>?</color> / 1 次！", todo},
        {"使用道具  <color=#A2FF88>?</color> / 1  次！", todo},
        {"觀看獎勵廣告  <color=#A2FF88>?</color> / 1  次！", todo},
        {"答對題目  <color=#A2FF88>?</color> / 10  題！", todo},
        {"遊戲時間  <color=#A2FF88>?</color> / 5  分鐘！", todo},
        {"獲得  <color=#A2FF88>?</color> / 100  評分！", todo},
        {"觸發暴擊  <color=#A2FF88>?</color> / 2  次！", todo},
        {"智恩發動火元素  <color=#A2FF88>?</color> / 3  次！", todo},
        {"智恩發動雷元素  <color=#A2FF88>?</color> / 3  次！", todo},
        {"智恩發動水元素  <color=#A2FF88>?</color> / 3  次！", todo},
        {"戰鬥中消耗瑪娜  <color=#A2FF88>?</color> / 20  點！", todo},
        {"發動普通攻擊  <color=#A2FF88>?</color> / 3  次！", todo},
        {"智恩為隊長進行戰鬥  <color=#A2FF88>?</color> / 1  次！", todo},
        {"連結到官方FB  <color=#A2FF88>?</color> / 1  次！", todo},
        {"連結到官方IG  <color=#A2FF88>?</color> / 1  次！", todo},
        {"播放40音表的語音  <color=#A2FF88>?</color> / 10  次！", todo},
        {"完成  <color=#A2FF88>?</color> / 4 個日常任務！", todo},
    };
}

// Unlike the daily texts, these hold two marks, and their order matters: the coloured one is the
// progress, the plain one the target. Progress 30 of 50 in the first row reads 完成日常任務 30 / 50 次.
// Leaving the target open lets one text serve any goal.
TextTable achievement_mission() {
    const std::string todo(kUnfinishedText);
    return {
        {"完成日常任務  <color=#A2FF88>?</color> / ?  次", todo},
        {"獲得  <color=#A2FF88>?</color> / ?  個星星", todo},
        {"打敗普通魔物  <color=#A2FF88>?</color> / ?  次", todo},
        {"打敗Boss  <color=#A2FF88>?</color> / ?  次", todo},
        {"答對題目  <color=#A2FF88>?</color> / ?  題", todo},
        {"解鎖  <color=#A2FF88>?</color> / ?  位角色", todo},
        {"觀看獎勵廣告  <color=#A2FF88>?</color> / ?  次", todo},
        {"戰鬥失敗  <color=#A2FF88>?</color> / ?  次", todo},
        {"花費  <color=#A2FF88>?</color> / ?  金幣", todo},
        {"獲得  <color=#A2FF88>?</color> / ?  評分", todo},
        {"遊戲時間  <color=#A2FF88>?</color> / ?  分鐘", todo},
        {"造成或受到  <color=#A2FF88>?</color> / ?  毒傷", todo},
        {"吃掉  <color=#A2FF88>?</color> / ?  份泡菜", todo},
        {"觸發暴擊  <color=#A2FF88>?</color> / ?  次", todo},
    };
}

}  // namespace jq::texts
