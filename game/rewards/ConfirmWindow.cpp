/*
 * Asks whether to spend crystals on a hero or its passive. ask_unlock reads the hero's saved state
 * to decide which is on offer, fills the widgets and opens the window. confirm only queues the
 * unlock in ChestOpening, which does the paying, and then closes this window.
 */
#include "game/rewards/ConfirmWindow.h"

#include <string>

#include "engine/core/engine.h"
#include "engine/core/required.h"
#include "engine/core/widgets.h"
#include "game/battle/BattleHost.h"
#include "game/presentation/SoundPlayer.h"
#include "game/quiz/TextTables.h"
#include "game/rewards/ChestOpening.h"
#include "game/save/ProgressReports.h"
#include "game/save/Save.h"

namespace jq {

void ConfirmWindow::check_parts() const {
    eng::required(question, "Ask", "the question");
    eng::required(crystals_owned, "Ask", "the crystals owned");
    eng::required(yes_button, "Ask", "the confirm button");
    eng::required(yes_label, "Ask", "the confirm button's label");
}

void ConfirmWindow::ask_unlock(int hero) {
    const Save save = game_.save;
    const int32_t state = save.hero_state(hero);
    // State 0 offers the hero for 250 crystals and state 1 its passive for 180; any other state
    // leaves the window as it was.
    if (state < 0 || state > 1) return;
    asked_ = hero;
    const int crystals = save.crystals();
    const bool passive = state == 1;
    const int price = ChestOpening::unlock_price(passive);
    const std::string& name =
        game_.texts.hero_introduction[0][static_cast<size_t>(hero)][static_cast<size_t>(save.text_column())];
    question->set_text("是否消耗" + std::to_string(price) + "水晶解鎖<color=#DE5555>" + name +
                       (passive ? "-被動技" : "") + "</color>？");
    yes_button->set_interactable(crystals >= price);
    yes_label->set_text(crystals < price ? "水晶不足" : "確定");
    crystals_owned->set_text("x " + BattleHost::with_thousands(crystals));
    game_.sound.play_sound_effect("Touch1");
    node().set_active(true);
}

void ConfirmWindow::confirm() {
    // The state is read afresh rather than remembered from the question: non-zero means the hero
    // is owned, so the passive is what gets unlocked.
    chests_.unlock(asked_, game_.save.hero_state(asked_) != 0);
    game_.refresh_wallet();
    node().set_active(false);
}

void ConfirmWindow::close() {
    game_.sound.play_sound_effect("Touch2");
    node().set_active(false);
}

}  // namespace jq
