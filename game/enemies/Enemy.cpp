#include "game/enemies/Enemy.h"

#include <algorithm>
#include <cmath>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/tween.h"
#include "game/combat/BattleContext.h"
#include "game/combat/Buff_Group.h"
#include "game/combat/_06_DamageTextControl.h"
#include "game/combat/_07_EffectsControl.h"
#include "game/enemies/Enemy_Value.h"
#include "game/presentation/_02_MusicControl.h"
#include "game/quiz/_03_Language.h"
#include "game/save/Save.h"

namespace jq {

namespace {
constexpr float kRestX = 1.7f;
}

Character* Enemy::Hero() const { return battle_.party(); }

void Enemy::Log(const std::string& what) { battle_.log().line(LogName + " - " + what); }

void Enemy::Sound(const std::string& name) { battle_.sound().SEPlay(name); }

int Enemy::Draw(int min, int max) { return battle_.random().range(min, max); }

bool Enemy::Silenced() const { return Buff->Silence() > 0; }

void Enemy::SetSkillIn(bool on) { battle_.set_skill_dim(on); }

void Enemy::Enter_fighting(int EnemyLv) {
    Lv = EnemyLv;
    isReset();
    GetVaule();
    FX = battle_.effects().EnemySet(isBoss, Number);
}

void Enemy::GetVaule() {
    const Enemy_Value& v = values_;
    const Save save = battle_.save();
    if (isBoss) {
        const auto& row =
            v.Boss_Value[static_cast<size_t>(std::clamp(Number, 0, Enemy_Value::kBossRows - 1))];
        MAXHP = row[0];
        ATK = row[1];
        SPD = row[2];
        MPRESTORE = 2;
    } else {
        MAXHP = v.MaxHP(Number, Lv, !save.tutorial_done());
        ATK = v.Atk(Number, Lv);
        SPD = v.Speed(Number, Lv);
        MPRESTORE = 1;
    }
    battle_.log().line("敵人等級=" + std::to_string(Lv) + "、敵方生命=" + std::to_string(MAXHP) +
                       "、攻擊=" + std::to_string(ATK) + "、速度=" + std::to_string(SPD));
    HP(MAXHP);
    MP(0);
    CRI = 0;
    const int col = save.text_column();
    const auto& table = isBoss ? battle_.texts().Boss_Name : battle_.texts().Enemy_Name;
    if (Number >= 0 && static_cast<size_t>(Number) < table.size())
        MyName->set_text(table[static_cast<size_t>(Number)][static_cast<size_t>(col)]);
}

void Enemy::Action() { battle_.log().line("行動!!"); }

void Enemy::Play(Seq s) {
    switch (s) {
        case Seq::Skill0:
            start_sequence(_Skill0());
            break;
        case Seq::Skill1:
            start_sequence(_Skill1());
            break;
        case Seq::Skill2:
            start_sequence(_Skill2());
            break;
        case Seq::Normal:
            start_sequence(_NormalAttack());
            break;
    }
}

void Enemy::BeginTurn() {
    Log("行動!!");
    MANA_HIT(MPRESTORE + (ManaChange ? 1 : 0));
    ManaChange = !ManaChange;
}

void Enemy::EndAction() {
    battle_.foe_gauge() = 0;
    battle_.recompute_speeds();
}

void Enemy::RoundStartBuffRe() {
    Buff->AtkUp(Buff->AtkUp() - 1);
    Buff->DefUp(Buff->DefUp() - 1);
    Buff->SpdUp(Buff->SpdUp() - 1);
    Buff->Injured(Buff->Injured() - 1);
    Buff->Silence(Buff->Silence() - 1);
    Buff->Posion(Buff->Posion() - 1);
    Action();
}

int Enemy::hit(float m) const {
    const Character* hero = Hero();
    const float u = std::min(0.25f, static_cast<float>(Buff->AtkUp()));
    const float g = std::min(0.25f, static_cast<float>(hero ? hero->Buff->DefUp() : 0));
    const float f = (u + 1.0f) - g;
    const float a = f * static_cast<float>(ATK);
    return static_cast<int>(std::ceil(a * m));
}

void Enemy::Lunge(float x, double seconds) {
    engine().tweens().to(node(), eng::Tweens::Target::Position, {x, node().position().y}, seconds);
}

void Enemy::Back() { Lunge(kRestX, 0.2); }

void Enemy::TextOver(const Character& target, bool buff_style, const std::string& text) {
    const eng::Vec2 p = target.local_position();
    battle_.floating_text().BuffReUse({p.x, p.y + 0.8f}, buff_style, text);
}

eng::Particles* Enemy::Effect(int child) const {
    if (!FX || child < 0 || static_cast<size_t>(child) >= FX->effects.size()) return nullptr;
    return FX->effects[static_cast<size_t>(child)];
}

void Enemy::PlayEffect(int child, const Character& target) {
    _07_EffectsControl::PlayAt(Effect(child), target.local_position());
}

eng::Task Enemy::MeleeAttack(std::string sound) {
    Log("普通攻擊");
    const int A = hit(1.0f);
    co_await eng::wait(0.7);
    if (anim) anim->play("Atk");
    Lunge(-1.0f, 0.25);
    co_await eng::wait(0.25);
    Sound(sound);
    if (Character* h = Hero()) h->DAMAGE_HIT(A);
    co_await eng::wait(0.3);
    Back();
    co_await eng::wait(1.0);
    EndAction();
}

eng::Task Enemy::RangedAttack(double settle) {
    Log("普通攻擊");
    const int A = hit(1.0f);
    co_await eng::wait(0.7);
    if (anim) anim->play("Atk");
    co_await eng::wait(0.25);
    Sound("Enemy_13/Attack");
    if (Character* h = Hero()) {
        PlayEffect(0, *h);
        h->DAMAGE_HIT(A);
    }
    co_await eng::wait(settle);
    EndAction();
}

eng::Task Enemy::SkillOpen(const std::string& skill_name, int cost, const char* state,
                           std::optional<float> lunge_x) {
    Log(skill_name);
    SetSkillIn(true);
    co_await eng::wait(0.7);
    if (anim) anim->play(state);
    MANA_HIT(-cost);
    if (lunge_x) Lunge(*lunge_x, 0.25);
    co_await eng::wait(0.25);
}

eng::Task Enemy::Strikes(std::string sound, int value, int count, double spacing, double settle) {
    for (int k = 1; k <= count; ++k) {
        Sound(sound);
        if (Character* h = Hero()) h->DAMAGE_HIT(value);
        co_await eng::wait(k < count ? spacing : settle);
    }
}

void Enemy::SkillClose() {
    SetSkillIn(false);
    EndAction();
}

}  // namespace jq
