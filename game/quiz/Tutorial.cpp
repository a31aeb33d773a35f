#include "game/quiz/Tutorial.h"

#include "engine/core/engine.h"
#include "engine/core/widgets.h"
#include "game/save/Save.h"

namespace jq {

namespace {

void make_usable(eng::Node& holder) {
    for (size_t i = 0; i < 5 && i < holder.child_count(); ++i) {
        if (auto* b = holder.child(i)->get<eng::Button>()) b->set_interactable(true);
    }
}

}  // namespace

void Tutorial::on_enable() {
    if (services_.save.tutorial_done()) {
        node().set_active(false);
        return;
    }
    open_explanation();
}

void Tutorial::open_explanation() {
    // The step number is only logged here, never used to pick a line.
    services_.log.line("教學說明-第" + std::to_string(services_.save.tutorial_step()) + "步");
}

void Tutorial::skip() {
    services_.save.finish_tutorial();
    if (eng::Node* tabs = tab_bar_.child(1)) make_usable(*tabs);
    make_usable(mission_page_);
    node().set_active(false);
}

}  // namespace jq
