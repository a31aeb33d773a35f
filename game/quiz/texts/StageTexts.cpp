// Stage names and descriptions, enemy and boss names.
#include "game/quiz/texts/Texts.h"

namespace jq::texts {

// Two lines: the chapter and stage numbers, then the place name.
TextTable stage_name() {
    // Placeholder for the second column; the first holds the Chinese name.
    const std::string todo(kUnfinishedText);
    // Sixteen rows in play order, with 4, 3, 2, 3, 2 and 2 stages in chapters one to six. Chapters
    // differ in length, so a row number is the count of all earlier stages: 4 - 2 comes after 4 +
    // 3 + 2 + 1 = 10 others and is row 10, counting from 0. The last stage of each chapter is its
    // boss stage and says so after the place name.
    return {
        {"1 - 1\n試煉森林", todo},      {"1 - 2\n試煉森林", todo},      {"1 - 3\n試煉森林", todo},
        {"1 - 4\n試煉森林 BOSS", todo}, {"2 - 1\n劇毒洞窟", todo},      {"2 - 2\n劇毒洞窟", todo},
        {"2 - 3\n劇毒洞窟 BOSS", todo}, {"3 - 1\n星砂海灘", todo},      {"3 - 2\n星砂海灘 BOSS", todo},
        {"4 - 1\n炎之煉獄", todo},      {"4 - 2\n炎之煉獄", todo},      {"4 - 3\n炎之煉獄 BOSS", todo},
        {"5 - 1\n神木密境", todo},      {"5 - 2\n神木密境 BOSS", todo}, {"6 - 1\n永凍冰原", todo},
        {"6 - 2\n永凍冰原 BOSS", todo},
    };
}

// The stage page's text: title, the letters the stage asks, and for the boss
// stages the requirement to enter.
TextTable stage_description() {
    // As in stage_name, the second column is a placeholder.
    const std::string todo(kUnfinishedText);
    // These rows run parallel to stage_name, sixteen in the same order, so a stage added to one
    // table needs a row at the same place in the other. The star and hero requirements are wording
    // only: 4, 9, 14, 19, 23 and 26 stars, with 0, 1, 1, 2, 3 and 4 unlocked heroes. Changing a
    // number here changes what the player reads, not what a stage demands.
    return {
        {"<size=20>【 1 - 1 "
         "】試煉森林</size>\n\n關卡中題目會出現「<color=#C8FFC0>ㅏ、ㅓ、ㅗ</color>」3個基本母音。",
         todo},
        {"<size=20>【 1 - 2 "
         "】試煉森林</size>\n\n關卡中題目會出現「<color=#C8FFC0>ㅜ、ㅡ、ㅣ</color>」3個基本母音。",
         todo},
        {"<size=20>【 1 - 3 "
         "】試煉森林</size>\n\n關卡中題目會出現「<color=#C8FFC0>ㅐ、ㅔ、ㅚ、ㅟ</color>」4個基本母音。",
         todo},
        {"<size=20>【 1 - 4 "
         "】試煉森林BOSS</size>\n\n關卡中題目會出現目前學過的<color=#C8FFC0>基本母音</"
         "color>。\n\n<color=#C8FFC0>※挑戰限制：獲得4顆星星。</color>",
         todo},
        {"<size=20>【 2 - 1 "
         "】劇毒洞窟</size>\n\n關卡中題目會出現「<color=#C8FFC0>ㅑ、ㅕ、ㅛ</color>」3個Y系列複合母音。",
         todo},
        {"<size=20>【 2 - 2 "
         "】劇毒洞窟</size>\n\n關卡中題目會出現「<color=#C8FFC0>ㅠ、ㅒ、ㅖ</color>」3個Y系列複合母音。",
         todo},
        {"<size=20>【 2 - 3 "
         "】劇毒洞窟BOSS</size>\n\n關卡中的題目會出現目前學過的<color=#C8FFC0>基本母音</"
         "color>、<color=#C8FFC0>Y系列複合母音</"
         "color>。\n\n<color=#C8FFC0>※挑戰限制：獲得9顆星星並解鎖1角色。</color>",
         todo},
        {"<size=20>【 3 - 1 "
         "】星砂海灘</size>\n\n關卡中題目會出現「<color=#C8FFC0>ㅘ、ㅝ、ㅙ、ㅞ、ㅢ</color>」5個複合母音。",
         todo},
        {"<size=20>【 3 - 2 "
         "】星砂海灘BOSS</size>\n\n關卡中題目會出現目前學過的<color=#C8FFC0>基本母音</"
         "color>、<color=#C8FFC0>Y系列複合母音</color>、<color=#C8FFC0>複合母音</"
         "color>。\n\n<color=#C8FFC0>※挑戰限制：獲得14顆星星並解鎖1角色。</color>",
         todo},
        {"<size=20>【 4 - 1 "
         "】炎之煉獄</size>\n\n關卡中題目會出現「<color=#C8FFC0>ㄱ、ㄴ、ㄷ、ㄹ</"
         "color>」4個平聲子音與學過的全部母音。",
         todo},
        {"<size=20>【 4 - 2 "
         "】炎之煉獄</size>\n\n關卡中題目會出現「<color=#C8FFC0>ㅁ、ㅂ、ㅅ、ㅇ、ㅈ</"
         "color>」5個平聲子音與學過的全部母音。",
         todo},
        {"<size=20>【 4 - 3 "
         "】炎之煉獄BOSS</size>\n\n關卡中題目會出現目前學過的<color=#C8FFC0>平聲子音</"
         "color>與全部母音。\n\n<color=#C8FFC0>※挑戰限制：獲得19顆星星並解鎖2角色。</color>。",
         todo},
        {"<size=20>【 5 - 1 "
         "】神木密境</size>\n\n關卡中題目會出現「<color=#C8FFC0>ㅊ、ㅋ、ㅌ、ㅍ、ㅎ</"
         "color>」5個氣聲子音與學過的全部母音。",
         todo},
        {"<size=20>【 5 - 2 "
         "】神木密境BOSS</size>\n\n關卡中題目會出現目前學過的<color=#C8FFC0>平聲子音</"
         "color>、<color=#C8FFC0>氣聲子音</"
         "color>與全部母音。\n\n<color=#C8FFC0>※挑戰限制：獲得23顆星星並解鎖3角色。</color>",
         todo},
        {"<size=20>【 6 - 1 "
         "】永凍冰原</size>\n\n關卡中題目會出現「<color=#C8FFC0>ㄲ、ㄸ、ㅃ、ㅆ、ㅉ</"
         "color>」5個硬聲子音與學過的全部母音。",
         todo},
        {"<size=20>【 6 - 2 "
         "】永凍冰原BOSS</size>\n\n關卡中題目會出現目前學過的<color=#C8FFC0>平聲子音</"
         "color>、<color=#C8FFC0>氣聲子音</color>、<color=#C8FFC0>硬聲子音</"
         "color>與全部母音。\n\n<color=#C8FFC0>※挑戰限制：獲得26顆星星並解鎖4角色。</color>",
         todo},
    };
}

// Both columns are filled here, Chinese first and a Latin-letter name second, so there is no
// placeholder as in the stage tables.
TextTable enemy_name() {
    // Fifteen enemies, told apart by row alone; a new one belongs at the end if the existing
    // numbers are to stay valid.
    return {
        {"草史萊姆", "SlimeGrass"},
        {"火史萊姆", "SlimeFire"},
        {"冰史萊姆", "SlimeIce"},
        {"雷史萊姆", "SlimeLight"},
        {"蜂兵", "Bee"},
        {"劇毒蜂兵", "PoisionBee"},
        {"小樹精", "TreeSpirit"},
        {"森林精靈", "ForestElves"},
        {"炎之狐狸", "FireFox"},
        {"霜之狐狸", "FrostFox"},
        {"喪屍", "Zombie"},
        {"魔化長丞", "JangSeung"},
        {"巨螯蟹", "Crab"},
        {"海潮人魚", "SeaMermaid"},
        {"冰原之音", "IceMermaid"},
    };
}

// Same two columns as enemy_name, but numbered separately from 0.
TextTable boss_name() {
    // Seven bosses stand against six boss stages in stage_name, so the two tables are not parallel
    // and a chapter number does not simply give a row here.
    return {
        {"女王蜂", "Queen"},       {"瘟疫屍王", "ZombieKing"}, {"深海歌姬", "SeaSinger"},
        {"天下大將軍", "General"}, {"古樹長老", "Elder"},      {"九尾狐", "Tamamo"},
        {"諾拉", "Nora"},
    };
}

}  // namespace jq::texts
