#pragma once
// Page navigation of the main screen: one page of `PageGroup` shown at a time,
// chosen by the tab buttons (child 1 of `HomeBtn`, tab index = page number); the
// selected tab sits lower than the others. `AllControl` hides or shows the whole
// main-screen interface around battles.
#include "engine/core/node.h"

namespace jq {

class SoundPlayer;

class PageNavigator : public eng::Behaviour {
public:
    static constexpr int kHeroes = 0;
    static constexpr int kBag = 1;
    static constexpr int kAdventure = 2;  // the stage map, shown first
    static constexpr int kShop = 3;
    static constexpr int kChart = 4;
    static constexpr float kSelectedTabY = -55.0f;
    static constexpr float kTabY = -45.0f;
    static constexpr double kTabSlide = 0.1;

    explicit PageNavigator(SoundPlayer& sound) : sound_(sound) {}

    eng::Node* function_buttons = nullptr;
    eng::Node* page_group = nullptr;
    eng::Node* home_button = nullptr;
    eng::Node* detail_popup = nullptr;
    int current_page = 0;

    // A tab button: switches to page x with the click sound; nothing for the page shown.
    void switch_page(int x);
    // The same without a sound (scene start).
    void switch_page_silently(int x);
    // Shows (true) or hides (false) the function buttons, the pages and the tabs.
    void show_navigation(bool ctrl);

protected:
    void awake() override;
    void start() override;

private:
    void show_page(int x);
    SoundPlayer& sound_;
};

}  // namespace jq
