#include "game/scenes/_01_PageControl.h"

#include "engine/core/engine.h"
#include "game/presentation/_02_MusicControl.h"

namespace jq {

void _01_PageControl::start() {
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
    eng::Node* tabs = HomeBtn ? HomeBtn->child(1) : nullptr;
    if (PageGroup) {
        for (size_t i = 0; i < PageGroup->child_count(); ++i) {
            const bool selected = static_cast<int>(i) == x;
            PageGroup->child(i)->set_active(selected);
            if (eng::Node* tab = tabs ? tabs->child(i) : nullptr) {
                const eng::Vec2 at{tab->position().x, selected ? kSelectedTabY : kTabY};
                engine().tweens().to(*tab, eng::Tweens::Target::Position, at, kTabSlide);
            }
        }
    }
    if (ItemDec) ItemDec->set_active(false);
}

void _01_PageControl::AllControl(bool Ctrl) {
    if (FunctionBtn) FunctionBtn->set_active(Ctrl);
    if (PageGroup) PageGroup->set_active(Ctrl);
    if (HomeBtn) HomeBtn->set_active(Ctrl);
    if (ItemDec) ItemDec->set_active(false);
}

}  // namespace jq
