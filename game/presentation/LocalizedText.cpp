/*
 * Sets the text of the widget on its own node and then disables itself, even when the node has no
 * such widget.
 */
#include "game/presentation/LocalizedText.h"

#include "engine/core/engine.h"
#include "engine/core/widgets.h"
#include "game/save/Save.h"

namespace jq {

void LocalizedText::awake() {
    if (auto* text = node().get<eng::Text>()) {
        text->set_text(texts_.text_for(save_.text_column()));
    }
    set_enabled(false);
}

}  // namespace jq
