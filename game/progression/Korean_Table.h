#pragma once
// The Hangul chart and its syllable sheet. The sheet shows how a syllable is composed
// (consonant + vowel with both romanisations, the syllable in large print and its
// romanisation) with buttons to hear it in each voice; the quiz opens it for the
// question's syllable.
#include <string>

#include "engine/core/node.h"
#include "engine/core/widgets.h"

namespace jq {

class BattleHost;
class Korean;

// The syllable sheet.
class KoreanText_Des : public eng::Behaviour {
public:
    explicit KoreanText_Des(BattleHost& game) : game_(game) {}

    eng::Text* DetailA = nullptr;
    eng::Text* DetailB = nullptr;
    eng::Button* VoiceA = nullptr;  // actor 1
    eng::Button* VoiceB = nullptr;  // actor 2
    void Open_Dec(const std::string& x);
    void Close();

private:
    BattleHost& game_;
};

class Korean_Table : public eng::Behaviour {
public:
    Korean_Table(BattleHost& game, KoreanText_Des& sheet) : Des(&sheet), game_(game) {}

    KoreanText_Des* const Des;
    int playVoice_x = 0;
    int playVoice_y = 0;

    void PlayVoice(int name);
    void BattleOpen_Text(int xxx, int yyy);
    // The sheet text of vowel x and consonant y.
    static std::string SheetText(const Korean& k, int x, int y);

private:
    BattleHost& game_;
};

}  // namespace jq
