#pragma once
// Shakes its object for a tenth of a second on every hit, harder on critical hits,
// and always comes to rest exactly where it started.
#include "engine/core/math.h"
#include "engine/core/node.h"

namespace eng {
class Random;
}

namespace jq {

class ScreenShake : public eng::Behaviour {
public:
    explicit ScreenShake(eng::Random& random) : random_(random) {}

    void shake_hit();
    void shake_critical_hit();
    float time_left = -1.0f;
    float amplitude = 0.1f;
    float decay_rate = 1.0f;
    eng::Vec2 rest_position{0, 0};

protected:
    void awake() override;
    void update() override;

private:
    eng::Random& random_;
};

}  // namespace jq
