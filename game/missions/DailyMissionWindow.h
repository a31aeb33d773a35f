#pragma once
// The daily missions window: five slots, slot 0 always mission 19 ("collect four
// daily rewards"), slots 1..4 four different missions drawn from 0..17 each new day.
// This holds the stored side (the day's draw and the progress reports); the rows
// that show the missions and collect their chests come with the missions window.
#include "game/presentation/ModalWindow.h"
#include "game/save/GameIds.h"
#include "game/save/Services.h"

namespace jq {

class DailyMissionWindow : public ModalWindow {
public:
    DailyMissionWindow(SoundPlayer& sound, const Services& services)
        : ModalWindow(sound), services_(services) {}

    static constexpr int kFixedMission = to_int(DailyMission::kDailyRewardsCollected);
    // Ids below the chart voice are drawn; it is reported, never drawn.
    static constexpr int kDrawPool = to_int(DailyMission::kChartVoice);

    // Once when the scene starts.
    void log_progress_check();
    // A new day: stores the date and draws the day's missions.
    void draw_day_missions(int year, int month, int day);
    // Adds progress to the slot holding mission id `mission`, unless its reward was
    // already collected today; an id that is not among today's five changes nothing.
    void add_progress(int mission, int add);

private:
    Services services_;
};

}  // namespace jq
