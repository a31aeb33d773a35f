/*
 * Switches the window's node on and off, each with its own sound. Because is_open asks about the
 * whole hierarchy, a window under an inactive parent counts as closed even after open_page.
 */
#include "game/presentation/ModalWindow.h"

#include "game/presentation/SoundPlayer.h"

namespace jq {

void ModalWindow::open_page() {
    sound_.play_sound_effect("Touch1");
    node().set_active(true);
}

void ModalWindow::close_page() {
    sound_.play_sound_effect("Touch2");
    node().set_active(false);
}

bool ModalWindow::is_open() const { return node().active_in_hierarchy(); }

}  // namespace jq
