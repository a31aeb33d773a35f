// The Hangul lesson pages, "title_body". The letter pages give each letter of
// their stage with its romanisation as a heading and a hint in Chinese on how
// to say it, and end with a reminder that the voices are the real reference.
#include <initializer_list>
#include <string_view>

#include "game/quiz/texts/Texts.h"

namespace jq::texts {
namespace {

// The shared-sound page further down spells this note out by hand instead of using the constant,
// so a change of wording or colour has to be made in both places.
constexpr std::string_view kVoiceNote =
    "<i><size=15><color=#B5B5B5>※中文發音僅供參考，實際學習以語音為主！</color></size></i>";

// One letter's paragraph. The three views do not own their text: they point into string literals,
// which live for the whole program, and letter_page copies them into its own string before it
// returns.
struct LetterHint {
    std::string_view letter;
    // Printed in brackets after the letter, so ㅏ with "a" gives the heading ㅏ(a)：. The silent
    // consonant carries "ng*" on both pages where it appears.
    std::string_view romanisation;  // as the chart writes it
    std::string_view hint;
};

// "title_" + an optional introduction + one heading and hint per letter +
// the voice note, paragraphs separated by a blank line.
std::string letter_page(std::string_view title, std::string_view intro,
                        std::initializer_list<LetterHint> letters) {
    std::string page(title);
    // The first underscore ends the title and starts the body. No title, introduction or hint
    // below contains one of its own, and new text has to keep it that way or the cut becomes
    // ambiguous.
    page += '_';
    // Most letter pages pass an empty introduction. Without this test their body would open with a
    // blank line before the first heading.
    if (!intro.empty()) {
        page += intro;
        page += "\n\n";
    }
    // Paragraphs come out in the order of the list. For "1 - 1 基本母音" that is ㅏ(a), ㅓ(eo), ㅗ(o),
    // each followed by its hint.
    for (const LetterHint& l : letters) {
        page += "<size=20><color=#ADFFB0>";
        page += l.letter;
        page += '(';
        page += l.romanisation;
        // The closing bracket and the full-width colon stay inside the coloured heading; the hint
        // after them uses the page's normal size and colour.
        page += ")：</color></size>";
        page += l.hint;
        // The last letter gets its blank line too, which is what separates it from the voice note.
        page += "\n\n";
    }
    page += kVoiceNote;
    return page;
}

}  // namespace

// Rows carry no key, so a page is known only by its position: inserting or moving one shifts every
// page after it. The letter pages follow the stages, and their letters match those named in
// stage_description, so the two need changing together. Boss stages repeat letters already taught
// and have no page here. Across the stage pages there are 21 vowels and 19 consonants; ㅇ also has
// an earlier page of its own, because the syllables shown for vowels need it.
TextTable lesson_pages() {
    // Fills the second column of each row, so that both columns exist for every page even though
    // only the Chinese text is written.
    const std::string todo(kUnfinishedText);
    // Neighbouring literals with no comma between them are joined into one string, even where a
    // break falls inside a colour tag. A stray comma there would split a page into extra columns.
    return {
        {"背景知識_"
         "韓文（한글）是朝鮮王朝的世宗大王召集學者創製的文字，於1446年以「訓民正音」之名頒布，讓一般百姓也能"
         "輕鬆讀寫。\n\n"
         "韓文是一種拼音文字，由子音與母音拼成一個個方塊字。遊戲中要學習的是最基礎的<color=#C8FFC0>19個子音</"
         "color>與<color=#C8FFC0>21個母音</color>，合稱「韓語40音」。\n\n"
         "子音寫在左邊或上面，母音寫在右邊或下面，例如「ㄱ」加上「ㅏ」就是「가」。40音可以拼出399個沒有收尾音"
         "的字，全部都收錄在40音表中。",
         todo},
        {letter_page(
             "無聲子音",
             "韓文的每個字都必須由子音開頭，當一個字只想發出母音的聲音時，就會在前面放上「ㅇ」來補位。",
             {{"ㅇ", "ng*",
               "放在字首時不發任何聲音，所以「아」的唸法就和母音「ㅏ」相同。只有寫在字的最下方當作收尾音時，"
               "才會發出類似「ng」的鼻音。"}}),
         todo},
        {letter_page("1 - 1 基本母音", "",
                     {{"ㅏ", "a", "嘴巴自然張大，發音似「啊」。"},
                      {"ㅓ", "eo", "嘴巴張開、舌頭放低，嘴唇不要噘起，發音介於「喔」與注音「ㄜ」之間。"},
                      {"ㅗ", "o", "嘴唇噘圓向前突出，發音似「喔」。"}}),
         todo},
        {letter_page("1 - 2 基本母音", "",
                     {{"ㅜ", "u", "嘴唇噘圓向前突出，發音似「烏」。"},
                      {"ㅡ", "eu", "嘴角向兩側拉平，牙齒輕輕靠近，發音似注音「ㄜ」但嘴巴幾乎不張開。"},
                      {"ㅣ", "i", "嘴角向兩側拉開，發音似「伊」。"}}),
         todo},
        {letter_page("1 - 3 基本母音", "",
                     {{"ㅐ", "ae", "嘴巴張得比ㅔ稍大，發音似「欸」。"},
                      {"ㅔ", "e", "發音似「欸」，現代韓語中與ㅐ的唸法幾乎相同。"},
                      {"ㅚ", "oe", "現代韓語多唸成似「威」的音，與ㅙ、ㅞ的唸法相同。"},
                      {"ㅟ", "wi", "嘴唇先噘圓再快速拉開，像把「烏」和「伊」連起來快速唸。"}}),
         todo},
        {letter_page("2 - 1 Y系列母音",
                     "在基本母音前面加上「一」的音，就成了Y系列母音，寫法是在ㅏ、ㅓ、ㅗ上多加一筆。",
                     {{"ㅑ", "ya", "ㅏ的Y系列，發音似「呀」。"},
                      {"ㅕ", "yeo", "ㅓ的Y系列，發音似「喲」，但嘴巴張開、不要噘嘴。"},
                      {"ㅛ", "yo", "ㅗ的Y系列，嘴唇噘圓，發音似「唷」。"}}),
         todo},
        {letter_page("2 - 2 Y系列母音", "",
                     {{"ㅠ", "yu", "ㅜ的Y系列，嘴唇噘圓，發音似「優」。"},
                      {"ㅒ", "yae", "ㅐ的Y系列，發音似「耶」。"},
                      {"ㅖ", "ye", "ㅔ的Y系列，發音似「耶」，與ㅒ的唸法相同。"}}),
         todo},
        {letter_page("3 - 1 複合母音", "由兩個母音組合而成，唸的時候從第一個母音快速滑到第二個母音。",
                     {{"ㅘ", "wa", "ㅗ加ㅏ，發音似「哇」。"},
                      {"ㅝ", "wo", "ㅜ加ㅓ，發音似「窩」。"},
                      {"ㅙ", "wae", "ㅗ加ㅐ，發音似「威」。"},
                      {"ㅞ", "we", "ㅜ加ㅔ，發音似「威」，與ㅙ、ㅚ的唸法相同。"},
                      {"ㅢ", "ui", "ㅡ加ㅣ，嘴角拉平，從ㅡ快速滑到ㅣ；不在字首時常簡化唸成「伊」。"}}),
         todo},
        {"同聲母音_<size=20><color=#ADFFB0>ㅐㅔ：</color></"
         "size>兩個唸法相同，發音似「欸」。\n\n<size=20><color=#ADFFB0>ㅒㅖ：</color></"
         "size>兩個唸法相同，發音似「耶」。\n\n<size=20><color=#ADFFB0>ㅚㅙㅞ：</color></"
         "size>三個唸法相同，發音似「威」。\n\n<size=20><color=#ADFFB0>ㅣㅢ：</color></"
         "size>"
         "兩個唸法在特殊情況下相同，發音似「伊」。當ㅢ跟無聲子音拚成의，且在單字字首時才唸「ㅢ」，其他情況可"
         "被簡化唸「ㅣ」。\n\n<i><size=15><color=#B5B5B5>※中文發音僅供參考，實際學習以語音為主！</color></"
         "size></i>",
         todo},
        {letter_page(
             "4 - 1 平聲子音", "平聲子音發音時氣流較弱、喉嚨放鬆，是最常用的一組子音。",
             {{"ㄱ", "k/g", "發音似注音「ㄍ」；在字首時介於「ㄍ」與「ㄎ」之間，夾在母音之間時較接近「ㄍ」。"},
              {"ㄴ", "n", "發音似注音「ㄋ」。"},
              {"ㄷ", "t/d", "發音似注音「ㄉ」；在字首時介於「ㄉ」與「ㄊ」之間。"},
              {"ㄹ", "l/r", "舌尖輕彈上顎，發音介於注音「ㄌ」與「ㄖ」之間。"}}),
         todo},
        {letter_page("4 - 2 平聲子音", "",
                     {{"ㅁ", "m", "發音似注音「ㄇ」。"},
                      {"ㅂ", "p/b", "發音似注音「ㄅ」；在字首時介於「ㄅ」與「ㄆ」之間。"},
                      {"ㅅ", "s", "發音似注音「ㄙ」；遇到ㅣ或Y系列母音時接近「ㄒ」，例如「시」唸似「西」。"},
                      {"ㅇ", "ng*", "放在字首時不發音，只唸出後面的母音，例如「아」唸似「啊」。"},
                      {"ㅈ", "j", "發音似注音「ㄗ」；遇到ㅣ時接近「ㄐ」，例如「지」唸似「機」。"}}),
         todo},
        {letter_page("5 - 1 氣聲子音", "氣聲子音發音時會送出強烈的氣流，可以把手放在嘴巴前面感受看看。",
                     {{"ㅊ", "ch", "ㅈ的氣聲，發音似注音「ㄘ」；遇到ㅣ時接近「ㄑ」，例如「치」唸似「七」。"},
                      {"ㅋ", "k", "ㄱ的氣聲，發音似注音「ㄎ」。"},
                      {"ㅌ", "t", "ㄷ的氣聲，發音似注音「ㄊ」。"},
                      {"ㅍ", "p", "ㅂ的氣聲，發音似注音「ㄆ」。"},
                      {"ㅎ", "h", "發音似注音「ㄏ」，但氣流從喉嚨輕輕呼出，比中文的「ㄏ」更輕。"}}),
         todo},
        {letter_page("6 - 1 硬聲子音", "硬聲子音是把平聲子音寫兩次，發音時喉嚨繃緊、不送氣，聲音短促有力。",
                     {{"ㄲ", "kk", "ㄱ的硬聲，發音似注音「ㄍ」但更緊更用力，例如「까」像用力唸的「嘎」。"},
                      {"ㄸ", "tt", "ㄷ的硬聲，發音似注音「ㄉ」但更緊更用力。"},
                      {"ㅃ", "pp", "ㅂ的硬聲，發音似注音「ㄅ」但更緊更用力。"},
                      {"ㅆ", "ss", "ㅅ的硬聲，發音似注音「ㄙ」但舌頭更用力，聲音更尖銳。"},
                      {"ㅉ", "jj", "ㅈ的硬聲，發音似注音「ㄗ」但更緊更用力。"}}),
         todo},
        {"較少用的韓文_"
         "40音表中以<color=#B5B5B5>淺灰色</"
         "color>顯示的字，是在實際的韓文單字中很少出現的組合，例如「쀄」、「쯰」。\n\n"
         "這些字一樣可以點擊收聽發音，也可能出現在題目中，但不需要花太多時間背誦，先熟悉常用的字就好！",
         todo},
    };
}

}  // namespace jq::texts
