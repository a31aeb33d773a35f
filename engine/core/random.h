#pragma once
// The one seedable random source of the game logic.
// Integers are uniform over [min, max) (the upper bound is never drawn),
// floats over [min, max] with both bounds reachable.
#include <cstdint>
#include <random>

#include "engine/core/math.h"

namespace eng {

class Random {
public:
    explicit Random(uint64_t seed = 0x5EED) : gen_(seed) {}
    void seed(uint64_t s) { gen_.seed(s); }

    // Uniform integer in [min, max); returns min when max <= min.
    int range(int min, int max);
    // Uniform float in [min, max], both ends included.
    float range(float min, float max);
    // Uniform point inside the unit sphere (rejection sampling).
    Vec3 inside_unit_sphere();

private:
    std::mt19937_64 gen_;
};

}  // namespace eng
