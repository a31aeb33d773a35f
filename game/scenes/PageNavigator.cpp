/*
 * Keeps one page visible at a time and slides the tab bar to match. Both switch calls skip the
 * page already shown and otherwise meet in `show_page`, so they differ only in the click sound.
 */
#include "game/scenes/PageNavigator.h"

#include "engine/core/engine.h"
#include "engine/core/required.h"
#include "game/presentation/SoundPlayer.h"

namespace jq {

void PageNavigator::awake() {
    // The parts the scene hands over after construction, checked before first use.
    eng::required(page_group, "PageControl", "the pages");
    eng::required(home_button, "PageControl", "the tab bar");
    eng::required(detail_popup, "PageControl", "the description popup");
    eng::required(function_buttons, "PageControl", "the function buttons");
}

void PageNavigator::start() {
    // Page 0 differs from `kAdventure` (2), so the early return in `switch_page_silently` can't
    // skip the first layout.
    current_page = 0;
    switch_page_silently(kAdventure);
}

void PageNavigator::switch_page(int x) {
    if (x == current_page) return;
    sound_.play_sound_effect("Touch");
    show_page(x);
}

void PageNavigator::switch_page_silently(int x) {
    if (x == current_page) return;
    show_page(x);
}

void PageNavigator::show_page(int x) {
    current_page = x;
    eng::Node* tabs = home_button->child(1);
    for (size_t i = 0; i < page_group->child_count(); ++i) {
        const bool selected = static_cast<int>(i) == x;
        page_group->child(i)->set_active(selected);
        // A missing tab only loses its slide; its page is still switched.
        if (eng::Node* tab = tabs ? tabs->child(i) : nullptr) {
            // Only y moves: the chosen tab goes to -55, the others to -45.
            const eng::Vec2 at{tab->position().x, selected ? kSelectedTabY : kTabY};
            engine().tweens().to(*tab, eng::Tweens::Target::kPosition, at, kTabSlide);
        }
    }
    detail_popup->set_active(false);
}

void PageNavigator::show_navigation(bool ctrl) {
    function_buttons->set_active(ctrl);
    page_group->set_active(ctrl);
    home_button->set_active(ctrl);
    // Closed in both directions, so returning never brings back an old description.
    detail_popup->set_active(false);
}

}  // namespace jq
