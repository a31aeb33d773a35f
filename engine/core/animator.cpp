/*
 * Plays one named state at a time by turning its elapsed time into a pose, written to the node's
 * visual and read when the frame is gathered for drawing. play() is the single way into a state:
 * awake(), a changed parameter and the end of a state with a successor all go through it. update()
 * then moves the time on and apply() computes the pose afresh from the time alone, so no pose
 * depends on the one before.
 */
#include "engine/core/animator.h"

#include <algorithm>
#include <cmath>

#include "engine/core/engine.h"

namespace eng {

namespace {
constexpr float kPi = 3.14159265f;
}

// The first state added becomes the default unless one is already set. Adding a name again
// replaces its definition without restarting it if it is playing.
void Animator::add_state(const std::string& name, StateDef def) {
    states_[name] = std::move(def);
    if (default_.empty()) default_ = name;
}

void Animator::awake() {
    // A state played before waking is kept; the default only fills an empty place.
    if (current_.empty() && !default_.empty()) play(default_);
}

// The pose is applied at once, so the old state's last pose is not drawn again. An unknown name is
// accepted too: it gives the neutral pose and counts as finished.
void Animator::play(const std::string& name) {
    current_ = name;
    time_ = 0.0f;
    apply();
}

// A looping state never finishes, while an unknown one counts as finished, so code waiting on it
// is not held up.
bool Animator::state_finished() const {
    auto it = states_.find(current_);
    if (it == states_.end()) return true;
    return !it->second.loop && time_ >= it->second.duration;
}

bool Animator::animating() const {
    auto it = states_.find(current_);
    if (it == states_.end()) return false;
    // A loop without a look changes nothing on screen, so it doesn't count as animating.
    return it->second.loop ? it->second.look != Look::kNone : time_ < it->second.duration;
}

void Animator::set_bool(const std::string& name, bool value) {
    const bool old = get_bool(name);
    bools_[name] = value;
    // Only a change fires a transition. A parameter never set reads as false, so setting it to
    // false first does nothing.
    if (old == value) return;
    for (const auto& t : transitions_) {
        // The first match in the order of adding wins; later ones for the same parameter and value
        // are not reached.
        if (t.param == name && t.value == value) {
            play(t.state);
            break;
        }
    }
}

bool Animator::get_bool(const std::string& name) const {
    auto it = bools_.find(name);
    return it != bools_.end() && it->second;
}

void Animator::add_transition(const std::string& param, bool value, const std::string& state) {
    transitions_.push_back({param, value, state});
}

void Animator::update() {
    auto it = states_.find(current_);
    if (it == states_.end()) return;
    // Scaled time: at time scale 0 the pose stands still.
    time_ += static_cast<float>(engine().clock().delta_time());
    const StateDef& def = it->second;
    // Time past the end is dropped: a 0.5 s state noticed at 0.51 s starts its successor at 0, not
    // at 0.01.
    if (!def.loop && time_ >= def.duration && !def.next.empty()) {
        play(def.next);
        return;
    }
    apply();
}

// Clears the pose so that none is left on the node. The state and its time are kept, and the next
// update() goes on from there.
void Animator::on_disable() { node().visual() = Node::Visual{}; }

void Animator::apply() {
    Node::Visual v;
    auto it = states_.find(current_);
    if (it == states_.end()) {
        node().visual() = v;
        return;
    }
    const StateDef& d = it->second;
    // A state of no duration shows its end pose at once (a hidden overlay stays hidden).
    const float dur = std::max(d.duration, 0.001f);
    // Progress from 0 to 1. At 1.2 s, a 0.5 s loop is at 0.2 / 0.5 = 0.4, while a state played
    // once is held at 1.
    const float t = d.duration <= 0.0f ? 1.0f
                    : d.loop           ? std::fmod(time_, dur) / dur
                                       : std::min(time_ / dur, 1.0f);
    const float k = d.strength;
    // Offsets are fractions of the node's height, so a look suits figures of any size; a node
    // without a height counts as 1 unit.
    const float size = std::max(node().size().y, 1.0f);
    switch (d.look) {
        case Look::kNone:
            break;
        case Look::kIdle:
            // The offset is half the growth, which keeps the feet still: a figure 100 units tall
            // grows by 2.5 and its centre rises by 1.25.
            v.scale = {1.0f, 1.0f + 0.025f * k * std::sin(t * 2 * kPi)};
            v.offset.y = size * 0.0125f * k * std::sin(t * 2 * kPi);
            break;
        case Look::kWalk:
            // The absolute value gives two bobs in a cycle, one for each lean of the rotation.
            v.offset.y = size * 0.05f * k * std::fabs(std::sin(t * 2 * kPi));
            v.rotation = 3.0f * k * std::sin(t * 2 * kPi);
            break;
        case Look::kJump:
            // 4t(1 - t) is 0 at both ends and 1 halfway, so a 100-unit figure peaks at 45 units.
            v.offset.y = size * 0.45f * k * 4 * t * (1 - t);
            break;
        case Look::kHit:
            v.flash = 1.0f - t;
            v.offset.x = -facing_ * size * 0.08f * k * std::sin(t * kPi);
            v.tint = {1.0f, 0.75f + 0.25f * t, 0.75f + 0.25f * t, 1.0f};
            break;
        case Look::kDie:
            v.tint.a = 1.0f - t;
            v.offset.y = -size * 0.15f * t;
            v.scale = {1.0f, 1.0f - 0.2f * t};
            break;
        case Look::kLunge:
            v.offset.x = facing_ * size * 0.35f * k * std::sin(t * kPi);
            break;
        case Look::kGlow:
            v.flash = 0.45f * k * std::sin(t * kPi);
            v.scale = {1.0f + 0.06f * std::sin(t * kPi), 1.0f + 0.06f * std::sin(t * kPi)};
            break;
        case Look::kRest:
            v.rotation = 2.0f * std::sin(t * 2 * kPi);
            v.scale = {1.0f, 1.0f + 0.015f * std::sin(t * 2 * kPi)};
            break;
        case Look::kPop: {
            const float s = ease(Ease::kOutBack, t);
            v.scale = {s, s};
            break;
        }
        case Look::kPulse: {
            const float s = 1.0f + 0.06f * k * std::sin(t * 2 * kPi);
            v.scale = {s, s};
            break;
        }
        case Look::kShake:
            // Four full swings, dying away to nothing at t = 1.
            v.offset.x = size * 0.04f * k * std::sin(t * 8 * kPi) * (1 - t);
            break;
        case Look::kFadeIn:
            v.tint.a = t;
            break;
        case Look::kFadeOut:
            v.tint.a = 1 - t;
            break;
        case Look::kFlip:
            // The width shrinks to 0 at t = 0.5 and grows back, without ever turning negative and
            // mirroring the picture.
            v.scale = {std::fabs(std::cos(t * kPi)), 1.0f};
            break;
        case Look::kZoom: {
            const float s = 1.0f + 0.25f * k * ease(Ease::kOutQuad, t);
            v.scale = {s, s};
            break;
        }
        case Look::kSpin:
            v.rotation = 360.0f * t;
            break;
        case Look::kUnzoom: {
            // Starts at 1.25 for strength 1, just where kZoom ends at the same strength, so one
            // can follow the other without a jump.
            const float s = 1.0f + 0.25f * k * (1.0f - ease(Ease::kOutQuad, t));
            v.scale = {s, s};
            break;
        }
    }
    node().visual() = v;
}

}  // namespace eng
