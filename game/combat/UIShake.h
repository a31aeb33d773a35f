#pragma once
// Shakes its object for a tenth of a second on every hit, harder on critical hits,
// and always comes to rest exactly where it started.
#include "engine/core/math.h"
#include "engine/core/node.h"

namespace jq {

class UIShake : public eng::Behaviour {
public:
    void HitShake();
    void HitShake_Cri();
    float shakeTime = -1.0f;
    float shakeAmount = 0.1f;
    float decreaseFactor = 1.0f;
    eng::Vec2 originalPos{0, 0};

protected:
    void awake() override;
    void update() override;
};

}  // namespace jq
