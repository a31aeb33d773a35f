/*
 * Emits, moves and draws short-lived particles described by def_. play starts a burst and, with a
 * positive rate, a steady flow; update adds new particles, moves them all and drops the expired
 * ones, and draw turns the rest into commands. Positions are kept relative to the emitter and get
 * their place and scale only in draw, so living particles follow a moving node.
 */
#include "engine/core/particles.h"

#include <cmath>

#include "engine/core/engine.h"

namespace eng {

void Particles::play() {
    emitting_ = def_.rate > 0.0f;
    emit_time_ = 0.0f;
    carry_ = 0.0f;
    emit(def_.burst);
}

// Living particles play out to their end; clear removes them at once.
void Particles::stop() { emitting_ = false; }

void Particles::clear() {
    parts_.clear();
    emitting_ = false;
}

void Particles::emit(int n) {
    for (int i = 0; i < n; ++i) {
        Vec2 p{0, 0};
        switch (def_.shape) {
            case EmitShape::kPoint:
                break;
            case EmitShape::kCircle: {
                const float a = rng_.range(0.0f, 6.2831853f);
                // The square root spreads the points evenly over the disc: a draw of 0.25 gives
                // half the radius, and that inner circle holds a quarter of the area.
                const float r = def_.extent.x * std::sqrt(rng_.range(0.0f, 1.0f));
                p = {std::cos(a) * r, std::sin(a) * r};
                break;
            }
            case EmitShape::kRing: {
                const float a = rng_.range(0.0f, 6.2831853f);
                p = {std::cos(a) * def_.extent.x, std::sin(a) * def_.extent.x};
                break;
            }
            case EmitShape::kBox:
                p = {rng_.range(-def_.extent.x, def_.extent.x), rng_.range(-def_.extent.y, def_.extent.y)};
                break;
            case EmitShape::kLine:
                p = {rng_.range(-def_.extent.x, def_.extent.x), 0};
                break;
        }
        // The spread is centred on the angle, in degrees: angle 90 with spread 30 gives 75 to 105.
        const float ang = (def_.angle + rng_.range(-def_.spread * 0.5f, def_.spread * 0.5f)) * 0.0174533f;
        const float sp = rng_.range(def_.speed_min, def_.speed_max);
        parts_.push_back({p + def_.origin,
                          {std::cos(ang) * sp, std::sin(ang) * sp},
                          0.0f,
                          rng_.range(def_.life_min, def_.life_max)});
    }
}

void Particles::update() {
    const float dt = static_cast<float>(engine().clock().delta_time());
    if (emitting_) {
        emit_time_ += dt;
        carry_ += def_.rate * dt;
        const int n = static_cast<int>(carry_);
        // The fraction is carried over so low rates still emit: at 0.8 particles per frame the
        // first frame emits none, the second emits 1 and keeps 0.6.
        carry_ -= static_cast<float>(n);
        emit(n);
        // A duration of zero or less keeps the flow going until stop or clear.
        if (def_.duration > 0.0f && emit_time_ >= def_.duration) emitting_ = false;
    }
    for (auto& p : parts_) {
        p.vel = p.vel + def_.gravity * dt;
        p.pos = p.pos + p.vel * dt;
        p.age += dt;
    }
    std::erase_if(parts_, [](const P& p) { return p.age >= p.life; });
}

void Particles::draw(const Placement& at, DrawList& out) {
    // -2 marks a picture not looked up yet, so the lookup by name is not repeated for each frame;
    // -1 stands for no sprite.
    if (image_ == -2) image_ = def_.sprite.empty() ? -1 : engine().resources().image(def_.sprite);
    for (const auto& p : parts_) {
        const float t = p.life > 0 ? p.age / p.life : 1.0f;
        auto lerp = [t](float a, float b) { return a + (b - a) * t; };
        DrawCmd cmd;
        cmd.kind = def_.sprite.empty() ? DrawKind::kDot : DrawKind::kImage;
        cmd.image = image_;
        const float s = lerp(def_.size_start, def_.size_end);
        cmd.dst = {{at.center.x + p.pos.x * at.scale.x, at.center.y + p.pos.y * at.scale.y},
                   {s * at.scale.x, s * at.scale.y}};
        cmd.color =
            Color{lerp(def_.color_start.r, def_.color_end.r), lerp(def_.color_start.g, def_.color_end.g),
                  lerp(def_.color_start.b, def_.color_end.b), lerp(def_.color_start.a, def_.color_end.a)} *
            at.tint;
        cmd.color = at.shaded(cmd.color);
        cmd.saturation = at.saturation;
        if (cmd.color.a > 0.0f) out.cmds.push_back(std::move(cmd));
    }
}

}  // namespace eng
