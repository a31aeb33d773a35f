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

class _00_GameControl;

class Page_Battle : public eng::Behaviour {
public:
    static constexpr int kStages = 16;
    static constexpr int kLetterButtons = 5;
    // Where the new-stage marker sits on its stage button.
    static constexpr eng::Vec2 kNewMarkerAt{78, 46};

    _00_GameControl* Game = nullptr;
    // Child i is the button of stage i; a button's child "Stars" holds its star row.
    eng::Node* TouchBar = nullptr;
    // The region columns of the list (emblem, name, stage buttons); dimmed until open.
    std::vector<eng::Node*> Regions;
    // The new-stage marker (moved onto the newest stage's button) and the glow under
    // that button (a node drawn before the list, sharing its position).
    eng::Node* New = nullptr;
    eng::Node* Complete_icon = nullptr;
    eng::Node* Dec = nullptr;
    eng::Image* Dec_Image = nullptr;
    eng::Text* Dec_Text = nullptr;
    eng::Node* Dec_Stars = nullptr;
    // Up to five letter buttons, each with its text as child "Label".
    eng::Node* VoiceGroup = nullptr;
    eng::Button* BattleButton = nullptr;
    eng::Text* BattleLabel = nullptr;
    int Lang = 0;
    int Level_Number = 0;

    // Per stage, the letters on the buttons and the names of their voices; the boss
    // stages hold the single entry "Boss".
    static const std::array<std::vector<std::string>, kStages> Korean;
    static const std::array<std::vector<std::string>, kStages> Roma;

    // Redraws the stage list (open stages, stars, the new-stage marker); also after
    // each battle.
    void Complete();
    // A stage button: opens the description of stage x.
    void OpenDec(int x);
    // Whether stage x may be fought now.
    bool isBossLv(int x);
    // What a boss stage demands: more than `heroes` recruited heroes besides Jieun and a
    // party level above `level`. Other stages demand nothing.
    struct BossGate {
        int heroes;
        int level;
    };
    static std::optional<BossGate> Gate(int stage);
    // Panel buttons.
    void CloseDec();
    void GoBattle();
    // Letter button x (0..4) of the stage shown.
    void PlayVoice(int x);

    // The region emblem of a stage: "Image/Map/maplogo_" + region.
    static int Region(int stage);
    static std::string Emblem(int stage);
    // Shows `stars` filled stars in a star row (its children are the stars).
    static void ShowStars(eng::Node* row, int stars);

protected:
    void start() override;
    void on_enable() override;

private:
    int Teaching() const;
    bool TutorialDone() const;
};

}  // namespace jq
