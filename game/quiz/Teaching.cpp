/*
 * Keeps the teaching object on screen until the stored step equals the done value, which Skip
 * writes, so later enables hide it at once.
 */
#include "game/quiz/Teaching.h"

#include "engine/core/engine.h"
#include "engine/core/settings_store.h"
#include "engine/core/widgets.h"
#include "game/save/StoredKeys.h"

namespace jq {

namespace {

// Reaches the first five children at most; a null holder or a child without a Button is skipped.
void make_usable(eng::Node* holder) {
    if (!holder) return;
    for (size_t i = 0; i < 5 && i < holder->child_count(); ++i) {
        if (auto* b = holder->child(i)->get<eng::Button>()) b->set_interactable(true);
    }
}

}  // namespace

void Teaching::on_enable() {
    if (engine().store().get_int(keys::kTeaching) == keys::kTeachingDone) {
        node().set_active(false);
        return;
    }
    OpenExplanation();
}

void Teaching::OpenExplanation() {
    // The step number is only logged here, never used to pick a line.
    engine().log().line("教學說明-第" + std::to_string(engine().store().get_int(keys::kTeaching)) + "步");
}

void Teaching::Skip() {
    // Stored before hiding, because on_enable reads this value.
    engine().store().set_int(keys::kTeaching, keys::kTeachingDone);
    make_usable(HomeBtn ? HomeBtn->child(1) : nullptr);
    make_usable(MissionPage);
    node().set_active(false);
}

}  // namespace jq
