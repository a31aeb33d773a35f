#pragma once
// The achievements window: fourteen achievements of five stages each. Every stage
// reached pays a chest (bronze for stages 1 and 2, silver for 3 and 4, gold for 5);
// the progress is cumulative, so one large jump can make several stages collectable.
// The lobby's badge shows while a stage can be collected.
#include <array>

#include "game/missions/DailyMissionWindow.h"
#include "game/presentation/ModalWindow.h"
#include "game/save/Services.h"

namespace jq {

class MissionRow;
class TextTables;

class AchievementWindow : public ModalWindow {
public:
    AchievementWindow(SoundPlayer& sound, const Services& services)
        : ModalWindow(sound), services_(services) {}

    static constexpr int kCount = 14;
    static constexpr int kStages = 5;
    // The target of each stage, by achievement id.
    static constexpr std::array<std::array<int, kStages>, kCount> kTargets = {{
        {5, 10, 15, 25, 50},
        {4, 10, 15, 22, 30},
        {10, 30, 60, 100, 150},
        {1, 5, 10, 20, 45},
        {50, 100, 300, 650, 1000},
        {1, 2, 3, 4, 5},
        {10, 25, 50, 75, 100},
        {1, 5, 10, 20, 35},
        {10000, 25000, 50000, 75000, 99999},
        {300, 750, 1500, 3000, 5000},
        {10, 30, 60, 180, 360},
        {300, 1000, 3500, 6000, 10000},
        {10, 20, 40, 60, 100},
        {25, 50, 125, 250, 500},
    }};

    // Set by the scene; checked when the scene starts (set_up).
    std::array<MissionRow*, kCount> rows{};
    eng::Node* badge = nullptr;
    // The scrolled list, put back at the top each time the window is shown.
    eng::Node* list = nullptr;
    const TextTables* texts = nullptr;
    ChestOpener open_chest;

    // Once when the scene starts: checks the parts and shows the rows.
    void set_up();
    // Logs the check, hides the badge and redraws every row.
    void refresh();
    // Redraws row `a` and shows the badge when a stage of it can be collected.
    void show_row(int a);
    // Adds `add` to the progress of achievement `mission` (the heroes-unlocked
    // achievement takes it as its progress instead); a finished achievement (stage
    // above 4) stops counting.
    void add_progress(int mission, int add);
    // Collects the current stage of achievement `a` when its target is reached.
    void collect(int a);

protected:
    void on_enable() override;

private:
    Services services_;
    bool set_up_ = false;
};

}  // namespace jq
