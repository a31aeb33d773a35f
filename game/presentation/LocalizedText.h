#pragma once
// Gives the text widget on its object the scene's text for the stored language
// (`Localization`), once, when the object wakes, and then turns itself off.
#include "engine/core/node.h"
#include "game/presentation/Localization.h"

namespace jq {

class LocalizedText : public eng::Behaviour {
public:
    explicit LocalizedText(Localization texts) : texts_(std::move(texts)) {}

protected:
    void awake() override;

private:
    Localization texts_;
};

}  // namespace jq
