#pragma once
// The tutorial object: the guide's dialogue box over the main screen, shown while
// "Teaching" is below 999. Its dialogue steps are added with the tutorial; what is
// here is the way out of it (`Skip`) and the hook that opens the current step.
#include "engine/core/node.h"

namespace jq {

class Tutorial : public eng::Behaviour {
public:
    eng::Node* tab_bar = nullptr;       // child 1 holds the five tab buttons
    eng::Node* mission_page = nullptr;  // children 0..4 are its buttons
    eng::Node* dialogue = nullptr;

    // Shows the step given by the stored "Teaching".
    void open_explanation();
    // Ends the tutorial: "Teaching" 999, the tabs and the mission buttons usable, the
    // tutorial object hidden.
    void skip();

protected:
    void on_enable() override;
};

}  // namespace jq
