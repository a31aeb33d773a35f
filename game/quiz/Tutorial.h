#pragma once
// The tutorial object: the guide's dialogue box over the main screen, shown while
// "Teaching" is below 999. Its dialogue steps are added with the tutorial; what is
// here is the way out of it (`Skip`) and the hook that opens the current step.
#include "engine/core/node.h"
#include "game/save/Services.h"

namespace jq {

class Tutorial : public eng::Behaviour {
public:
    // The tab bar (its child 1 holds the five tab buttons) and the mission window's
    // body (children 0..4 are its buttons), which the tutorial makes usable again.
    Tutorial(const Services& services, eng::Node& tab_bar, eng::Node& mission_page)
        : services_(services), tab_bar_(tab_bar), mission_page_(mission_page) {}

    // Shows the step given by the stored "Teaching".
    void open_explanation();
    // Ends the tutorial: "Teaching" 999, the tabs and the mission buttons usable, the
    // tutorial object hidden.
    void skip();

protected:
    void on_enable() override;

private:
    Services services_;
    eng::Node& tab_bar_;
    eng::Node& mission_page_;
};

}  // namespace jq
