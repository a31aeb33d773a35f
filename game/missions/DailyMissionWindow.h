#pragma once
// The daily missions window: five slots, slot 0 always mission 19 ("collect four
// daily rewards"), slots 1..4 four different missions drawn from 0..17 each new day.
// Each slot is a row with its progress and its chest (silver for slot 0, bronze for
// the others); a complete row's chest is collected once a day. The lobby's badge shows
// while a reward can be collected (and after every new draw).
#include <array>
#include <functional>

#include "game/presentation/ModalWindow.h"
#include "game/save/GameIds.h"
#include "game/save/Services.h"

namespace jq {

class MissionRow;
class TextTables;
class ProgressReports;

// Opens a chest of a kind through the chest window.
using ChestOpener = std::function<void(ChestKind)>;

class DailyMissionWindow : public ModalWindow {
public:
    DailyMissionWindow(SoundPlayer& sound, const Services& services)
        : ModalWindow(sound), services_(services) {}

    static constexpr int kFixedMission = to_int(DailyMission::kDailyRewardsCollected);
    // Ids below the chart voice are drawn; it is reported, never drawn.
    static constexpr int kDrawPool = to_int(DailyMission::kChartVoice);
    static constexpr int kSlots = 5;
    // The target of each mission id.
    static constexpr std::array<int, 20> kTargets = {1, 500, 10, 1,  1, 1, 10, 5, 100, 2,
                                                     3, 3,   3,  20, 3, 1, 1,  1, 10,  4};

    // Set by the scene; checked when the scene starts (set_up).
    std::array<MissionRow*, kSlots> rows{};
    eng::Node* badge = nullptr;
    const TextTables* texts = nullptr;
    ProgressReports* reports = nullptr;
    ChestOpener open_chest;

    // Once when the scene starts: checks the parts and shows the rows.
    void set_up();
    // Logs the check and redraws the rows; runs each time the window is shown.
    void refresh();
    // Redraws the five rows and the badge from the stored slots.
    void show_missions();
    // A new day: stores the date and draws the day's missions.
    void draw_day_missions(int year, int month, int day);
    // Adds progress to the slot holding mission id `mission`, unless its reward was
    // already collected today; an id that is not among today's five changes nothing.
    void add_progress(int mission, int add);
    // Collects the reward of a slot: counted for the fixed mission and the daily-rewards
    // achievement, marked taken, then its chest opens. A slot already taken pays nothing.
    void collect(int slot);
    // The text of mission `id` with the shown progress filled in.
    std::string mission_text(int id, int progress) const;

protected:
    void on_enable() override;

private:
    Services services_;
    bool set_up_ = false;
};

}  // namespace jq
