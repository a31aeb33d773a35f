#pragma once
// The tutorial: the guide's dialogue box over the main screen, shown while "Teaching" is
// below 999. Each step's lines are typed one character at a time; a touch once a line
// is complete shows the next. After a step's last line the pointer marks the one control
// the player may use next and "Teaching" moves on to the next step, which the Part that
// owns its checkpoint opens (the stage card, a hero turn, the command menu, the quiz,
// the victory).
#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/node.h"
#include "engine/core/widgets.h"
#include "game/save/Services.h"

namespace jq {

class TextTables;

class Tutorial : public eng::Behaviour {
public:
    // The tab bar (its child 1 holds the five tab buttons) and the mission window's
    // body (children 0..4 are its buttons), which the tutorial makes usable again.
    Tutorial(const Services& services, const TextTables& texts, eng::Node& tab_bar, eng::Node& mission_page)
        : services_(services), texts_(texts), tab_bar_(tab_bar), mission_page_(mission_page) {}

    static constexpr double kTalkTime = 0.015;  // seconds per typed character
    // Where the pointer waits while a step has nothing to point at on the screen.
    static constexpr eng::Vec2 kOffScreen{5000, 5000};
    // From the marked control's middle to the pointer's.
    static constexpr eng::Vec2 kFingertipOffset{80, -75};

    // Set by the scene after construction; see check_parts().
    eng::Node* dialogue = nullptr;   // the dialogue box, with the touch that continues
    eng::Text* talk_text = nullptr;  // the line being typed
    eng::Node* talk_end = nullptr;   // shown once the line is complete
    eng::Image* face = nullptr;
    eng::Text* progress = nullptr;  // "教學進度 - n/9"
    eng::Node* pointer = nullptr;   // on a canvas root of its own, over everything
    // The control the pointer marks after step `pos`, as the screen is now: nullptr
    // when it is not shown. The pointer follows it every frame.
    std::function<eng::Node*(int pos)> target_of;
    // Plays a sound effect by name (the sound player sits above this layer).
    std::function<void(const std::string&)> play_sound_effect;
    // Controls that stay unusable while the tutorial runs (the function buttons).
    eng::Group* locked_while_running = nullptr;

    // Shows the step given by the stored "Teaching".
    void open_explanation();
    // A touch on the dialogue: the next line once the current one is complete.
    void touch_to_continue();
    // Places and shows the pointer for target `pos`, or hides it.
    void point_at(bool shown, int pos);
    // Ends the tutorial: "Teaching" 999, the tabs and the mission buttons usable, the
    // tutorial object hidden.
    void skip();

    bool line_complete() const { return over_; }
    // The step being typed, -1 when no dialogue is shown.
    int step_shown() const { return step_; }
    // The pointer's target number, -1 when it is hidden.
    int pointer_target() const { return pointed_; }
    // The control the pointer marks now (nullptr: hidden, or waiting off the screen).
    eng::Node* pointed_control() const;

    // Moves the pointer over its target, off the screen while the target is not on it;
    // after the last step it goes once its target (the way home) is gone.
    void place_pointer();

    void check_parts() const;

protected:
    void awake() override;
    void on_enable() override;
    void update() override;

private:
    void start_line();
    void end_step();

    Services services_;
    const TextTables& texts_;
    eng::Node& tab_bar_;
    eng::Node& mission_page_;
    int step_ = -1;
    size_t line_ = 0;
    std::string line_text_;  // the current line without its face number
    size_t typed_ = 0;       // bytes of line_text_ shown
    double clock_ = 0;
    bool over_ = false;
    int pointed_ = -1;
};

// Keeps the pointer on its target every frame, also after the tutorial object is hidden.
class TutorialPointer : public eng::Component {
public:
    explicit TutorialPointer(Tutorial& tutorial) : tutorial_(tutorial) {}

protected:
    void late_update() override { tutorial_.place_pointer(); }

private:
    Tutorial& tutorial_;
};

}  // namespace jq
