#pragma once
// Tweens of a node's local position or scale over a duration of game time.
#include <functional>
#include <vector>

#include "engine/core/math.h"

namespace eng {

class Node;

enum class Ease { kLinear, kOutBack, kOutQuad, kInQuad };

// Ease functions map 0..1 to progress; both end points are exact (0 -> 0, 1 -> 1).
float ease(Ease e, float t);

class Tweens {
public:
    enum class Target { kPosition, kScale };
    // Starts a tween; a running tween of the same node and target is replaced.
    void to(Node& node, Target target, Vec2 end, double duration, Ease e = Ease::kLinear,
            std::function<void()> done = nullptr, bool real_time = false);
    void cancel(const Node& node);
    bool running(const Node& node) const;
    size_t count() const { return items_.size(); }
    // Advances every tween by the frame's durations; finished ones land exactly on their end.
    void advance(double dt, double real_dt);

private:
    struct Item {
        Node* node;
        Target target;
        Vec2 from;
        Vec2 to;
        double duration;
        double elapsed;
        Ease ease;
        bool real_time;
        std::function<void()> done;
    };
    std::vector<Item> items_;
};

}  // namespace eng
