#pragma once
// The challenge window: right answers counted toward a silver chest at 40. Collecting
// starts the count again from 0 (answers beyond 40 are not carried over).
#include "game/missions/DailyMissionWindow.h"
#include "game/presentation/ModalWindow.h"
#include "game/save/Services.h"

namespace jq {

class MissionRow;

class ChallengeWindow : public ModalWindow {
public:
    ChallengeWindow(SoundPlayer& sound, const Services& services) : ModalWindow(sound), services_(services) {}

    static constexpr int kTarget = 40;

    // Set by the scene; checked when the scene starts (set_up).
    MissionRow* row = nullptr;
    eng::Node* badge = nullptr;
    ChestOpener open_chest;

    void set_up();
    // Logs the check and redraws the row and the badge.
    void refresh();
    void show_count();
    // Adds a battle's right answers to "Challenge".
    void add_progress(int add);
    // The silver chest, once 40 answers are counted.
    void collect();

protected:
    void on_enable() override;

private:
    Services services_;
    bool set_up_ = false;
};

}  // namespace jq
