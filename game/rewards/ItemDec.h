#pragma once
// The shared description popup: describes an item (bag or battle item menu), a skill
// (roster) or the action about to be taken in battle, where it is also the
// confirmation step: its use button starts the attack, the skill or the item.
#include <string>

#include "engine/core/animator.h"
#include "engine/core/node.h"
#include "engine/core/widgets.h"

namespace jq {

class _00_GameControl;

class ItemDec : public eng::Behaviour {
public:
    int m_Number = 0;
    int m_Hero = 0;
    _00_GameControl* Game = nullptr;
    eng::Animator* Anim = nullptr;
    eng::Image* m_Image = nullptr;
    eng::Node* m_Mana = nullptr;
    eng::Text* Dec_Text = nullptr;
    eng::Button* UseSkillBtn = nullptr;
    eng::Button* UseItemBtn = nullptr;
    int SkillNumber = 0;

    void Open_Item(int x);
    void Open_Skill(const std::string& x, int skillNumber, bool use);
    void DoubleCheck(int x);
    void isAttack();
    void isItem();
    void ClosePage();
    void Touch_Item(bool Re);
    void Touch_Skill(bool Re, int skillNumber);
    void ReAnim(bool Re);

    // "title-body-..." shown as "<size=20>title</size>body".
    static std::string Describe(const std::string& text);

private:
    bool TutorialDone() const;
    void ShowUse(bool skill, bool item);
    int Column() const;
};

}  // namespace jq
