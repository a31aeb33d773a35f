#pragma once
// A modal window of the main screen (missions, achievements, settings, help, ...):
// its object holds the dimmed backdrop and the card. Opening plays "Touch1" and shows
// it, closing plays "Touch2" and hides it; what a window shows is refreshed by its own
// on_enable, which runs each time it is shown. The sound player is given at construction.
#include "engine/core/node.h"

namespace jq {

class SoundPlayer;

class ModalWindow : public eng::Behaviour {
public:
    explicit ModalWindow(SoundPlayer& sound) : sound_(sound) {}

    void open_page();
    void close_page();
    bool is_open() const;

protected:
    SoundPlayer& sound_;
};

}  // namespace jq
