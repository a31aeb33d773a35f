/*
 * Holds the turn machinery the catalogue enemies share. count_down_and_act() lowers the round
 * counters and calls action(), which an enemy overrides to gain mana, choose and start a sequence.
 * That sequence runs across several waits and must finish with end_action(), directly in the
 * normal attacks or through close_skill() in the skills. The normal attacks compute their damage
 * once at the start but look up the target when the blow lands. enter_battle() has to run first,
 * since it fills the values the turns read.
 */
#include "game/enemies/Enemy.h"

#include <algorithm>
#include <cmath>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/tween.h"
#include "game/combat/BattleContext.h"
#include "game/combat/BattleEffects.h"
#include "game/combat/FloatingTextPool.h"
#include "game/combat/StatusCounters.h"
#include "game/enemies/EnemyStats.h"
#include "game/presentation/SoundPlayer.h"
#include "game/quiz/TextTables.h"
#include "game/save/Save.h"

namespace jq {

namespace {
constexpr float kRestX = 1.7f;
}

Combatant* Enemy::target_hero() const { return battle_.party(); }

void Enemy::log(const std::string& what) { battle_.log().line(log_name + " - " + what); }

void Enemy::play_sound(const std::string& name) { battle_.sound().play_sound_effect(name); }

int Enemy::draw_between(int min, int max) { return battle_.random().range(min, max); }

bool Enemy::is_silenced() const { return counters->silence() > 0; }

void Enemy::set_skill_dim(bool on) { battle_.set_skill_dim(on); }

// number and is_boss must be set before this call, as they select both the values and the effect
// set; level is stored first because load_values() reads it.
void Enemy::enter_battle(int enemy_level) {
    level = enemy_level;
    clear_counters();
    load_values();
    effect_set = battle_.effects().enemy_set(is_boss, number);
}

void Enemy::load_values() {
    const EnemyStats& v = values_;
    const Save save = battle_.save();
    if (is_boss) {
        // A boss number outside the table is clamped to its first or last row, and level plays no
        // part in a boss's values.
        const auto& row = v.boss_stats[static_cast<size_t>(std::clamp(number, 0, EnemyStats::kBossRows - 1))];
        max_hp = row[0];
        attack = row[1];
        speed = row[2];
        mana_regen = 2;
    } else {
        max_hp = v.max_hp(number, level, !save.tutorial_done());
        attack = v.attack(number, level);
        speed = v.speed(number, level);
        mana_regen = 1;
    }
    battle_.log().line("敵人等級=" + std::to_string(level) + "、敵方生命=" + std::to_string(max_hp) +
                       "、攻擊=" + std::to_string(attack) + "、速度=" + std::to_string(speed));
    hp(max_hp);
    mp(0);
    critical_rate = 0;
    const int col = save.text_column();
    const auto& table = is_boss ? battle_.texts().boss_name : battle_.texts().enemy_name;
    // A number without a name is not clamped: the label keeps its old text.
    if (number >= 0 && static_cast<size_t>(number) < table.size())
        name_label->set_text(table[static_cast<size_t>(number)][static_cast<size_t>(col)]);
}

void Enemy::action() { battle_.log().line("行動!!"); }

void Enemy::play_sequence(Sequence s) {
    switch (s) {
        case Sequence::kSkill0:
            start_sequence(skill_0());
            break;
        case Sequence::kSkill1:
            start_sequence(skill_1());
            break;
        case Sequence::kSkill2:
            start_sequence(skill_2());
            break;
        case Sequence::kNormal:
            start_sequence(normal_attack());
            break;
    }
}

void Enemy::begin_turn() {
    log("行動!!");
    // Starting from false, a regen of 1 gives 1 then 2, so 3 mana are there on the second turn if
    // none is spent.
    change_mana(mana_regen + (bonus_mana_turn ? 1 : 0));
    bonus_mana_turn = !bonus_mana_turn;
}

void Enemy::end_action() {
    battle_.foe_gauge() = 0;
    battle_.recompute_speeds();
}

void Enemy::count_down_and_act() {
    // Counting before acting costs a round: 5 rounds gained in one turn read 4 on the next and 0
    // on the fifth, so four later turns are raised. A last round of silence likewise ends in time
    // for this turn's choice.
    counters->attack_up(counters->attack_up() - 1);
    counters->defence_up(counters->defence_up() - 1);
    counters->speed_up(counters->speed_up() - 1);
    counters->injured(counters->injured() - 1);
    counters->silence(counters->silence() - 1);
    counters->poison(counters->poison() - 1);
    action();
}

int Enemy::attack_damage(float factor) const {
    const Combatant* hero = target_hero();
    // A count of 1 or more gives 0.25 and 0 gives nothing, however many rounds remain; a negative
    // count would pass through the minimum, so counters must not be below 0 here.
    const float u = std::min(0.25f, static_cast<float>(counters->attack_up()));
    const float g = std::min(0.25f, static_cast<float>(hero ? hero->counters->defence_up() : 0));
    const float f = (u + 1.0f) - g;
    const float a = f * static_cast<float>(attack);
    // Rounded up after the factor: 100 attack with attack-up against no defence is 125, and half
    // of it, 62.5, becomes 63.
    return static_cast<int>(std::ceil(a * factor));
}

void Enemy::lunge(float x, double seconds) {
    engine().tweens().to(node(), eng::Tweens::Target::kPosition, {x, node().position().y}, seconds);
}

void Enemy::return_to_rest() { lunge(kRestX, 0.2); }

void Enemy::show_status_text(const Combatant& target, bool gain, const std::string& text) {
    const eng::Vec2 p = target.local_position();
    battle_.floating_text().show_status({p.x, p.y + 0.8f}, gain, text);
}

eng::Particles* Enemy::effect(int child) const {
    if (!effect_set || child < 0 || static_cast<size_t>(child) >= effect_set->effects.size()) return nullptr;
    return effect_set->effects[static_cast<size_t>(child)];
}

void Enemy::play_effect(int child, const Combatant& target) {
    BattleEffects::play_at(effect(child), target.local_position());
}

eng::Task Enemy::melee_attack(std::string sound) {
    log("普通攻擊");
    const int a = attack_damage(1.0f);
    co_await eng::wait(0.7);
    if (animator) animator->play("Atk");
    lunge(-1.0f, 0.25);
    // Same length as the lunge, so the blow lands as the model arrives.
    co_await eng::wait(0.25);
    play_sound(sound);
    if (Combatant* h = target_hero()) h->take_plain_hit(a);
    co_await eng::wait(0.3);
    return_to_rest();
    co_await eng::wait(1.0);
    end_action();
}

eng::Task Enemy::ranged_attack(double settle) {
    log("普通攻擊");
    const int a = attack_damage(1.0f);
    co_await eng::wait(0.7);
    if (animator) animator->play("Atk");
    co_await eng::wait(0.25);
    play_sound("Enemy_13/Attack");
    if (Combatant* h = target_hero()) {
        play_effect(0, *h);
        h->take_plain_hit(a);
    }
    co_await eng::wait(settle);
    end_action();
}

eng::Task Enemy::open_skill(const std::string& skill_name, int cost, const char* state,
                            std::optional<float> lunge_x) {
    // skill_name is a reference that the coroutine does not copy, so a caller passing a literal
    // must await the call in that same expression.
    log(skill_name);
    set_skill_dim(true);
    co_await eng::wait(0.7);
    if (animator) animator->play(state);
    change_mana(-cost);
    if (lunge_x) lunge(*lunge_x, 0.25);
    co_await eng::wait(0.25);
}

eng::Task Enemy::strike_heroes(std::string sound, int value, int count, double spacing, double settle) {
    for (int k = 1; k <= count; ++k) {
        play_sound(sound);
        if (Combatant* h = target_hero()) h->take_plain_hit(value);
        // The last blow waits settle instead of spacing, so callers can go straight on to
        // close_skill().
        co_await eng::wait(k < count ? spacing : settle);
    }
}

void Enemy::close_skill() {
    set_skill_dim(false);
    end_action();
}

}  // namespace jq
