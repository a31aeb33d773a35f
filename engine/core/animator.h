#pragma once
// Animators: named states played from their start, and bool parameters that switch
// states. Each state is a procedural look (a preset that moves, scales, tints or fades
// what is drawn for the node and its children, never its own position or scale).
#include <map>
#include <string>
#include <vector>

#include "engine/core/node.h"

namespace eng {

enum class Look {
    kNone,
    kIdle,   // slow breathing
    kWalk,   // bobbing steps
    kJump,   // one hop
    kHit,    // white flash and a recoil away from the facing
    kDie,    // fades out and sinks
    kLunge,  // dashes forward and back (attacks)
    kGlow,   // pulses bright (casting)
    kRest,   // sitting, slow sway
    kPop,    // grows from nothing with a small overshoot
    kPulse,  // repeating gentle scale pulse
    kShake,  // quick side-to-side shake
    kFadeIn,
    kFadeOut,
    kFlip,    // turns over around the vertical axis (a card)
    kZoom,    // grows a little and stays
    kSpin,    // turns around
    kUnzoom,  // starts at Zoom's size and settles back to normal
};

struct StateDef {
    Look look = Look::kNone;
    float duration = 0.5f;
    bool loop = false;
    std::string next;  // state after a non-looping one ends ("" stays on the last pose)
    float strength = 1.0f;
};

class Animator : public Component {
public:
    void add_state(const std::string& name, StateDef def);
    void set_default(const std::string& name) { default_ = name; }
    // Plays a state from its start (also the one already playing).
    void play(const std::string& name);
    const std::string& current() const { return current_; }
    bool has_state(const std::string& name) const { return states_.count(name) != 0; }
    float state_time() const { return time_; }
    bool state_finished() const;

    void set_bool(const std::string& name, bool value);
    bool get_bool(const std::string& name) const;
    // When parameter `param` becomes `value`, the animator plays `state`.
    void add_transition(const std::string& param, bool value, const std::string& state);

    // +1 when the figure faces right, -1 when it faces left (recoils and lunges use it).
    void set_facing(float f) { facing_ = f; }
    bool animating() const;

protected:
    void awake() override;
    void update() override;
    void on_disable() override;

private:
    void apply();
    struct Transition {
        std::string param;
        bool value;
        std::string state;
    };
    std::map<std::string, StateDef> states_;
    std::map<std::string, bool> bools_;
    std::vector<Transition> transitions_;
    std::string default_;
    std::string current_;
    float time_ = 0.0f;
    float facing_ = 1.0f;
};

}  // namespace eng
