#include "game/quiz/Tutorial.h"

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/required.h"
#include "game/quiz/TextTables.h"
#include "game/save/Save.h"

namespace jq {

namespace {

void make_usable(eng::Node& holder, bool usable) {
    for (size_t i = 0; i < 5 && i < holder.child_count(); ++i) {
        if (auto* b = holder.child(i)->get<eng::Button>()) b->set_interactable(usable);
    }
}

// The length in bytes of the UTF-8 character that starts with `lead`.
size_t utf8_length(unsigned char lead) {
    if (lead >= 0xF0) return 4;
    if (lead >= 0xE0) return 3;
    if (lead >= 0xC0) return 2;
    return 1;
}

}  // namespace

void Tutorial::check_parts() const {
    eng::required(dialogue, "Tutorial", "the dialogue box");
    eng::required(talk_text, "Tutorial", "the dialogue text");
    eng::required(talk_end, "Tutorial", "the end-of-line marker");
    eng::required(face, "Tutorial", "the guide's face");
    eng::required(progress, "Tutorial", "the progress caption");
    eng::required(pointer, "Tutorial", "the pointer");
}

void Tutorial::awake() { check_parts(); }

void Tutorial::on_enable() {
    if (services_.save.tutorial_done()) {
        node().set_active(false);
        return;
    }
    // Until the tutorial is over the tabs, the mission buttons and the function buttons
    // do nothing: the player follows the pointer.
    if (eng::Node* tabs = tab_bar_.child(1)) make_usable(*tabs, false);
    make_usable(mission_page_, false);
    if (locked_while_running) locked_while_running->set_interactable(false);
    open_explanation();
}

void Tutorial::open_explanation() {
    const int32_t step = services_.save.tutorial_step();
    services_.log.line("教學說明-第" + std::to_string(step) + "步");
    if (step < 0 || static_cast<size_t>(step) >= texts_.tutorial_script.size()) return;
    step_ = step;
    line_ = 0;
    talk_text->set_text("");
    dialogue->set_active(true);
    start_line();
}

void Tutorial::start_line() {
    if (play_sound_effect) play_sound_effect("Touch");
    talk_end->set_active(false);
    over_ = false;
    clock_ = 0;
    typed_ = 0;
    talk_text->set_text("");
    progress->set_text("教學進度 - " + std::to_string(step_ + 1) + "/" +
                       std::to_string(Save::kTutorialSteps));
    const std::string& line = texts_.tutorial_script[static_cast<size_t>(step_)][line_];
    const size_t cut = line.find('-');
    const std::string face_number = cut == std::string::npos ? "0" : line.substr(0, cut);
    line_text_ = cut == std::string::npos ? line : line.substr(cut + 1);
    if (face_number != "0") face->set_sprite("Face/Teaching/f0" + face_number);
}

void Tutorial::update() {
    // Finished elsewhere (stored as finished by a tool or a test): nothing more to say.
    if (services_.save.tutorial_done()) {
        step_ = -1;
        dialogue->set_active(false);
        skip();
        return;
    }
    if (step_ < 0 || over_) return;
    clock_ += engine().clock().unscaled_delta_time();
    while (typed_ < line_text_.size() && clock_ >= kTalkTime) {
        clock_ -= kTalkTime;
        typed_ += utf8_length(static_cast<unsigned char>(line_text_[typed_]));
    }
    if (typed_ > line_text_.size()) typed_ = line_text_.size();
    talk_text->set_text(line_text_.substr(0, typed_));
    if (typed_ == line_text_.size()) {
        over_ = true;
        talk_end->set_active(true);
    }
}

void Tutorial::touch_to_continue() {
    if (step_ < 0 || !over_) return;
    if (line_ + 1 < texts_.tutorial_script[static_cast<size_t>(step_)].size()) {
        ++line_;
        start_line();
        return;
    }
    end_step();
}

void Tutorial::end_step() {
    const int finished = step_;
    step_ = -1;
    point_at(true, finished);
    services_.save.advance_tutorial();
    dialogue->set_active(false);
    if (services_.save.tutorial_done()) skip();
}

void Tutorial::point_at(bool shown, int pos) {
    pointed_ = shown ? pos : -1;
    pointer->set_active(shown);
    place_pointer();
}

eng::Node* Tutorial::pointed_control() const {
    if (pointed_ < 0 || !target_of) return nullptr;
    eng::Node* n = target_of(pointed_);
    return n && n->active_in_hierarchy() ? n : nullptr;
}

void Tutorial::place_pointer() {
    if (pointed_ < 0) return;
    eng::Node* target = pointed_control();
    if (!target && pointed_ >= Save::kTutorialSteps - 1 && services_.save.tutorial_done()) {
        point_at(false, -1);
        return;
    }
    // Over a control's middle while it is on the screen; off the screen while the step
    // has nothing to point at (a dialogue or a window covers the screen meanwhile).
    std::optional<eng::Rect> at =
        target && !dialogue->active_self() ? engine().button_rect(*target) : std::nullopt;
    // Its fingertip (the picture's upper left) on the middle, the hand below and to the
    // right, so the control's own label stays readable.
    pointer->set_position(at ? at->center + kFingertipOffset : kOffScreen);
}

void Tutorial::skip() {
    services_.save.finish_tutorial();
    if (eng::Node* tabs = tab_bar_.child(1)) make_usable(*tabs, true);
    make_usable(mission_page_, true);
    if (locked_while_running) locked_while_running->set_interactable(true);
    node().set_active(false);
}

}  // namespace jq
