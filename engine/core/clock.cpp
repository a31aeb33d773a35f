#include "engine/core/clock.h"

#include <algorithm>

namespace eng {

int Clock::advance(double real_dt) {
    real_dt = std::clamp(real_dt, 0.0, kMaxFrame);
    ++frame_;
    real_delta_ = real_dt;
    real_time_ += real_dt;
    delta_ = real_dt * scale_;
    time_ += delta_;
    accumulator_ = std::min(accumulator_ + delta_, kMaxFrame);
    int steps = 0;
    // A small tolerance keeps 0.02-s steps exact when frames are exact fractions.
    while (accumulator_ + 1e-9 >= kFixedStep) {
        accumulator_ -= kFixedStep;
        ++steps;
    }
    return steps;
}

}  // namespace eng
