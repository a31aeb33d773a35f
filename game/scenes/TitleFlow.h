#pragma once
// The title scene: the title music at the stored level, the stored text language,
// a touch-to-start control that appears after 1.5 s, and the load of the main scene
// "Lobby" behind a loading bar whose percentage runs 10 points ahead of the load.
#include <string>

#include "engine/core/audio_source.h"
#include "engine/core/node.h"
#include "game/save/Services.h"

namespace eng {
class Image;
class Text;
}  // namespace eng

namespace jq {

class TitleFlow : public eng::Behaviour {
public:
    explicit TitleFlow(const Services& services) : services_(services) {}

    static constexpr double kTouchDelay = 1.5;
    static constexpr double kLoadingDelay = 0.5;

    // Set by the scene after construction; checked when the title wakes.
    eng::AudioSource* title_music = nullptr;
    eng::Node* touch_to_start = nullptr;
    eng::Node* loading_bar = nullptr;
    eng::Image* loading_fill = nullptr;
    eng::Text* loading_text = nullptr;
    eng::Text* language_text = nullptr;
    int loading = 0;

    // The touch-to-start control: begins the load.
    void enter_lobby();
    // The label of a stored "Language": 0 繁體中文, 1 English with a red "(Bata)" line,
    // 2 日本語, anything else empty.
    static std::string language_name(int language);
    // The percentage shown for a load progress 0..1: ten points ahead, at most 100.
    static int loading_percent(float progress);

protected:
    void awake() override;
    void start() override;

private:
    eng::Task show_touch();
    eng::Task enter();
    void show_loading(float progress);
    Services services_;
};

}  // namespace jq
