#pragma once
// The challenge window: correct answers counted toward a silver chest at 40. This
// holds the stored counter; the row and its chest come with the challenge window.
#include "game/presentation/ModalWindow.h"
#include "game/save/Services.h"

namespace jq {

class ChallengeWindow : public ModalWindow {
public:
    ChallengeWindow(SoundPlayer& sound, const Services& services) : ModalWindow(sound), services_(services) {}

    void log_progress_check();
    // Adds a battle's correct answers to "Challenge".
    void add_progress(int add);

private:
    Services services_;
};

}  // namespace jq
