/*
 * Shows the detail sheet of one syllable and speaks it. Opening a cell stores its clamped vowel
 * and consonant indices, writes the sheet into the description window and then plays the voice
 * from the stored indices.
 */
#include "game/hangul/Korean_Table.h"

#include <algorithm>

#include "engine/core/engine.h"
#include "game/core/_00_GameControl.h"
#include "game/hangul/Korean.h"
#include "game/presentation/_02_MusicControl.h"
#include "game/save/Save.h"

namespace jq {

void KoreanText_Des::Open_Dec(const std::string& x) {
    if (DetailA) DetailA->set_text(x);
    if (DetailB) DetailB->set_text(x);
    // The two voice buttons are set up alike; a missing button or label is skipped.
    for (auto [b, label] : {std::pair{VoiceA, "Ilu"}, std::pair{VoiceB, "Marn"}}) {
        if (!b) continue;
        b->set_interactable(true);
        if (eng::Node* c = b->node().child(0)) {
            if (auto* t = c->get<eng::Text>()) t->set_text(label);
        }
    }
    node().set_active(true);
}

void KoreanText_Des::Close() {
    if (Game && Game->Music) Game->Music->SEPlay("Touch2");
    node().set_active(false);
}

// x picks the vowel and y the consonant, although the sheet prints the consonant first. Both are
// clamped here as well, so a direct call with stray numbers still reads inside the tables.
std::string Korean_Table::SheetText(const Korean& k, int x, int y) {
    const size_t v = static_cast<size_t>(std::clamp(x, 0, kVowelCount - 1));
    const size_t c = static_cast<size_t>(std::clamp(y, 0, kConsonantCount - 1));
    return "<color=#FFFA94>" + k.Consonant[c] + "</color> + <color=#FFFA94>" + k.Vowel[v] +
           "</color>\n<size=20>[ <color=#FFFA94>" + k.ConsonantRoma[c] + "</color> ]  +  [ <color=#FFFA94>" +
           k.VowelRoma[v] + "</color> ]</size>\n\n<size=80>" + k.Korean_Forty[v][c] + "</size>\n[ " +
           k.Roma[v][c] + " ]\n";
}

// Uses the stored indices without a check of its own and relies on BattleOpen_Text having clamped
// them.
void Korean_Table::PlayVoice(int name) {
    if (Game && Game->Music && Game->Korean) {
        Game->Music->VoicePlay(
            name, Game->Korean->Roma[static_cast<size_t>(playVoice_x)][static_cast<size_t>(playVoice_y)]);
    }
}

// The indices must be stored before PlayVoice, or the previous syllable would sound. Without a
// description window the voice still plays.
void Korean_Table::BattleOpen_Text(int xxx, int yyy) {
    playVoice_x = std::clamp(xxx, 0, kVowelCount - 1);
    playVoice_y = std::clamp(yyy, 0, kConsonantCount - 1);
    if (Des && Game && Game->Korean) Des->Open_Dec(SheetText(*Game->Korean, playVoice_x, playVoice_y));
    PlayVoice(Save(engine()).voice_actor());
}

}  // namespace jq
