#pragma once
// The first screen: the game's name, a line of Hangul in rich text, a picture and a
// button that plays a sound and counts its presses in the store.
#include "engine/core/audio_source.h"
#include "engine/core/node.h"

namespace eng {
class Engine;
}

namespace jq {

class StartScreen : public eng::Behaviour {
public:
    void OnPress();

protected:
    void awake() override;

private:
    eng::AudioSource* sound_ = nullptr;
};

void build_start_scene(eng::Engine& engine, eng::Node& root);

}  // namespace jq
