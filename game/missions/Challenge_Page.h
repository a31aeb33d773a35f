#pragma once
// The challenge window: correct answers counted toward a silver chest at 40. This
// holds the stored counter; the row and its chest come with the challenge window.
#include "game/presentation/WindowPage.h"

namespace jq {

class Challenge_Page : public WindowPage {
public:
    using WindowPage::WindowPage;

    void Get_Child();
    // Adds a battle's correct answers to "Challenge".
    void judgmentMission(int add);
};

}  // namespace jq
