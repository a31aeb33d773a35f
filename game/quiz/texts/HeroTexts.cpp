// Hero names, biographies, value labels, skill names and skill descriptions.
#include "game/quiz/texts/Texts.h"

namespace jq::texts {

// The first index picks the kind of text, the second the hero, the third the column: [0][4][1] is
// "Queen" and [1][4][1] is her English biography. Only the names have a column 2; the biographies
// stop at column 1, so a Korean lookup that works in [0] runs past the end in [1]. The hero order,
// 0 for Jieun to 5 for NineTail, is the same in both halves and in the first six groups of
// skill_names() and skill_description(), so a hero has to be moved or added in all of them
// together.
TextTable3 hero_introduction() {
    return {
        // [0][hero]: name in column 0, name in column 1 (also the picture's
        // resource name), Korean name.
        {
            {"智恩", "Jieun", "지은"},
            {"宰烈", "Jaeyeol", "재열"},
            {"藝琳", "Yelim", "예림"},
            {"諾拉", "Nora", "노라"},
            {"女王蜂", "Queen", "여왕벌"},
            {"九尾狐", "NineTail", "구미호"},
        },
        // [1][hero]: biography per language.
        {
            {"受到精靈祝福的魔女，能自在操控火、雷、水等元素之力。為了守護泡菜國的人們，她踏上旅程走遍各地，"
             "討伐四處作亂的魔物。",
             "A witch blessed by the spirits who commands the elements of fire, thunder and water. She "
             "travels the land to protect its people and to fight the monsters that roam it."},
            {"四處流浪的貴族，手持一把赤紅色的巨斧。個性豪爽、路見不平，總是挺身而出，對抗一切不公不義的事。",
             "A wandering noble who carries a scarlet axe. Bold and outspoken, he never looks away from "
             "injustice and always stands up for the weak."},
            {"神出鬼沒的刺客，精通世間各種毒物。她手中的扇刃塗滿劇毒，被劃傷的目標會在不知不覺中毒發。",
             "An elusive assassin who knows every poison in the world. Her fan blades are coated with venom, "
             "and whoever they graze soon feels its bite."},
            {"身手敏捷的貓族怪盜，有著一頭粉紅色的頭髮。她平時把尾巴藏在衣服裡混進人群，看上的寶物從來沒有失"
             "手過。",
             "A nimble cat thief with pink hair. She hides her tail under her clothes to slip through the "
             "crowd, and no treasure she has set her eyes on has ever escaped her."},
            {"蜂族的女王，世世代代守護著這片森林。她所釀的蜂王蜜擁有神奇的力量，能讓傷口迅速癒合。",
             "The queen of the bee tribe, guardian of the forest for generations. The royal honey she makes "
             "has a wondrous power that closes wounds in moments."},
            {"九尾狐的後裔，外表是一位美麗的少女。為了維持人類的樣貌，她必須不斷吸取他人的精氣，讓人又愛又怕"
             "。",
             "A descendant of the nine-tailed fox who appears as a beautiful young woman. To keep her human "
             "form she must feed on the spirit of others, so people both adore and fear her."},
        },
    };
}

// Rows are found by position: level, vitality, attack, speed, critical, gold; column 0 is Chinese
// and column 1 English, so [2][1] is "ATK：". Each label but "Lv." brings its own colon, so a
// caller that adds another would show two. That colon is the full-width character, in the English
// column too. It takes three bytes in UTF-8, and a search for the ASCII ':' does not find it.
TextTable stat_labels() {
    return {
        {"等級：", "Lv."},   {"體質：", "VIT："}, {"攻擊：", "ATK："},
        {"速度：", "SPD："}, {"暴擊：", "CRI："}, {"金幣：", "Gold："},
    };
}

// Skill names have no English column yet.
TextTable3 skill_names() {
    // Fills column 1 of every row, so each name has two cells whichever group it is in. The groups
    // differ in length: four names for each of heroes 0 to 5, one for the normal attack and three
    // for the party skills. A hero's names begin with the first skill and end with the passive;
    // the leader skill has no entry here, and its name stands only in the heading of its
    // description. A hero's name [h][k] therefore belongs to description [h][k + 1]: 雷元素 is [0][1]
    // here and [0][2] there. In groups 6 and 7 both tables use the same index.
    const std::string todo(kUnfinishedText);
    return {
        // 0 (Jieun)
        {{"火元素", todo}, {"雷元素", todo}, {"水元素", todo}, {"專注", todo}},
        // 1 (Jaeyeol)
        {{"野蠻揮擊", todo}, {"緊急包紮", todo}, {"鎖子甲", todo}, {"碎盾猛擊", todo}},
        // 2 (Yelim)
        {{"中和劑", todo}, {"毒霧", todo}, {"毒性爆發", todo}, {"武器塗毒", todo}},
        // 3 (Nora)
        {{"貓手空空", todo}, {"閃電衝擊", todo}, {"殘影 ", todo}, {"風行者", todo}},
        // 4 (Queen)
        {{"莊嚴懲擊", todo}, {"蜂后禁衛軍", todo}, {"蜂王蜜", todo}, {"連刺攻擊", todo}},
        // 5 (NineTail)
        {{"紅蓮反噬", todo}, {"凜冽風雪", todo}, {"攝魂術", todo}, {"心碎", todo}},
        // 6 (normal attack)
        {{"普通攻擊", todo}},
        // 7 (party skills 10, 11, 12)
        {{"潛能解放", todo}, {"超治癒術", todo}, {"粉碎重擊", todo}},
    };
}

// Indexed by group, skill and language. Groups 0 to 5 are the heroes with five rows each: leader
// skill at 0, skills at 1 to 3, passive at 4. Group 6 holds the normal attack alone, and group 7
// the party skills, where the row is the skill number minus 10: skill 11 is [7][1]. A loop over
// the skills has to use each group's own size, as five rows exist only for the heroes. The effects
// are described in words and numbers that nothing here computes, so a change in balance must be
// made in both languages by hand.
TextTable3 skill_description() {
    // Stands in column 1 wherever the English is missing, so every row has two cells. Each written
    // cell is a heading, one '-' and a body that starts with a line break. Ranges use '~', as in
    // 25~50%, which leaves that '-' the only one in the cell; a hyphen added to a heading or body
    // would move or multiply the cuts of a split. In the Chinese cells the colour C8FFC0 marks
    // amounts, chances and notes, while A5B9FF marks what the skill uses up, such as 20% of
    // current life or one honey.
    const std::string todo(kUnfinishedText);
    return {
        // Jieun: leader skill, skills 1..3, passive; all translated.
        {
            {"【 精神】<size=14>(隊長)</size>-\n回合開始時若瑪娜為0點，依玩家等級有25~50%機率恢復3點瑪娜。",
             "【 Spirit 】<size=14>(Leader)</size>-\nAt the start of a turn with 0 mana, there is a 25~50% "
             "chance (by player level) to restore 3 mana."},
            {"【 火元素 "
             "】<size=14>(攻擊)</size>-\n造成攻擊力<color=#C8FFC0>180%</"
             "color>的傷害，並有<color=#C8FFC0>15%</color>額外機率暴擊。",
             "【 Fire Element 】<size=14>(Attack)</size>-\nDeals <color=#C8FFC0>180%</color> of ATK as "
             "damage, with an extra <color=#C8FFC0>15%</color> critical chance."},
            {"【 雷元素 "
             "】<size=14>(攻擊)</size>-\n造成攻擊力<color=#C8FFC0>190%</"
             "color>的傷害，並有<color=#C8FFC0>33%</color>機率附加「沉默」1回合。(沉默對Boss無效)",
             "【 Thunder Element 】<size=14>(Attack)</size>-\nDeals <color=#C8FFC0>190%</color> of ATK as "
             "damage, with a <color=#C8FFC0>33%</color> chance to inflict Silence for 1 turn. (Silence has "
             "no effect on bosses)"},
            {"【 水元素 "
             "】<size=14>(攻擊)</size>-\n造成攻擊力<color=#C8FFC0>200%</"
             "color>的傷害，並有<color=#C8FFC0>50%</color>機率解除敵方「速度上升」。",
             "【 Water Element 】<size=14>(Attack)</size>-\nDeals <color=#C8FFC0>200%</color> of ATK as "
             "damage, with a <color=#C8FFC0>50%</color> chance to remove the enemy's Speed Up."},
            {"【 專注 】<size=14>(被動)</size>-\n智恩發動技能時，若3題全答對，則技能附加效果的發動機率加倍。",
             "【 Focus 】<size=14>(Passive)</size>-\nWhen Jieun casts a skill and all 3 questions are "
             "answered correctly, the chance of the skill's extra effect is doubled."},
        },
        // Jaeyeol: only the leader skill is translated.
        {
            {"【 狂戰士 "
             "】<size=14>(隊長技)</"
             "size>-"
             "\n隊伍每答錯1題，可獲得「攻擊上升」1回合，且戰鬥中使用烤肉串時，可額外增加「攻擊上升」1回合。",
             "【 Berserker 】<size=14>(Leader)</size>-\nEach wrong answer by the party grants Attack Up for "
             "1 turn, and Barbeque used in battle grants 1 more turn of Attack Up."},
            {"【 野蠻揮擊 "
             "】<size=14>(攻擊)</size>-\n<color=#A5B9FF>消耗我方當前20%生命</"
             "color>，造成攻擊力<color=#C8FFC0>150%</color>的傷害，若我方生命低於35%(紅血)則傷害加倍。",
             todo},
            {"【 緊急包紮 "
             "】<size=14>(輔助)</size>-\n在這場戰鬥中，每累積答對1題可解除1層「重創」並恢復2點生命。",
             todo},
            {"【 鎖子甲 】<size=14>(輔助)</size>-\n獲得「防禦上升」5回合。", todo},
            {"【 碎盾猛擊 "
             "】<size=14>(被動)</"
             "size>-\n宰烈發動野蠻揮擊時，若敵方有「防禦上升」，將觸發暴擊並解除敵方「防禦上升」並暴擊。",
             todo},
        },
        // Yelim.
        {
            {"【 劇毒饗宴 】<size=14>(隊長)</size>-\n當敵方受到毒傷時，依玩家等級可恢復傷害量20~50%的生命。",
             todo},
            {"【 中和劑 】<size=14>(輔助)</size>-\n解除「中毒」狀態，每1層「中毒」將轉為恢復7點生命。", todo},
            {"【 毒霧 "
             "】<size=14>(攻擊)</size>-\n造成攻擊力<color=#C8FFC0>70%</"
             "color>傷害，並根據此回合答對數，使敵方受到「中毒」<color=#C8FFC0>0~5</color>回合。",
             todo},
            {"【 毒性爆發 "
             "】<size=14>(攻擊)</"
             "size>-\n使敵方的「中毒」全爆發，每層「中毒」將造成藝琳攻擊力<color=#C8FFC0>50%</"
             "color>的毒傷，之後<color=#A5B9FF>解除敵方「中毒」</color>。",
             todo},
            {"【 武器塗毒 】<size=14>(被動)</size>-\n藝琳普通攻擊時，使敵方「中毒」1回合。", todo},
        },
        // Nora.
        {
            {"【 迅捷 】<size=14>(隊長)</size>-\n隊伍普通攻擊時，將跳過答題階段改為直接攻擊。", todo},
            {"【 貓手空空 "
             "】<size=14>(攻擊)</size>-\n造成攻擊力<color=#C8FFC0>150%</"
             "color>的傷害，並獲得敵方等級<color=#C8FFC0>1~7</"
             "color>倍的隨機金幣。若此技能暴擊則必定獲得7倍。",
             todo},
            {"【 閃電衝擊 "
             "】<size=14>(攻擊)</size>-\n造成攻擊力<color=#C8FFC0>150~360%</"
             "color>的傷害，我方與敵方速度越高傷害越強。",
             todo},
            {"【 殘影 】<size=14>(輔助)</size>-\n獲得「速度上升」5回合。", todo},
            {"【 風行者 "
             "】<size=14>(被動)</size>-\n諾拉在場上且擁有「速度上升」時，可提升「速度上升」50%加速效益。",
             todo},
        },
        // Queen.
        {
            {"【 王權 "
             "】<size=14>(隊長)</size>-\n隊伍答題時，最多只會出現2個選項。戰鬥勝利時，有機率掉落蜂蜜。",
             todo},
            {"【 莊嚴懲擊 "
             "】<size=14>(攻擊)</size>-\n造成攻擊力<color=#C8FFC0>150%</"
             "color>的傷害，並附加「沉默」1回合。(沉默對Boss無效)",
             todo},
            {"【 蜂后禁衛軍 "
             "】<size=14>(攻擊)</size>-\n造成攻擊力<color=#C8FFC0>100~420%</"
             "color>傷害並擊退敵方，敵方「距離」越近此技能傷害越強。",
             todo},
            {"【 蜂王蜜 "
             "】<size=14>(輔助)</size>-\n<color=#A5B9FF>消耗1個「蜂蜜」才可發動</"
             "color>，恢復體質200%的生命，並解除所有負面狀態。(此技能沉默時也能發動)",
             todo},
            {"【 連刺攻擊 】<size=14>(被動)</size>-\n女王蜂普通攻擊時，追加攻擊力25%的傷害。", todo},
        },
        // NineTail.
        {
            {"【 狡詐 】<size=14>(隊長)</size>-\n隊伍戰鬥勝利時，依玩家等級可額外獲得5~20%評分。", todo},
            {"【 紅蓮反噬 "
             "】<size=14>(攻擊)</size>-\n造成攻擊力<color=#C8FFC0>90~300%</"
             "color>傷害，敵方生命越高傷害越強。",
             todo},
            {"【 凜冽風雪 "
             "】<size=14>(攻擊)</size>-\n造成攻擊力<color=#C8FFC0>125%</"
             "color>傷害，在這場戰鬥中每答對1題可提升<color=#C8FFC0>9%</color>傷害。",
             todo},
            {"【 攝魂術 "
             "】<size=14>(攻擊)</size>-\n有<color=#C8FFC0>9%</"
             "color>機率使敵方直接死亡，在這場戰鬥中每答對1題可提升<color=#C8FFC0>0.5%</"
             "color>成功率。(此技能對Boss無效)",
             todo},
            {"【 心碎 】<size=14>(被動)</size>-\n九尾狐發動技能後，使敵方受到「重創」1回合", todo},
        },
        // The normal attack.
        {
            {"【 普通攻擊 】<size=14>(攻擊)</size>-\n造成攻擊力<color=#C8FFC0>100%</color>的傷害。", todo},
        },
        // The party skills 10, 11, 12.
        {
            {"【 潛能解放 "
             "】<size=14>(隊伍)</"
             "size>-\n每累積答對3題，可獲得「攻擊上升、防禦上升、速度上升」狀態1回合。\n<size=16><color=#"
             "C8FFC0>※隊伍技能每場戰鬥只能擇一且發動1次。</"
             "color>\n<color=#C8FFC0>※解鎖1名角色的被動技後開放</color>。</size>",
             todo},
            {"【 超治癒術 "
             "】<size=14>(隊伍)</"
             "size>-\n每累積答對2題，可恢復100點生命。\n<size=16><color=#C8FFC0>"
             "※隊伍技能每場戰鬥只能擇一且發動1次。</color>\n<color=#C8FFC0>※解鎖2名角色的被動技後開放</"
             "color>。</size>",
             todo},
            {"【 粉碎重擊 "
             "】<size=14>(隊伍)</"
             "size>-\n每累積答對1題，可造成敵方的生命上限1%的真實傷害。\n<size=16><color=#C8FFC0>"
             "※隊伍技能每場戰鬥只能擇一且發動1次。</color>\n<color=#C8FFC0>※解鎖3名角色的被動技後開放</"
             "color>。</size>",
             todo},
        },
    };
}

}  // namespace jq::texts
