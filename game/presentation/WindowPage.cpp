/*
 * Shows or hides a window's node, with a different sound for each; IsOpen also depends on the
 * node's parents.
 */
#include "game/presentation/WindowPage.h"

#include "game/presentation/_02_MusicControl.h"

namespace jq {

void WindowPage::OpenPage() {
    sound_.SEPlay("Touch1");
    node().set_active(true);
}

void WindowPage::ClosePage() {
    sound_.SEPlay("Touch2");
    node().set_active(false);
}

bool WindowPage::IsOpen() const { return node().active_in_hierarchy(); }

}  // namespace jq
