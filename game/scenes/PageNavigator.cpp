#include "game/scenes/PageNavigator.h"

#include "engine/core/engine.h"
#include "engine/core/required.h"
#include "game/presentation/SoundPlayer.h"

namespace jq {

void PageNavigator::awake() {
    // The parts the scene hands over after construction, checked before first use.
    eng::required(page_group, "PageControl", "the pages");
    eng::required(home_btn, "PageControl", "the tab bar");
    eng::required(detail_popup, "PageControl", "the description popup");
    eng::required(function_btn, "PageControl", "the function buttons");
}

void PageNavigator::start() {
    now_page = 0;
    page_btn_start(kAdventure);
}

void PageNavigator::page_btn(int x) {
    if (x == now_page) return;
    sound_.play_sound_effect("Touch");
    show_page(x);
}

void PageNavigator::page_btn_start(int x) {
    if (x == now_page) return;
    show_page(x);
}

void PageNavigator::show_page(int x) {
    now_page = x;
    eng::Node* tabs = home_btn->child(1);
    for (size_t i = 0; i < page_group->child_count(); ++i) {
        const bool selected = static_cast<int>(i) == x;
        page_group->child(i)->set_active(selected);
        if (eng::Node* tab = tabs ? tabs->child(i) : nullptr) {
            const eng::Vec2 at{tab->position().x, selected ? kSelectedTabY : kTabY};
            engine().tweens().to(*tab, eng::Tweens::Target::kPosition, at, kTabSlide);
        }
    }
    detail_popup->set_active(false);
}

void PageNavigator::all_control(bool ctrl) {
    function_btn->set_active(ctrl);
    page_group->set_active(ctrl);
    home_btn->set_active(ctrl);
    detail_popup->set_active(false);
}

}  // namespace jq
