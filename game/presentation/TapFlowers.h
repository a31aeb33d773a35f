#pragma once
// A flower that blossoms wherever the screen is touched, also while the tutorial runs.
// The flowers are pooled: a hidden one is reused, a new one is made only when every
// flower is in use, so the pool grows to the most shown at once.
#include <deque>
#include <vector>

#include "engine/core/node.h"

namespace jq {

class TapFlowers : public eng::Behaviour {
public:
    static constexpr int kInitialSize = 3;
    static constexpr double kShownFor = 1.2;  // seconds

    // Shows a flower at a canvas point.
    void reuse(eng::Vec2 at);
    // Flowers made so far, and those ready for use.
    int made() const { return static_cast<int>(flowers_.size()); }
    int ready() const { return static_cast<int>(ready_.size()); }

protected:
    void awake() override;
    void update() override;

private:
    struct Flower {
        eng::Node* node;
        double hide_at;
    };
    eng::Node& make();
    std::vector<Flower> flowers_;
    std::deque<size_t> ready_;  // first in, first out
};

}  // namespace jq
