#pragma once
// The animated figure of one hero: its standing and sitting pictures and its animator.
#include <string>

#include "engine/core/animator.h"
#include "engine/core/node.h"

namespace jq {

// The animated figure of one hero (the party's children 0..5), made with the animator
// of its model (its child 0).
class HeroFigure : public eng::Behaviour {
public:
    explicit HeroFigure(eng::Animator& model) : animator(&model) {}

    static constexpr float kFigureWidth = 1.28f;
    static constexpr float kFigureHeight = 1.6f;
    eng::Animator* const animator;
    // The standing figure and the sitting one at the campfire.
    std::string fight_sprite;
    std::string rest_sprite;
    void play_animation(const std::string& state);
    void play_arrival(bool debut) { play_animation(debut ? "Jump" : "Walk"); }
    // Shows the sitting or the standing figure.
    void pose(bool resting);

protected:
    void awake() override;
};

}  // namespace jq
