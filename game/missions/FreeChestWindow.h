#pragma once
// The free-chest window: one bronze chest and ten silver chests a day, and a gold
// chest for every ten free rewards. This holds the stored side; the buttons and the
// chests come with the free-chest window.
#include "game/presentation/ModalWindow.h"
#include "game/save/Services.h"

namespace jq {

class FreeChestWindow : public ModalWindow {
public:
    FreeChestWindow(SoundPlayer& sound, const Services& services) : ModalWindow(sound), services_(services) {}

    void log_progress_check();
    // A new day: the bronze chest and the ten silver chests are back.
    void restore_chests();
    // Counts free rewards toward the gold chest.
    void add_progress(int add);

private:
    Services services_;
};

}  // namespace jq
