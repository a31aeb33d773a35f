#pragma once
// The free-chest window: one bronze chest and ten silver chests a day, and a gold
// chest for every ten free rewards. This holds the stored side; the buttons and the
// chests come with the free-chest window.
#include "game/presentation/WindowPage.h"

namespace jq {

class Advertise_Page : public WindowPage {
public:
    using WindowPage::WindowPage;

    void Get_Child();
    // A new day: the bronze chest and the ten silver chests are back.
    void ReCreateMission();
    // Counts free rewards toward the gold chest.
    void judgmentMission(int add);
};

}  // namespace jq
