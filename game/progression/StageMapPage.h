#pragma once
// The adventure page: the stage map. It lists the stages up to the first one not yet
// won, each with its stars, and marks the newest one until its description has been
// seen. Touching a stage opens its description panel: the stage text and its
// accumulated score, the region's emblem, the stage's letters as buttons that play
// their pronunciation, and the battle button. Boss stages (3, 6, 8, 11, 13, 15) also
// ask for a party level and a number of recruited heroes.
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/node.h"
#include "engine/core/widgets.h"

namespace jq {

class BattleHost;
class ToastPool;

class StageMapPage : public eng::Behaviour {
public:
    explicit StageMapPage(BattleHost& game) : game_(game) {}

    static constexpr int kStages = 16;
    static constexpr int kLetterButtons = 5;
    // Where the new-stage marker sits on its stage button.
    static constexpr eng::Vec2 kNewMarkerAt{68, 46};

    // Child i is the button of stage i; a button's child "Stars" holds its star row.
    eng::Node* stage_buttons = nullptr;
    // The region rows of the list (emblem, name, stage buttons); dimmed until open.
    std::vector<eng::Node*> regions;
    // The new-stage marker (moved onto the newest stage's button) and the glow under
    // that button (a node drawn before the list, sharing its position).
    eng::Node* new_marker = nullptr;
    eng::Node* complete_icon = nullptr;
    eng::Node* detail_panel = nullptr;
    eng::Image* detail_image = nullptr;
    eng::Text* description_text = nullptr;
    eng::Node* detail_stars = nullptr;
    // Up to five letter buttons, each with its text as child "Label".
    eng::Node* voice_group = nullptr;
    eng::Button* battle_button = nullptr;
    eng::Text* battle_label = nullptr;
    // Says why a boss's battle button can't be used when it is touched (optional).
    ToastPool* toasts = nullptr;
    int text_column = 0;
    int level_number = 0;

    // Per stage, the letters on the buttons and the names of their voices; the boss
    // stages hold the single entry "Boss".
    static const std::array<std::vector<std::string>, kStages> kHangul;
    static const std::array<std::vector<std::string>, kStages> kRoma;

    // Redraws the stage list (open stages, stars, the new-stage marker); also after
    // each battle.
    void refresh_stages();
    // A stage button: opens the description of stage x.
    void open_stage_detail(int x);
    // Whether stage x may be fought now.
    bool boss_gate_open(int x);
    // What a boss stage demands: more than `heroes` recruited heroes besides Jieun and a
    // party level above `level`. Other stages demand nothing.
    struct BossGate {
        int heroes;
        int level;
    };
    static std::optional<BossGate> boss_gate(int stage);
    // Panel buttons.
    void close_stage_detail();
    void go_battle();
    // What a boss stage still asks for ("" when it may be fought), in the words of the
    // stage descriptions.
    std::string gate_wanting(int x);
    // Letter button x (0..4) of the stage shown.
    void play_voice(int x);

    // The region emblem of a stage: "Image/Map/maplogo_" + region.
    static int region(int stage);
    static std::string emblem(int stage);
    // Shows `stars` filled stars in a star row (its children are the stars).
    static void show_stars(eng::Node* row, int stars);

    // Checks the parts the scene hands over after construction: a missing one throws,
    // naming it. Runs when the object wakes and, for the main scene, at launch.
    void check_parts() const;

protected:
    void awake() override;
    void start() override;
    void on_enable() override;

private:
    int tutorial_step() const;
    BattleHost& game_;
    bool tutorial_done() const;
};

}  // namespace jq
