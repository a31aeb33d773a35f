#include "game/enemies/B5_Tamamo.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "game/combat/BattleContext.h"
#include "game/combat/Buff_Group.h"
#include "game/quiz/Scoreboard.h"

namespace jq {

B5_Tamamo::Seq B5_Tamamo::Choose(int mp, const std::function<int(int, int)>& draw) {
    if (mp < 5) return Seq::Normal;
    switch (draw(0, 3)) {
        case 0:
            return Seq::Skill0;
        case 1:
            return Seq::Skill1;
        default:
            return Seq::Skill2;
    }
}

int B5_Tamamo::SoulStrike(int draw, int hero_hp) {
    const float share = draw < 9 ? 0.9f : 0.09f;
    return static_cast<int>(std::ceil(share * static_cast<float>(hero_hp)));
}

std::string B5_Tamamo::Percent(float share) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.1f", std::round(static_cast<double>(share) * 1000.0) / 10.0);
    std::string s = buf;
    if (s.size() > 2 && s.compare(s.size() - 2, 2, ".0") == 0) s.resize(s.size() - 2);
    return s + "%";
}

// ceil(r x ATK x (u + 1 - g)).
int B5_Tamamo::Scaled(float r) const {
    const float u = std::min(0.25f, static_cast<float>(Buff->AtkUp()));
    const float g = std::min(0.25f, static_cast<float>(Hero()->Buff->DefUp()));
    const float a = r * static_cast<float>(ATK);
    return static_cast<int>(std::ceil(a * ((u + 1.0f) - g)));
}

// The skill frame of a 5-mana skill with the lines that report its values written
// right after its name: `own` under this boss's log name, `plain` without it.
eng::Task B5_Tamamo::Open(std::string skill_name, std::string own, std::string plain) {
    Log(skill_name);
    if (!own.empty()) Log(own);
    if (!plain.empty()) battle_.log().line(plain);
    SetSkillIn(true);
    co_await eng::wait(0.7);
    if (anim) anim->play("Skill");
    MANA_HIT(-5);
    co_await eng::wait(0.25);
}

void B5_Tamamo::Action() {
    BeginTurn();
    Play(Choose(MP(), [this](int a, int b) { return Draw(a, b); }));
}

eng::Task B5_Tamamo::_NormalAttack() {
    // The melee frame, with the hit value in the log.
    Log("普通攻擊");
    const int A = hit(1.0f);
    battle_.log().line("九尾攻擊力=" + std::to_string(A));
    co_await eng::wait(0.7);
    if (anim) anim->play("Atk");
    Lunge(-1.0f, 0.25);
    co_await eng::wait(0.25);
    Sound("Tamamo/Tamamo_Skill_0");
    Hero()->DAMAGE_HIT(A);
    co_await eng::wait(0.3);
    Back();
    co_await eng::wait(1.0);
    EndAction();
}

eng::Task B5_Tamamo::_Skill0() {
    Character* hero = Hero();
    const float share = static_cast<float>(hero->HP()) / static_cast<float>(std::max(1, hero->MAXHP));
    const float r = share * 0.8f + 0.5f;
    const int A = Scaled(r);
    co_await Open("紅蓮反噬", "敵方生命造成的傷害" + Percent(r));
    Sound("Tamamo/Tamamo_Skill_1");
    PlayEffect(0, *hero);
    hero->Buff->Injured(hero->Buff->Injured() + 3);
    TextOver(*hero, false, "重創");
    for (int k = 0; k < 3; ++k) {
        Sound("Tamamo/Tamamo_Boom");
        hero->DAMAGE_HIT(A);
        co_await eng::wait(0.5);
    }
    co_await eng::wait(1.0);
    SkillClose();
}

eng::Task B5_Tamamo::_Skill1() {
    const float r = static_cast<float>(battle_.score().Wrong_Score) * 0.1f + 0.3f;
    const int A = Scaled(r);
    char buf[32];
    std::snprintf(buf, sizeof buf, "%g", static_cast<double>(r));
    co_await Open("凜冽風雪", "", std::string("玩家瑪娜=") + buf);
    Character* hero = Hero();
    Sound("Tamamo/Tamamo_Skill_2");
    PlayEffect(1, *hero);
    hero->Buff->Injured(hero->Buff->Injured() + 3);
    TextOver(*hero, false, "重創");
    co_await eng::wait(0.6);
    co_await Strikes("Tamamo/Tamamo_Skill_Ice", A, 5, 0.6, 1.0);
    SkillClose();
}

eng::Task B5_Tamamo::_Skill2() {
    Character* hero = Hero();
    const int strike = SoulStrike(Draw(0, 100), hero->HP());
    co_await SkillOpen("攝魂術", 3, "Skill");
    Sound("Tamamo/Tamamo_Skill_3");
    PlayEffect(2, *hero);
    co_await eng::wait(2.4);
    Sound("Tamamo/Tamamo_Skill_Die");
    hero->DAMAGE_HIT(strike);
    co_await eng::wait(0.2);
    hero->Buff->Injured(hero->Buff->Injured() + 3);
    TextOver(*hero, false, "重創");
    co_await eng::wait(1.5);
    SkillClose();
}

}  // namespace jq
