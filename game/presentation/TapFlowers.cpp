/*
 * Keeps a growing pool of flower nodes and shows one at each press of the pointer. The queue
 * ready_ holds indices into flowers_, which stay valid because flowers are added at the end and
 * not removed.
 */
#include "game/presentation/TapFlowers.h"

#include "engine/core/engine.h"
#include "engine/core/widgets.h"

namespace jq {

// Leaves the new flower out of ready_: awake queues it, while reuse shows it at once.
eng::Node& TapFlowers::make() {
    eng::Node& n = node().add_child("Flower_" + std::to_string(flowers_.size()));
    n.set_size({120, 120});
    n.add<eng::Image>("Image/UI/TapFlower");
    n.set_active(false);
    flowers_.push_back({&n, 0.0});
    return n;
}

void TapFlowers::awake() {
    for (int i = 0; i < kInitialSize; ++i) {
        make();
        ready_.push_back(flowers_.size() - 1);
    }
}

void TapFlowers::reuse(eng::Vec2 at) {
    size_t i = 0;
    if (ready_.empty()) {
        make();
        i = flowers_.size() - 1;
    } else {
        i = ready_.front();
        ready_.pop_front();
    }
    Flower& f = flowers_[i];
    f.node->set_position(at);
    f.node->set_active(true);
    f.hide_at = engine().clock().unscaled_time() + kShownFor;
}

void TapFlowers::update() {
    const double now = engine().clock().unscaled_time();
    for (size_t i = 0; i < flowers_.size(); ++i) {
        Flower& f = flowers_[i];
        // The active check keeps a hidden flower from being queued twice.
        if (f.node->active_self() && now >= f.hide_at) {
            f.node->set_active(false);
            ready_.push_back(i);
        }
    }
    const eng::Input& input = engine().input();
    if (input.pointer_down()) reuse(input.pointer_position());
}

}  // namespace jq
