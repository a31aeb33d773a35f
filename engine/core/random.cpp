#include "engine/core/random.h"

namespace eng {

int Random::range(int min, int max) {
    if (max <= min) return min;
    std::uniform_int_distribution<int64_t> dist(min, static_cast<int64_t>(max) - 1);
    return static_cast<int>(dist(gen_));
}

float Random::range(float min, float max) {
    if (!(max > min)) return min;
    // Draw a 24-bit integer and map it onto [0, 1] inclusive, so both bounds can
    // come out (std::uniform_real_distribution excludes the upper one).
    constexpr uint32_t kSteps = (1u << 24) - 1;
    std::uniform_int_distribution<uint32_t> dist(0, kSteps);
    const float t = static_cast<float>(dist(gen_)) / static_cast<float>(kSteps);
    if (t >= 1.0f) return max;
    return min + (max - min) * t;
}

Vec3 Random::inside_unit_sphere() {
    for (;;) {
        const Vec3 p{range(-1.0f, 1.0f), range(-1.0f, 1.0f), range(-1.0f, 1.0f)};
        if (p.x * p.x + p.y * p.y + p.z * p.z <= 1.0f) return p;
    }
}

}  // namespace eng
