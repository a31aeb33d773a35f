#pragma once
// The achievements window: fourteen achievements of five stages each. This holds the
// stored progress; the rows and their chests come with the achievements window.
#include "game/presentation/ModalWindow.h"
#include "game/save/Services.h"

namespace jq {

class AchievementWindow : public ModalWindow {
public:
    AchievementWindow(SoundPlayer& sound, const Services& services)
        : ModalWindow(sound), services_(services) {}

    void log_progress_check();
    // Adds `add` to the progress of achievement `mission` (the heroes-unlocked
    // achievement takes it as its progress instead); a finished achievement (stage
    // above 4) stops counting.
    void add_progress(int mission, int add);

private:
    Services services_;
};

}  // namespace jq
