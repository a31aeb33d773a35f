/*
 * Keeps one page of the main screen active and its tab in the selected position. NowPage is the
 * shared state: both button methods ignore a request for the page it names and pass others to
 * ShowPage, which changes page, tabs and popup together.
 */
#include "game/scenes/_01_PageControl.h"

#include "engine/core/engine.h"
#include "engine/core/required.h"
#include "game/presentation/_02_MusicControl.h"

namespace jq {

void _01_PageControl::awake() {
    // The parts the scene hands over after construction, checked before first use.
    eng::required(PageGroup, "PageControl", "the pages");
    eng::required(HomeBtn, "PageControl", "the tab bar");
    eng::required(ItemDec, "PageControl", "the description popup");
    eng::required(FunctionBtn, "PageControl", "the function buttons");
}

void _01_PageControl::start() {
    // Set to a page other than kAdventure (2), or PageBtnStart would return early and leave the
    // pages as the scene built them.
    NowPage = 0;
    PageBtnStart(kAdventure);
}

void _01_PageControl::PageBtn(int x) {
    if (x == NowPage) return;
    sound_.SEPlay("Touch");
    ShowPage(x);
}

void _01_PageControl::PageBtnStart(int x) {
    if (x == NowPage) return;
    ShowPage(x);
}

void _01_PageControl::ShowPage(int x) {
    NowPage = x;
    eng::Node* tabs = HomeBtn->child(1);
    for (size_t i = 0; i < PageGroup->child_count(); ++i) {
        const bool selected = static_cast<int>(i) == x;
        PageGroup->child(i)->set_active(selected);
        if (eng::Node* tab = tabs ? tabs->child(i) : nullptr) {
            // Only y changes: the selected tab slides to -55, the others to -45.
            const eng::Vec2 at{tab->position().x, selected ? kSelectedTabY : kTabY};
            engine().tweens().to(*tab, eng::Tweens::Target::Position, at, kTabSlide);
        }
    }
    ItemDec->set_active(false);
}

void _01_PageControl::AllControl(bool Ctrl) {
    FunctionBtn->set_active(Ctrl);
    PageGroup->set_active(Ctrl);
    HomeBtn->set_active(Ctrl);
    // The popup is closed when showing too; NowPage is untouched, so the same page comes back.
    ItemDec->set_active(false);
}

}  // namespace jq
