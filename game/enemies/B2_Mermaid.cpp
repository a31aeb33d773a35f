#include "game/enemies/B2_Mermaid.h"

#include <algorithm>
#include <cmath>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "game/combat/BattleContext.h"
#include "game/combat/Buff_Group.h"

namespace jq {

B2_Mermaid::Seq B2_Mermaid::Choose(int mp, int hero_buffs, const std::function<int(int, int)>& draw) {
    const bool full = mp >= 5;
    if (hero_buffs >= 2) return full ? Seq::Skill2 : Seq::Normal;
    if (!full) return Seq::Normal;
    return draw(0, 2) == 1 ? Seq::Skill1 : Seq::Skill0;
}

int B2_Mermaid::VoltageHit(int hero_mp) const {
    const float u = std::min(0.25f, static_cast<float>(Buff->AtkUp()));
    const float g = std::min(0.25f, static_cast<float>(Hero()->Buff->DefUp()));
    const float f = (u + 1.0f) - g;
    const float a = f * static_cast<float>(ATK) * 0.5f * static_cast<float>(hero_mp);
    return static_cast<int>(std::ceil(a + 0.8f));
}

void B2_Mermaid::Action() {
    BeginTurn();
    const Buff_Group& h = *Hero()->Buff;
    const int b = h.AtkUp() + h.DefUp() + h.SpdUp();
    const Seq s = Choose(MP(), b, [this](int lo, int hi) { return Draw(lo, hi); });
    if (s == Seq::Skill2) {
        start_sequence(_Skill2(b));  // the song is told the counter sum it was chosen for
    } else {
        Play(s);
    }
}

eng::Task B2_Mermaid::_NormalAttack() { co_await RangedAttack(1.2); }

eng::Task B2_Mermaid::_Skill0() {
    const int A = hit(1.5f);
    co_await SkillOpen("巫術：水", 4, "Skill");
    Character* hero = Hero();
    Sound("Jieun/Jieun_Skill_3");
    PlayEffect(1, *hero);
    hero->DAMAGE_HIT(A);
    if (hero->Buff->SpdUp() > 0) {
        co_await eng::wait(0.15);
        hero->Buff->SpdUp(0);
        TextOver(*hero, false, "速度下降");
    }
    co_await eng::wait(1.3);
    SkillClose();
}

eng::Task B2_Mermaid::_Skill1() {
    const int A = VoltageHit(Hero()->MP());
    co_await SkillOpen("深海電壓", 4, "Skill");
    Character* hero = Hero();
    Sound("Enemy_13/Enemy_13_Skill1");
    PlayEffect(2, *hero);
    hero->DAMAGE_HIT(A);
    co_await eng::wait(1.5);
    SkillClose();
}

eng::Task B2_Mermaid::_Skill2(int playerbuff) {
    // The frame is written out so that the counter sum is logged after the skill's name.
    Log("淨化之音");
    battle_.log().line("玩家B層" + std::to_string(playerbuff));
    const int C = playerbuff * 25;
    SetSkillIn(true);
    co_await eng::wait(0.7);
    if (anim) anim->play("Skill");
    MANA_HIT(-5);
    co_await eng::wait(0.25);
    Character* hero = Hero();
    Sound("Enemy_14/Enemy_14_Skill2");
    PlayEffect(3, *hero);
    hero->HitAnim(false);
    hero->Buff->AtkUp(0);
    hero->Buff->DefUp(0);
    hero->Buff->SpdUp(0);
    TextOver(*hero, false, "解除");
    co_await eng::wait(0.15);
    CURE_HIT(C);
    co_await eng::wait(1.3);
    SkillClose();
}

}  // namespace jq
