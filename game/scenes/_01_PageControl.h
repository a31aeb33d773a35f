#pragma once
// Page navigation of the main screen: one page of `PageGroup` shown at a time,
// chosen by the tab buttons (child 1 of `HomeBtn`, tab index = page number); the
// selected tab sits lower than the others. `AllControl` hides or shows the whole
// main-screen interface around battles.
#include "engine/core/node.h"

namespace jq {

class _02_MusicControl;

class _01_PageControl : public eng::Behaviour {
public:
    static constexpr int kHeroes = 0;
    static constexpr int kBag = 1;
    static constexpr int kAdventure = 2;  // the stage map, shown first
    static constexpr int kShop = 3;
    static constexpr int kChart = 4;
    static constexpr float kSelectedTabY = -55.0f;
    static constexpr float kTabY = -45.0f;
    static constexpr double kTabSlide = 0.1;

    explicit _01_PageControl(_02_MusicControl& sound) : sound_(sound) {}

    eng::Node* FunctionBtn = nullptr;
    eng::Node* PageGroup = nullptr;
    eng::Node* HomeBtn = nullptr;
    eng::Node* ItemDec = nullptr;
    int NowPage = 0;

    // A tab button: switches to page x with the click sound; nothing for the page shown.
    void PageBtn(int x);
    // The same without a sound (scene start).
    void PageBtnStart(int x);
    // Shows (true) or hides (false) the function buttons, the pages and the tabs.
    void AllControl(bool Ctrl);

protected:
    void awake() override;
    void start() override;

private:
    void ShowPage(int x);
    _02_MusicControl& sound_;
};

}  // namespace jq
