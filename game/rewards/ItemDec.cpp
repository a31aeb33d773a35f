#include "game/rewards/ItemDec.h"

#include <algorithm>
#include <charconv>

#include "engine/core/engine.h"
#include "game/battle/Battle_Options.h"
#include "game/battle/_05_BattleControl.h"
#include "game/core/_00_GameControl.h"
#include "game/presentation/_02_MusicControl.h"
#include "game/progression/Value.h"
#include "game/quiz/Teaching.h"
#include "game/quiz/_03_Language.h"
#include "game/save/Save.h"
#include "game/skills/SkillType.h"

namespace jq {

bool ItemDec::TutorialDone() const { return Save(engine()).tutorial_done(); }
int ItemDec::Column() const { return Save(engine()).text_column(); }

void ItemDec::ShowUse(bool skill, bool item) {
    if (UseSkillBtn) UseSkillBtn->node().set_active(skill);
    if (UseItemBtn) UseItemBtn->node().set_active(item);
}

std::string ItemDec::Describe(const std::string& text) {
    const auto parts = _03_Language::split(text, '-');
    const std::string title = parts.empty() ? std::string{} : parts[0];
    const std::string body = parts.size() > 1 ? parts[1] : std::string{};
    return "<size=20>" + title + "</size>" + body;
}

void ItemDec::ReAnim(bool Re) {
    if (node().active_self() && Re) {
        if (Anim) Anim->play("ItemDec");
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
    if (Game && Game->Music) Game->Music->SEPlay("Touch1");
    const int n = std::clamp(m_Number, 0, 10);
    if (m_Image) {
        m_Image->set_sprite("Image/Item/Item_" + std::to_string(n));
        m_Image->node().set_scale(1.0f);
    }
    if (m_Mana) m_Mana->set_active(false);
    if (Dec_Text && Game && Game->Lang)
        Dec_Text->set_text(
            Describe(Game->Lang->Item_Dec[static_cast<size_t>(n)][static_cast<size_t>(Column())]));
    ReAnim(Re);
}

void ItemDec::Open_Skill(const std::string& x, int skillNumber, bool use) {
    const size_t sep = x.find('_');
    auto num = [](std::string_view s) {
        int v = 0;
        std::from_chars(s.data(), s.data() + s.size(), v);
        return v;
    };
    m_Hero = std::clamp(num(std::string_view(x).substr(0, sep)), 0, 5);
    m_Number = sep == std::string::npos ? 0 : std::clamp(num(std::string_view(x).substr(sep + 1)), 0, 4);
    ShowUse(use, false);
    SkillNumber = skillNumber;
    Touch_Skill(true, skillNumber);
}

void ItemDec::Touch_Skill(bool Re, int skillNumber) {
    if (Game && Game->Music) Game->Music->SEPlay("Touch1");
    std::string picture;
    std::string text;
    std::string mana;
    const auto& dec = Game->Lang->Skill_Dec;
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
            picture = m_Number == 0
                          ? "Skill/LeaderSkill"
                          : "Skill/" + std::to_string(m_Hero) + "/Skill_" + std::to_string(m_Number);
            if (m_Number >= 1 && m_Number <= 3)
                mana = std::to_string(Game->Value->mana_cost(m_Hero, m_Number));
            text = dec[static_cast<size_t>(m_Hero)][static_cast<size_t>(m_Number)][col];
            break;
    }
    if (m_Image) {
        m_Image->set_sprite(picture);
        m_Image->node().set_scale(0.75f);
    }
    if (m_Mana) {
        m_Mana->set_active(!mana.empty());
        if (auto* t = m_Mana->get_in_children<eng::Text>()) t->set_text(mana);
    }
    if (Dec_Text) Dec_Text->set_text(Describe(text));
    ReAnim(Re);
}

void ItemDec::DoubleCheck(int x) {
    if (Save(engine()).double_check()) {
        if (Game && Game->Battle && Game->Battle->BattleOptions) Game->Battle->BattleOptions->Use_Item(x);
        return;
    }
    Open_Item(x);
    ShowUse(false, true);
}

void ItemDec::isAttack() {
    ShowUse(false, false);
    if (Game && Game->Battle) Game->Battle->isAttack(SkillNumber);
    if (!TutorialDone() && Game && Game->Teaching) Game->Teaching->OpenExplanation();
}

void ItemDec::isItem() {
    ShowUse(false, false);
    if (Game && Game->Battle && Game->Battle->BattleOptions) Game->Battle->BattleOptions->Use_Item(m_Number);
}

void ItemDec::ClosePage() {
    if (!TutorialDone()) return;  // the tutorial keeps the popup open
    if (Game && Game->Music) Game->Music->SEPlay("Touch2");
    ShowUse(false, false);
    node().set_active(false);
}

}  // namespace jq
