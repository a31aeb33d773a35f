/*
 * Turns hits, heals and mana changes into new life and mana values and shows them on screen. A hit
 * runs in a fixed order: a combatant already down is skipped, the floating number appears, HP()
 * stores the new life, ReHP() redraws the panel and tells the battle of a fall, and the animation
 * is chosen last. DAMAGE() also reports criticals, which CRIDAMAGE_HIT() called directly does not.
 */
#include "game/combat/Character.h"

#include <algorithm>
#include <string>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "game/combat/Bar_Group.h"
#include "game/combat/BattleContext.h"
#include "game/combat/Buff_Group.h"
#include "game/combat/UIShake.h"
#include "game/combat/_06_DamageTextControl.h"
#include "game/presentation/_02_MusicControl.h"
#include "game/save/ProgressReports.h"
#include "game/save/Save.h"

namespace jq {

float Character::random_x_offset() { return battle_.random().range(-0.15f, 0.15f); }

void Character::HP(int value) {
    // Only the upper limit is held here, so the hits floor at 0 before calling. MAXHP must be set
    // first: it starts at 1 and would cap the life there.
    hp_ = std::min(value, MAXHP);
    ReHP();
}

void Character::MP(int value) {
    mp_ = std::min(value, 5);
    Bar->MP_Bar->set_fill_amount(static_cast<float>(mp_) / 5.0f);
}

void Character::DAMAGE_HIT(int value) {
    if (hp_ <= 0) return;
    battle_.shake().HitShake();
    const int v = std::max(1, value);
    const eng::Vec2 p = local_position();
    battle_.floating_text().ReUse({p.x + random_x_offset(), p.y + 1.0f}, FloatingTextKind::kHit, v);
    HP(std::max(hp_ - v, 0));
    // HP() has already stored the new life, so this picks the death animation for the hit that
    // took the last of it.
    HitAnim(hp_ <= 0);
}

void Character::CRIDAMAGE_HIT(int value) {
    if (hp_ <= 0) return;
    battle_.shake().HitShake_Cri();
    // Rounded up after the factor: 7 becomes 10.5 and lands as 11, while 0 still lands as 1.
    const int v = std::max(1, static_cast<int>(std::ceil(static_cast<float>(value) * 1.5f)));
    const eng::Vec2 p = local_position();
    battle_.floating_text().ReUse({p.x + random_x_offset(), p.y + 1.0f}, FloatingTextKind::kCriticalHit, v);
    HP(std::max(hp_ - v, 0));
    HitAnim(hp_ <= 0);
}

void Character::DAMAGE(int value, bool cri) {
    if (!cri) {
        DAMAGE_HIT(value);
        return;
    }
    CRIDAMAGE_HIT(value);
    // Reported for every critical hit, also one on a target that was already down.
    battle_.reports().report(DailyMission::kCriticalHit, 1);
    battle_.reports().report(Achievement::kCriticalHits, 1);
}

void Character::POISON_HIT(int value) {
    if (value <= 0 || hp_ <= 0) return;
    const int v = std::max(1, value);
    battle_.sound().SEPlay("Poisoned");
    const eng::Vec2 p = local_position();
    battle_.floating_text().ReUse({p.x + random_x_offset(), p.y + 1.0f}, FloatingTextKind::kPoison, v);
    HP(std::max(hp_ - v, 0));
    HitAnim(hp_ <= 0);
    battle_.reports().report(Achievement::kPoisonDamage, std::max(0, value));
    // Yelim's leader bonus: poison on the enemy heals the party by 20 % of it, one
    // more percent per level, at most 50 %.
    const Save save = battle_.save();
    if (!isPlayer && save.leader() == to_int(Hero::kYelim) && battle_.party()) {
        const float share = std::min(0.5f, static_cast<float>(save.level()) * 0.01f + 0.2f);
        // The share is taken from the full poison value, not from the life it removed: at level 5,
        // poison of 10 heals 3 (2.5 rounded up) even if the enemy had 4 life left.
        battle_.party()->CURE_HIT(static_cast<int>(std::ceil(share * static_cast<float>(value))));
        battle_.log().line("敵方毒傷觸發「劇毒饗宴」!");
    }
}

void Character::CURE_HIT(int value) {
    if (value <= 0 || hp_ <= 0) return;  // the dead are not healed
    if (Buff->Injured() > 0) value = static_cast<int>(std::ceil(static_cast<float>(value) * 0.3f));
    const eng::Vec2 p = local_position();
    battle_.floating_text().ReUse({p.x, p.y + 0.8f}, FloatingTextKind::kHeal, value);
    HP(std::min(value + hp_, MAXHP));
}

void Character::MANA_HIT(int value) {
    MP(std::clamp(mp_ + value, 0, 5));
    // The full cost counts as mana spent, even the part the clamp at 0 absorbed.
    if (value < 0) battle_.reports().report(DailyMission::kManaSpent, -value);
}

void Character::ReHP() {
    Bar->HP_Bar->set_fill_amount(MAXHP > 0 ? static_cast<float>(hp_) / static_cast<float>(MAXHP) : 0.0f);
    // The danger line itself counts as red: with MAXHP 10 it is 4, so 5 is green and 4 is red.
    Bar->HP_Bar->set_color(hp_ > REDHP() ? theGreen : theRed);
    Bar->HP_Text->set_text(std::to_string(hp_));
    CharData->set_active(hp_ > 0);
    if (isPlayer) battle_.show_danger(hp_ <= REDHP());
    // Runs on every refresh without life, not just at the moment of the fall.
    if (hp_ <= 0) battle_.combatant_down();
}

void Character::HitAnim(bool Die) {
    if (anim) anim->play(Die ? "Die" : "Hit");
}

void Character::isReset() { Buff->isReset(); }

}  // namespace jq
