#pragma once
// The shared description popup: describes an item (bag or battle item menu), a skill
// (roster) or the action about to be taken in battle, where it is also the
// confirmation step: its use button starts the attack, the skill or the item.
#include <string>

#include "engine/core/animator.h"
#include "engine/core/node.h"
#include "engine/core/widgets.h"

namespace jq {

class BattleHost;

class DetailPopup : public eng::Behaviour {
public:
    explicit DetailPopup(BattleHost& game) : game_(game) {}

    int shown_number = 0;
    int shown_hero = 0;
    eng::Animator* animator = nullptr;
    eng::Image* picture_image = nullptr;
    eng::Node* mana_badge = nullptr;
    eng::Text* description_text = nullptr;
    eng::Button* use_skill_btn = nullptr;
    eng::Button* use_item_btn = nullptr;
    int skill_number = 0;

    void open_item(int x);
    void open_skill(const std::string& x, int skill_index, bool use);
    void use_item_or_confirm(int x);
    void use_skill();
    void use_shown_item();
    void close_page();
    void show_item(bool re);
    void show_skill(bool re, int skill_index);
    void show_or_replay(bool re);

    // "title-body-..." shown as "<size=20>title</size>body".
    static std::string describe(const std::string& text);

    // Checks the parts the scene hands over after construction: a missing one throws,
    // naming it. Runs when the object wakes and, for the main scene, at launch.
    void check_parts() const;

protected:
    void awake() override;

private:
    bool tutorial_done() const;
    void show_use(bool skill, bool item);
    int column() const;
    BattleHost& game_;
};

}  // namespace jq
