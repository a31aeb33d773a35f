#pragma once
// The hero roster page: one hero a page, six pages. It shows the hero's picture, name,
// level, story, four values, leader skill, skills, passive and the party's team skills;
// it chooses the leader, takes Jaeyeol's hat off or puts it on, opens the description
// of a skill and asks for the unlock of the hero or of its passive.
//
// The same object serves the battle: `shown_hero` follows the active hero there, and
// the battle's attack and skill buttons go through use_skill_or_confirm.
//
// Everything shown is recomputed from the save at each redraw, so an unlock or a leader
// change made elsewhere shows at the next redraw().
#include <array>
#include <functional>
#include <string>

#include "engine/core/node.h"

namespace eng {
class Animator;
class Button;
class Image;
class Text;
}  // namespace eng

namespace jq {

class BattleHost;
class DetailPopup;

class HeroRosterPage : public eng::Behaviour {
public:
    static constexpr int kPages = 6;
    static constexpr int kHeroPrice = 250;
    static constexpr int kPassivePrice = 180;

    explicit HeroRosterPage(BattleHost& game) : game_(game) {}

    // The description popup, made with the battle after this page (checked when shown).
    DetailPopup* detail_popup = nullptr;
    // The hero shown, 0..5 (in battle: the active hero).
    int shown_hero = 0;

    // The page's widgets, handed over by the scene (checked when the object wakes).
    eng::Image* picture = nullptr;
    eng::Animator* picture_looks = nullptr;
    eng::Text* description = nullptr;
    eng::Text* page_counter = nullptr;
    std::array<eng::Text*, 4> value_texts{};
    eng::Image* leader_skill_image = nullptr;
    eng::Text* leader_skill_label = nullptr;
    // Skills 1..3, then the passive.
    std::array<eng::Image*, 4> skill_images{};
    std::array<eng::Text*, 4> skill_labels{};
    std::array<eng::Image*, 3> team_skill_images{};
    eng::Button* leader_star = nullptr;
    eng::Button* hat_button = nullptr;
    eng::Button* unlock_button = nullptr;
    eng::Text* unlock_label = nullptr;
    // Jaeyeol's hat on his figure at the campfire and in battle.
    eng::Node* jaeyeols_hat = nullptr;
    // Opens the unlock question for a hero (the confirmation window).
    std::function<void(int)> ask_unlock;

    // Redraws the page for `shown_hero`.
    void redraw();
    // Redraws the three team-skill icons: one more opens with each passive unlocked.
    void redraw_team_skills();
    // x = -1 or +1: the previous or next hero, wrapping around.
    void turn_page(int x);
    // Makes the shown hero the leader; a locked hero cannot lead.
    void choose_leader();
    // Takes Jaeyeol's hat off, or puts it on.
    void toggle_hat();
    // The description of the shown hero's skill slot x: 0 leader skill, 1..3 skills,
    // 4 passive; 10, 11, 12 the team skills.
    void describe_skill(int x);
    // The unlock button: asks for the shown hero or its passive.
    void ask_for_unlock();

    // The battle's attack and skill buttons (x a SkillType: the hero's skills, the
    // normal attack or a team skill).
    void use_skill_or_confirm(int x);

    // The picture of a hero on this page, for its stored state and Jaeyeol's hat.
    static std::string picture_of(int hero, int state, bool hat_on);

    // Checks the parts the scene hands over after construction: a missing one throws,
    // naming it. Runs when the object wakes and, for the main scene, at launch.
    void check_parts() const;

protected:
    void awake() override;
    // Each showing starts at Jieun.
    void on_enable() override;

private:
    BattleHost& game_;
};

}  // namespace jq
