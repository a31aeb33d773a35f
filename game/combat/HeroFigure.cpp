#include "game/combat/HeroFigure.h"

#include "engine/core/widgets.h"

namespace jq {

void HeroFigure::awake() { play_animation("Rest"); }

void HeroFigure::play_animation(const std::string& state) { animator->play(state); }

void HeroFigure::pose(bool resting) {
    eng::Node* model = node().child(0);
    if (!model) return;
    if (auto* img = model->get<eng::Image>()) img->set_sprite(resting ? rest_sprite : fight_sprite);
    // The sitting figure is square, the standing one 4:5; both stand on the same ground.
    const eng::Vec2 size =
        resting ? eng::Vec2{kFigureWidth, kFigureWidth} : eng::Vec2{kFigureWidth, kFigureHeight};
    model->set_size(size);
    model->set_position({0.0f, size.y * 0.5f - 0.8f});
    // A decoration drawn over the figure (Jaeyeol's hat) follows the pose.
    if (eng::Node* hat = model->find("Hat")) {
        hat->set_size(size);
        if (auto* img = hat->get<eng::Image>()) {
            img->set_sprite(resting ? "Character/Battle/Jaeyeol_Rest" : "Character/Battle/Jaeyeol");
        }
    }
}

}  // namespace jq
