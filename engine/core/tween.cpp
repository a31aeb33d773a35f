/*
 * Animates a node's position or scale. to() records the node's current value as the start and
 * queues an item; advance() adds the frame's time, writes the eased value to the node and drops
 * finished items. Items hold a bare node pointer, so a node must be cancelled before it is
 * destroyed mid-tween.
 */
#include "engine/core/tween.h"

#include <algorithm>

#include "engine/core/node.h"

namespace eng {

float ease(Ease e, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    switch (e) {
        case Ease::kLinear:
            return t;
        case Ease::kOutQuad:
            return 1.0f - (1.0f - t) * (1.0f - t);
        case Ease::kInQuad:
            return t * t;
        case Ease::kOutBack: {
            // Overshoots a little past the end and settles back onto it.
            constexpr float kC1 = 1.70158f;
            constexpr float kC3 = kC1 + 1.0f;
            const float u = t - 1.0f;
            if (t >= 1.0f) return 1.0f;
            // At t = 0.5, u is -0.5 and this gives 1 - 0.338 + 0.425, about 1.088, already beyond
            // the end.
            return 1.0f + kC3 * u * u * u + kC1 * u * u;
        }
    }
    return t;
}

void Tweens::to(Node& node, Target target, Vec2 end, double duration, Ease e, std::function<void()> done,
                bool real_time) {
    const Vec2 from = target == Target::kPosition ? node.position() : node.scale();
    // The replaced tween's done callback is dropped without being called.
    std::erase_if(items_, [&](const Item& it) { return it.node == &node && it.target == target; });
    items_.push_back({&node, target, from, end, duration, 0.0, e, real_time, std::move(done)});
}

void Tweens::cancel(const Node& node) {
    std::erase_if(items_, [&](const Item& it) { return it.node == &node; });
}

bool Tweens::running(const Node& node) const {
    return std::any_of(items_.begin(), items_.end(), [&](const Item& it) { return it.node == &node; });
}

void Tweens::advance(double dt, double real_dt) {
    std::vector<std::function<void()>> finished;
    for (auto it = items_.begin(); it != items_.end();) {
        it->elapsed += it->real_time ? real_dt : dt;
        // A zero or negative duration ends on the first advance, which also keeps the division
        // below from dividing by zero.
        const bool end = it->duration <= 0.0 || it->elapsed >= it->duration;
        const float t = end ? 1.0f : static_cast<float>(it->elapsed / it->duration);
        const float k = ease(it->ease, t);
        const Vec2 v = end ? it->to : it->from + (it->to - it->from) * k;
        if (it->target == Target::kPosition) {
            it->node->set_position(v);
        } else {
            it->node->set_scale(v);
        }
        if (end) {
            if (it->done) finished.push_back(std::move(it->done));
            it = items_.erase(it);
        } else {
            ++it;
        }
    }
    // Callbacks wait until the loop is over, since one that calls to() or cancel() changes items_
    // and would invalidate the iterator.
    for (auto& f : finished) f();
}

}  // namespace eng
