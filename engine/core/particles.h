#pragma once
// Particle effects described as data: where particles start, how many, their colours,
// lifetime and motion. They draw as soft dots (or a picture) and use their own random
// source, so visual effects never change the game's draws.
#include <string>
#include <vector>

#include "engine/core/node.h"
#include "engine/core/random.h"
#include "engine/core/widgets.h"

namespace eng {

enum class EmitShape { kPoint, kCircle, kRing, kBox, kLine };

struct EmitterDef {
    EmitShape shape = EmitShape::kPoint;
    Vec2 extent{0, 0};      // radius (x) for circle/ring, half size for box/line
    Vec2 origin{0, 0};      // centre of the shape, relative to the node
    int burst = 20;         // particles at play()
    float rate = 0.0f;      // particles per second while playing (0: burst only)
    float duration = 0.0f;  // seconds of emission for a rate emitter (0: until stop())
    float life_min = 0.4f, life_max = 0.8f;
    float speed_min = 100.0f, speed_max = 200.0f;  // node units per second
    float angle = 90.0f;                           // direction, degrees (90 = up)
    float spread = 360.0f;                         // total cone, degrees
    Vec2 gravity{0, 0};
    float size_start = 18.0f, size_end = 4.0f;
    Color color_start{1, 1, 1, 1};
    Color color_end{1, 1, 1, 0};
    std::string sprite;  // picture instead of a dot
};

class Particles : public Graphic {
public:
    explicit Particles(EmitterDef def = {}) : def_(std::move(def)) {}
    void set_def(EmitterDef d) { def_ = std::move(d); }
    const EmitterDef& def() const { return def_; }
    void play();
    void stop();  // stops emitting; live particles fade out
    void clear();
    bool playing() const { return emitting_ || !parts_.empty(); }
    size_t live_count() const { return parts_.size(); }
    void draw(const Placement& at, DrawList& out) override;

protected:
    void update() override;
    void on_disable() override { clear(); }

private:
    struct P {
        Vec2 pos, vel;
        float age, life;
    };
    void emit(int n);
    EmitterDef def_;
    std::vector<P> parts_;
    Random rng_{0xF00D};
    bool emitting_ = false;
    float emit_time_ = 0.0f;
    float carry_ = 0.0f;
    int image_ = -2;
};

}  // namespace eng
