#include "game/quiz/Tutorial.h"

#include "engine/core/engine.h"
#include "engine/core/widgets.h"
#include "game/save/Save.h"

namespace jq {

namespace {

void make_usable(eng::Node* holder) {
    if (!holder) return;
    for (size_t i = 0; i < 5 && i < holder->child_count(); ++i) {
        if (auto* b = holder->child(i)->get<eng::Button>()) b->set_interactable(true);
    }
}

}  // namespace

void Tutorial::on_enable() {
    if (Save(engine()).tutorial_done()) {
        node().set_active(false);
        return;
    }
    open_explanation();
}

void Tutorial::open_explanation() {
    // The step number is only logged here, never used to pick a line.
    engine().log().line("教學說明-第" + std::to_string(Save(engine()).tutorial_step()) + "步");
}

void Tutorial::skip() {
    Save(engine()).finish_tutorial();
    make_usable(tab_bar ? tab_bar->child(1) : nullptr);
    make_usable(mission_page);
    node().set_active(false);
}

}  // namespace jq
