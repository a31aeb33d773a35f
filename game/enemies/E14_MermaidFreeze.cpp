#include "game/enemies/E14_MermaidFreeze.h"

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "game/combat/BattleContext.h"
#include "game/combat/Buff_Group.h"

namespace jq {

E14_MermaidFreeze::Seq E14_MermaidFreeze::Choose(int mp, int hero_buffs, int hero_silence) {
    if (hero_buffs >= 2) return (mp >= 3 && hero_silence <= 0) ? Seq::Skill1 : Seq::Normal;
    return (mp >= 4 && hero_silence <= 0) ? Seq::Skill0 : Seq::Normal;
}

void E14_MermaidFreeze::Action() {
    BeginTurn();
    const Buff_Group& h = *Hero()->Buff;
    const int b = h.AtkUp() + h.DefUp() + h.SpdUp();
    const Seq s = Choose(MP(), b, h.Silence());
    if (s == Seq::Skill1) {
        start_sequence(_Skill1(b));  // the song is told the counter sum it was chosen for
    } else {
        Play(s);
    }
}

eng::Task E14_MermaidFreeze::_NormalAttack() { co_await RangedAttack(1.0); }

eng::Task E14_MermaidFreeze::_Skill0() {
    const int A = hit(0.4f);
    co_await SkillOpen("小雪崩", 4, "Skill");
    Character* hero = Hero();
    Sound("Enemy_14/Enemy_14_Skill1");
    PlayEffect(1, *hero);
    co_await eng::wait(0.35);
    co_await Strikes("Enemy_14/Enemy_14_Snow", A, 6, 0.35, 1.3);
    SkillClose();
}

eng::Task E14_MermaidFreeze::_Skill1(int playerbuff) {
    // The frame is written out so that the counter sum is logged after the skill's name.
    Log("淨化之音");
    battle_.log().line("玩家B層" + std::to_string(playerbuff));
    const int C = playerbuff * Lv;
    SetSkillIn(true);
    co_await eng::wait(0.7);
    if (anim) anim->play("Skill");
    MANA_HIT(-3);
    co_await eng::wait(0.25);
    Character* hero = Hero();
    Sound("Enemy_14/Enemy_14_Skill2");
    PlayEffect(2, *hero);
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
