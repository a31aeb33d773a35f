#include "game/presentation/LocalizedText.h"

#include "engine/core/engine.h"
#include "engine/core/settings_store.h"
#include "engine/core/widgets.h"
#include "game/save/StoredKeys.h"

namespace jq {

void LocalizedText::awake() {
    // Localization::text_for reads column 0 for any "Language" but 1.
    if (auto* text = node().get<eng::Text>()) {
        text->set_text(texts_.text_for(engine().store().get_int(keys::kLanguage)));
    }
    set_enabled(false);
}

}  // namespace jq
