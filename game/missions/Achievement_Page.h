#pragma once
// The achievements window: fourteen achievements of five stages each. This holds the
// stored progress; the rows and their chests come with the achievements window.
#include "game/presentation/WindowPage.h"

namespace jq {

class Achievement_Page : public WindowPage {
public:
    using WindowPage::WindowPage;

    void Get_Child();
    // Adds `add` to the progress of achievement `mission` (the heroes-unlocked
    // achievement takes it as its progress instead); a finished achievement (stage
    // above 4) stops counting.
    void judgmentMission(int mission, int add);
};

}  // namespace jq
