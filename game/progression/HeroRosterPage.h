#pragma once
// The hero roster page. The roster itself comes with its own change; what the battle
// needs from it is here: the hero it shows (`Page`, the active hero in battle), the
// shared description popup, and the confirmation of a battle attack or skill.
#include "engine/core/node.h"

namespace jq {

class BattleHost;
class DetailPopup;

class HeroRosterPage : public eng::Behaviour {
public:
    explicit HeroRosterPage(BattleHost& game) : game_(game) {}

    // The description popup, made with the battle after this page (checked when shown).
    DetailPopup* detail_popup = nullptr;
    int shown_hero = 0;

    // The battle's attack and skill buttons (x a SkillType: the hero's skills, the
    // normal attack or a team skill).
    void use_skill_or_confirm(int x);

    // Checks the parts the scene hands over after construction: a missing one throws,
    // naming it. Runs when the object wakes and, for the main scene, at launch.
    void check_parts() const;

protected:
    void awake() override;

private:
    BattleHost& game_;
};

}  // namespace jq
