/*
 * Fills one shared popup with a picture, a mana badge and a title-and-body text, then shows it or
 * replays its animation. The opening methods store which item or skill is on show and set the use
 * buttons, and the Touch_ methods draw from those stored numbers. Pressing a use button reads the
 * stored number again and passes it to the battle. The text column and the tutorial state are read
 * from the save at each call.
 */
#include "game/rewards/ItemDec.h"

#include <algorithm>
#include <charconv>

#include "engine/core/engine.h"
#include "engine/core/required.h"
#include "game/battle/BattleHost.h"
#include "game/battle/Battle_Options.h"
#include "game/battle/_05_BattleControl.h"
#include "game/combat/Value.h"
#include "game/presentation/_02_MusicControl.h"
#include "game/quiz/SkillType.h"
#include "game/quiz/Teaching.h"
#include "game/quiz/_03_Language.h"
#include "game/save/Save.h"

namespace jq {

void ItemDec::awake() {
    // The parts the scene hands over after construction, checked before first use.
    eng::required(Anim, "ItemDec", "its animator");
    eng::required(m_Image, "ItemDec", "the picture");
    eng::required(m_Mana, "ItemDec", "the mana cost");
    eng::required(Dec_Text, "ItemDec", "the description");
    eng::required(UseSkillBtn, "ItemDec", "the skill button");
    eng::required(UseItemBtn, "ItemDec", "the item button");
}

bool ItemDec::TutorialDone() const { return Save(engine()).tutorial_done(); }
int ItemDec::Column() const { return Save(engine()).text_column(); }

void ItemDec::ShowUse(bool skill, bool item) {
    UseSkillBtn->node().set_active(skill);
    UseItemBtn->node().set_active(item);
}

std::string ItemDec::Describe(const std::string& text) {
    // Only the first two parts are shown: "A-B-C" gives title A and body B, and a text without a
    // dash becomes a title with no body.
    const auto parts = _03_Language::split(text, '-');
    const std::string title = parts.empty() ? std::string{} : parts[0];
    const std::string body = parts.size() > 1 ? parts[1] : std::string{};
    return "<size=20>" + title + "</size>" + body;
}

void ItemDec::ReAnim(bool Re) {
    // A popup already on screen has to replay its animation by name to show that its content
    // changed; a hidden one is just activated.
    if (node().active_self() && Re) {
        Anim->play("ItemDec");
    } else {
        node().set_active(true);
    }
}

void ItemDec::Open_Item(int x) {
    ShowUse(false, false);
    m_Number = x;
    Touch_Item(true);
}

void ItemDec::Touch_Item(bool Re) {
    game_.Music.SEPlay("Touch1");
    // The clamp keeps both the sprite name and the row of Item_Dec within items 0..10, so a stored
    // 12 is shown as item 10.
    const int n = std::clamp(m_Number, 0, 10);
    m_Image->set_sprite("Image/Item/Item_" + std::to_string(n));
    m_Image->node().set_scale(1.0f);
    m_Mana->set_active(false);
    Dec_Text->set_text(Describe(game_.Lang.Item_Dec[static_cast<size_t>(n)][static_cast<size_t>(Column())]));
    ReAnim(Re);
}

void ItemDec::Open_Skill(const std::string& x, int skillNumber, bool use) {
    const size_t sep = x.find('_');
    auto num = [](std::string_view s) {
        int v = 0;
        std::from_chars(s.data(), s.data() + s.size(), v);
        return v;
    };
    // "3_2" gives hero 3, skill 2. Text that is no number leaves 0, and "9_7" is clamped to hero
    // 5, skill 4, which bounds the table lookups in Touch_Skill.
    m_Hero = std::clamp(num(std::string_view(x).substr(0, sep)), 0, 5);
    m_Number = sep == std::string::npos ? 0 : std::clamp(num(std::string_view(x).substr(sep + 1)), 0, 4);
    ShowUse(use, false);
    // Kept for isAttack, which sends this number, not m_Number, to the battle.
    SkillNumber = skillNumber;
    Touch_Skill(true, skillNumber);
}

void ItemDec::Touch_Skill(bool Re, int skillNumber) {
    game_.Music.SEPlay("Touch1");
    std::string picture;
    std::string text;
    std::string mana;
    const auto& dec = game_.Lang.Skill_Dec;
    const size_t col = static_cast<size_t>(Column());
    switch (static_cast<SkillType>(skillNumber)) {
        case SkillType::kNormalAttack:
            picture = "Skill/Attack";
            mana = "0";
            text = dec[6][0][col];
            break;
        case SkillType::kUnleashed:
            picture = "Skill/Team/TeamSkill_0";
            mana = "0";
            text = dec[7][0][col];
            break;
        case SkillType::kSuperHealing:
            picture = "Skill/Team/TeamSkill_1";
            mana = "0";
            text = dec[7][1][col];
            break;
        case SkillType::kSmashBash:
            picture = "Skill/Team/TeamSkill_2";
            mana = "0";
            text = dec[7][2][col];
            break;
        default:
            // A hero's own skill is chosen by m_Hero and m_Number, where number 0 is the leader
            // skill with one picture for all heroes.
            picture = m_Number == 0
                          ? "Skill/LeaderSkill"
                          : "Skill/" + std::to_string(m_Hero) + "/Skill_" + std::to_string(m_Number);
            // Numbers 0 and 4 leave the cost empty, which hides the badge below; the fixed "0" of
            // the cases above keeps it visible.
            if (m_Number >= 1 && m_Number <= 3)
                mana = std::to_string(game_.Value.mana_cost(m_Hero, m_Number));
            text = dec[static_cast<size_t>(m_Hero)][static_cast<size_t>(m_Number)][col];
            break;
    }
    m_Image->set_sprite(picture);
    // Items and skills share this image, so each sets its own scale or the last one's would
    // remain.
    m_Image->node().set_scale(0.75f);
    m_Mana->set_active(!mana.empty());
    if (auto* t = m_Mana->get_in_children<eng::Text>()) t->set_text(mana);
    Dec_Text->set_text(Describe(text));
    ReAnim(Re);
}

void ItemDec::DoubleCheck(int x) {
    if (Save(engine()).double_check()) {
        if (game_.Battle->BattleOptions) game_.Battle->BattleOptions->Use_Item(x);
        return;
    }
    Open_Item(x);
    // Has to follow Open_Item, which hides both buttons.
    ShowUse(false, true);
}

void ItemDec::isAttack() {
    ShowUse(false, false);
    game_.Battle->isAttack(SkillNumber);
    if (!TutorialDone()) game_.Teaching->OpenExplanation();
}

void ItemDec::isItem() {
    ShowUse(false, false);
    if (game_.Battle->BattleOptions) game_.Battle->BattleOptions->Use_Item(m_Number);
}

void ItemDec::ClosePage() {
    if (!TutorialDone()) return;  // the tutorial keeps the popup open
    game_.Music.SEPlay("Touch2");
    ShowUse(false, false);
    node().set_active(false);
}

}  // namespace jq
