#include "game/progression/HeroRosterPage.h"

#include <string>

#include "engine/core/engine.h"
#include "engine/core/required.h"
#include "game/battle/BattleController.h"
#include "game/battle/BattleHost.h"
#include "game/quiz/SkillType.h"
#include "game/rewards/DetailPopup.h"
#include "game/save/Save.h"

namespace jq {

void HeroRosterPage::awake() { check_parts(); }

void HeroRosterPage::check_parts() const {
    eng::required(detail_popup, "Page_Character", "the description popup");
}

void HeroRosterPage::use_skill_or_confirm(int x) {
    const Save& save = game_.save;
    const int t = save.tutorial_step();
    // During the tutorial only the steps that ask for Jieun's first skill (7) and for
    // the normal attack (5) go on.
    if (!(save.tutorial_done() || (t == 7 && x == to_int(SkillType::kSkill1)) ||
          (t == 5 && x == to_int(SkillType::kNormalAttack))))
        return;
    if (save.double_check()) {
        game_.battle->begin_skill(x);
    } else {
        detail_popup->open_skill(std::to_string(shown_hero) + "_" + std::to_string(x), x, true);
    }
}

}  // namespace jq
