#pragma once
// Gives the text widget on its object the scene's text for the stored language
// (`Localization`), once, when the object wakes, and then turns itself off.
#include "engine/core/node.h"
#include "game/presentation/Localization.h"
#include "game/save/Save.h"

namespace jq {

class LocalizedText : public eng::Behaviour {
public:
    LocalizedText(Localization texts, Save save) : texts_(std::move(texts)), save_(save) {}

protected:
    void awake() override;

private:
    Localization texts_;
    Save save_;
};

}  // namespace jq
