/*
 * Shows one reusable toast, built on the first call to show. Each call rewrites the text, refits
 * the plate and restarts the countdown left_, which update runs down in unscaled time and turns
 * into the fade.
 */
#include "game/presentation/ToastPool.h"

#include <algorithm>

#include "engine/core/engine.h"

namespace jq {

namespace {
constexpr float kBelowTop = 200.0f;  // canvas units from the top edge to the plate's middle
constexpr eng::Vec2 kPadding{80.0f, 36.0f};
constexpr int kTextSize = 34;
}  // namespace

void ToastPool::build() {
    toast_ = &node().add_child("Toast");
    toast_->set_anchor(eng::AnchorX::kCenter, eng::AnchorY::kTop);
    toast_->set_position({0, -kBelowTop});
    fade_ = &toast_->add<eng::Group>();
    fade_->set_blocks_raycasts(false);
    plate_ = &toast_->add_child("Plate");
    plate_->add<eng::Panel>(eng::Color::rgb(0x2A1E36, 0.92f));
    eng::Node& line = toast_->add_child("Text");
    text_ = &line.add<eng::Text>("", kTextSize, eng::kWhite);
    // The shop's toasts colour the item's name.
    text_->set_rich(true);
}

void ToastPool::show(const std::string& content) {
    log_.line("提示訊息：" + content);
    if (!toast_) build();
    text_->set_text(content);
    float width = 0.0f;
    for (const auto& l : text_->layout()) width = std::max(width, l.width);
    // The plate follows the widest line, but its height allows for one line: 34 * 1.25 + 36 =
    // 78.5.
    plate_->set_size({width + kPadding.x, static_cast<float>(kTextSize) * 1.25f + kPadding.y});
    fade_->set_alpha(1.0f);
    toast_->set_active(true);
    left_ = kShownFor;
}

std::string ToastPool::shown_text() const {
    return toast_ && toast_->active_self() && left_ > 0.0 ? text_->text() : std::string();
}

void ToastPool::update() {
    if (!toast_ || left_ <= 0.0) return;
    left_ -= engine().clock().unscaled_delta_time();
    // The ratio is clamped to 1 until the last 0.4 seconds; with 0.2 seconds left the alpha is
    // 0.5.
    fade_->set_alpha(static_cast<float>(std::clamp(left_ / kFadeFor, 0.0, 1.0)));
    if (left_ <= 0.0) toast_->set_active(false);
}

}  // namespace jq
