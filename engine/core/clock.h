#pragma once
// Frame timing: the real frame duration, the global time scale, the scaled game
// clock and the fixed step, which follows the time scale (a fixed step is 0.02 s
// of scaled time, so at scale 0.05 it comes 20 times less often in real time).
#include <cstdint>

namespace eng {

class Clock {
public:
    static constexpr double kFixedStep = 0.02;
    // Longest real frame taken into account, so a stall does not fire a storm of
    // fixed steps (the accumulator is capped as well).
    static constexpr double kMaxFrame = 0.25;

    // Advances by one frame of `real_dt` seconds; returns how many fixed steps are due.
    int advance(double real_dt);

    double delta_time() const { return delta_; }  // scaled frame duration
    double unscaled_delta_time() const { return real_delta_; }
    double time() const { return time_; }  // scaled game clock
    double unscaled_time() const { return real_time_; }
    double fixed_time() const { return fixed_time_; }
    uint64_t frame() const { return frame_; }
    float time_scale() const { return scale_; }
    void set_time_scale(float s) { scale_ = s < 0.0f ? 0.0f : s; }
    void on_fixed_step() { fixed_time_ += kFixedStep; }

private:
    double delta_ = 0.0;
    double real_delta_ = 0.0;
    double time_ = 0.0;
    double real_time_ = 0.0;
    double fixed_time_ = 0.0;
    double accumulator_ = 0.0;
    uint64_t frame_ = 0;
    float scale_ = 1.0f;
};

}  // namespace eng
