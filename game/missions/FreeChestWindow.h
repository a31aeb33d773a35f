#pragma once
// The free-chest window: one bronze chest and ten silver chests a day, and a gold chest
// for every ten free rewards. It also grants the free rewards themselves (the challenge
// chest, a free silver chest, the crystal gift after a battle): each is granted as soon
// as its button is pressed and counted for the daily free-reward mission, the
// free-rewards achievement and the gold track.
#include <functional>

#include "game/missions/DailyMissionWindow.h"
#include "game/presentation/ModalWindow.h"
#include "game/save/Services.h"

namespace eng {
class Button;
class Text;
}  // namespace eng

namespace jq {

class MissionRow;
class ChallengeWindow;
class ProgressReports;

// The free rewards, by the number their buttons pass.
enum class FreeReward : int {
    kChallengeChest = 0,
    kSilverChest = 1,
    kCrystalGift = 2,
};

class FreeChestWindow : public ModalWindow {
public:
    FreeChestWindow(SoundPlayer& sound, const Services& services) : ModalWindow(sound), services_(services) {}

    static constexpr int kGoldTarget = 10;
    // What collect() is given: the gold track, a silver chest, the bronze chest.
    static constexpr int kGoldTrack = 1;
    static constexpr int kSilver = 2;
    static constexpr int kCopper = 3;

    // Set by the scene; checked when the scene starts (set_up).
    MissionRow* row = nullptr;
    eng::Node* badge = nullptr;
    eng::Button* copper_button = nullptr;
    eng::Button* silver_button = nullptr;
    ChallengeWindow* challenge = nullptr;
    ProgressReports* reports = nullptr;
    ChestOpener open_chest;
    // Shows the stored gold and crystals again.
    std::function<void()> refresh_wallet;

    void set_up();
    // Logs the check and redraws the buttons, the row and the badge.
    void refresh();
    void show_chests();
    // A new day: the bronze chest and the ten silver chests are back.
    void restore_chests();
    // Counts free rewards toward the gold chest.
    void add_progress(int add);
    // kCopper: the day's bronze chest; kSilver: one of the day's silver chests while any
    // are left; kGoldTrack: the gold chest once ten free rewards are counted.
    void collect(int which);
    // Grants a free reward and counts it.
    void grant_free_reward(FreeReward which);

protected:
    void on_enable() override;

private:
    Services services_;
    bool set_up_ = false;
};

}  // namespace jq
