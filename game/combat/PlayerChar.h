#pragma once
// The animated figure of one hero: its standing and sitting pictures and its animator.
#include <string>

#include "engine/core/animator.h"
#include "engine/core/node.h"

namespace jq {

// The animated figure of one hero (the party's children 0..5), made with the animator
// of its model (its child 0).
class PlayerChar : public eng::Behaviour {
public:
    explicit PlayerChar(eng::Animator& model) : anim(&model) {}

    static constexpr float kFigureWidth = 1.28f;
    static constexpr float kFigureHeight = 1.6f;
    eng::Animator* const anim;
    // The standing figure and the sitting one at the campfire.
    std::string FightSprite;
    std::string RestSprite;
    void AnimPlay(const std::string& state);
    void ChangeAnim(bool Debut) { AnimPlay(Debut ? "Jump" : "Walk"); }
    // Shows the sitting or the standing figure.
    void Pose(bool resting);

protected:
    void awake() override;
};

}  // namespace jq
