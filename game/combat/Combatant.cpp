/*
 * Applies hits, poison, heals and mana changes to one fighter and keeps its panel in step with
 * them. Changes of life pass through hp(), which caps the value and calls refresh_life_bar(); that
 * redraws the bar and tells the battle when life is gone, before the hit or death animation
 * starts. Separately, late_update() shifts the panel each frame against the fighter's own
 * movement.
 */
#include "game/combat/Combatant.h"

#include <algorithm>
#include <string>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "game/combat/BattleContext.h"
#include "game/combat/FloatingTextPool.h"
#include "game/combat/ScreenShake.h"
#include "game/combat/StatusBars.h"
#include "game/combat/StatusCounters.h"
#include "game/presentation/SoundPlayer.h"
#include "game/save/ProgressReports.h"
#include "game/save/Save.h"

namespace jq {

void Combatant::late_update() {
    const eng::Node& me = node();
    const float s = me.scale().x;
    // A fighter shrunk to almost nothing would make the division below blow up, so its panel keeps
    // its last place.
    if (std::fabs(s) < 1e-4f) return;
    const float x = me.position().x;
    // The panel is a child of the fighter, so the wanted field position becomes an offset divided
    // by the fighter's scale. A party fighter at x 2 with scale 2 gets (-1 - 2) / 2 = -1.5, which
    // puts the panel at -1; at x -3 the offset is 0.
    status_panel->set_position({(panel_x(x, is_player) - x) / s, status_panel->position().y});
}

float Combatant::random_x_offset() { return battle_.random().range(-0.15f, 0.15f); }

void Combatant::hp(int value) {
    // There is no floor here, so callers pass 0 or more, and max_hp has to be set before the life
    // it limits.
    hp_ = std::min(value, max_hp);
    refresh_life_bar();
}

void Combatant::mp(int value) {
    mp_ = std::min(value, 5);
    bars->mp_bar->set_fill_amount(static_cast<float>(mp_) / 5.0f);
}

void Combatant::take_plain_hit(int value) {
    // Stops further hits on a fallen fighter from showing numbers or announcing the fall again.
    if (hp_ <= 0) return;
    battle_.shake().shake_hit();
    const int v = std::max(1, value);
    const eng::Vec2 p = local_position();
    battle_.floating_text().show_number({p.x + random_x_offset(), p.y + 1.0f}, FloatingTextKind::kHit, v);
    hp(std::max(hp_ - v, 0));
    play_hit_animation(hp_ <= 0);
}

void Combatant::take_critical_hit(int value) {
    if (hp_ <= 0) return;
    battle_.shake().shake_critical_hit();
    // Rounding up comes after the factor: 5 gives 7.5 and lands as 8.
    const int v = std::max(1, static_cast<int>(std::ceil(static_cast<float>(value) * 1.5f)));
    const eng::Vec2 p = local_position();
    battle_.floating_text().show_number({p.x + random_x_offset(), p.y + 1.0f}, FloatingTextKind::kCriticalHit,
                                        v);
    hp(std::max(hp_ - v, 0));
    play_hit_animation(hp_ <= 0);
}

void Combatant::take_hit(int value, bool critical) {
    if (!critical) {
        take_plain_hit(value);
        return;
    }
    take_critical_hit(value);
    // Reported for every critical hit, also one on a target that was already down.
    battle_.reports().report(DailyMission::kCriticalHit, 1);
    battle_.reports().report(Achievement::kCriticalHits, 1);
}

void Combatant::take_poison(int value) {
    if (value <= 0 || hp_ <= 0) return;
    const int v = std::max(1, value);
    battle_.sound().play_sound_effect("Poisoned");
    const eng::Vec2 p = local_position();
    battle_.floating_text().show_number({p.x + random_x_offset(), p.y + 1.0f}, FloatingTextKind::kPoison, v);
    hp(std::max(hp_ - v, 0));
    play_hit_animation(hp_ <= 0);
    battle_.reports().report(Achievement::kPoisonDamage, std::max(0, value));
    // Yelim's leader bonus: poison on the enemy heals the party by 20 % of it, one
    // more percent per level, at most 50 %.
    const Save save = battle_.save();
    if (!is_player && save.leader() == to_int(TargetHero::kYelim) && battle_.party()) {
        const float share = std::min(0.5f, static_cast<float>(save.level()) * 0.01f + 0.2f);
        // Goes through the normal heal, so an injured party gets just its reduced part and a
        // fallen one nothing.
        battle_.party()->heal(static_cast<int>(std::ceil(share * static_cast<float>(value))));
        battle_.log().line("敵方毒傷觸發「劇毒饗宴」!");
    }
}

void Combatant::heal(int value) {
    if (value <= 0 || hp_ <= 0) return;  // the dead are not healed
    // While injured a heal keeps 30 %, rounded up from the exact tenths (200 -> 60,
    // 101 -> 31): whole numbers, so no single-precision product adds a stray point.
    if (counters->injured() > 0) value = (value * 3 + 9) / 10;
    const eng::Vec2 p = local_position();
    battle_.floating_text().show_number({p.x, p.y + 0.8f}, FloatingTextKind::kHeal, value);
    // The cap applies after the number is shown: at 95 of 100 life, a heal of 20 displays 20 but
    // adds 5.
    hp(std::min(value + hp_, max_hp));
}

void Combatant::change_mana(int value) {
    mp(std::clamp(mp_ + value, 0, 5));
    // The full cost counts as mana spent, even the part the clamp at 0 absorbed.
    if (value < 0) battle_.reports().report(DailyMission::kManaSpent, -value);
}

void Combatant::refresh_life_bar() {
    bars->hp_bar->set_fill_amount(max_hp > 0 ? static_cast<float>(hp_) / static_cast<float>(max_hp) : 0.0f);
    bars->hp_bar->set_color(hp_ > danger_hp() ? safe_life_color : danger_life_color);
    bars->hp_text->set_text(std::to_string(hp_));
    // Life raised above 0 again brings the panel back through this same line.
    status_panel->set_active(hp_ > 0);
    if (is_player) battle_.show_danger(hp_ <= danger_hp());
    if (hp_ <= 0) battle_.combatant_down();
}

void Combatant::play_hit_animation(bool die) {
    if (animator) animator->play(die ? "Die" : "Hit");
}

void Combatant::clear_counters() { counters->clear(); }

}  // namespace jq
