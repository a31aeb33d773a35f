#pragma once
// The challenge window: correct answers counted toward a silver chest at 40. This
// holds the stored counter; the row and its chest come with the challenge window.
#include "game/presentation/ModalWindow.h"

namespace jq {

class ChallengeWindow : public ModalWindow {
public:
    using ModalWindow::ModalWindow;

    void get_child();
    // Adds a battle's correct answers to "Challenge".
    void judgment_mission(int add);
};

}  // namespace jq
