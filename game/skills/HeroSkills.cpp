/*
 * Plays out one hero action in battle. perform chooses between the skills shared by all heroes and
 * the acting hero's own, and the chosen cast method starts a timed sequence. A sequence plays the
 * animation, waits for the moment of impact, changes the combatants through their hits, healing
 * and counters, and finally clears the dimming, empties the party gauge and has the speeds worked
 * out again. Everything it touches is reached through battle_, which both sides share.
 */
#include "game/skills/HeroSkills.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/tween.h"
#include "game/combat/BattleContext.h"
#include "game/combat/BattleEffects.h"
#include "game/combat/FloatingTextPool.h"
#include "game/combat/HeroFigure.h"
#include "game/combat/HeroValues.h"
#include "game/combat/StatusCounters.h"
#include "game/enemies/Enemy.h"
#include "game/presentation/SoundPlayer.h"
#include "game/quiz/Scoreboard.h"
#include "game/save/ProgressReports.h"
#include "game/save/Save.h"

namespace jq {

namespace {
// Indexed by hero number, so the order must follow the numbering; the name serves as both folder
// and file prefix.
constexpr std::array<const char*, 6> kSoundFolder = {"Jieun", "Jaeyeol", "Yelim", "Nora", "Queen", "Tamamo"};
// The x the party returns to after stepping forward for a normal attack.
constexpr float kBattleX = -1.7f;
}  // namespace

Combatant* HeroSkills::party_side() const { return battle_.party(); }
Combatant* HeroSkills::foe_side() const { return battle_.foe(); }

void HeroSkills::play_sound(const std::string& name) { battle_.sound().play_sound_effect(name); }

// The text appears 0.8 above the target, at the place it has at this moment.
void HeroSkills::show_status_text(const Combatant& target, bool gain, const std::string& text) {
    const eng::Vec2 p = target.local_position();
    battle_.floating_text().show_status({p.x, p.y + 0.8f}, gain, text);
}

// Each bonus is capped at 0.25, so a count of 1 works as strongly as a count of 5. With attack 100
// and both factors at 1, the result is 100; a raised party attack makes it 125, a raised foe
// defence 75, and both together cancel out to 100. A missing side counts as no bonus, and
// fractions round up.
int HeroSkills::attack_value(float quiz_factor, float k) const {
    const Combatant* party = party_side();
    const Combatant* foe = foe_side();
    const float a = std::min(0.25f, static_cast<float>(party ? party->counters->attack_up() : 0));
    const float d = std::min(0.25f, static_cast<float>(foe ? foe->counters->defence_up() : 0));
    const float base = quiz_factor * static_cast<float>(attack);
    const float scaled = base * k;
    const float factor = (a + 1.0f) - d;
    return static_cast<int>(std::ceil(scaled * factor));
}

// A rate of 20 accepts draws 0 to 19; a rate of 0 accepts none.
bool HeroSkills::roll_critical() { return battle_.random().range(0, 100) < critical_rate; }

// Starts a quarter-second slide along x and returns at once, keeping y. A caller that needs the
// party in place has to wait that long itself.
void HeroSkills::dash(float x) {
    if (Combatant* p = party_side()) {
        engine().tweens().to(p->node(), eng::Tweens::Target::kPosition, {x, p->node().position().y}, 0.25);
    }
}

// The common ending of the shared team skills. A sequence that stops before this leaves the
// dimming and the full gauge behind.
void HeroSkills::hand_back() {
    battle_.set_skill_dim(false);
    battle_.party_gauge() = 0;
    battle_.recompute_speeds();
}

// The shared skills are tested first and return, whoever the hero is; what remains goes to the
// hero's own skills. A hero or skill number that no case knows starts no sequence, so no gauge
// reset follows either.
void HeroSkills::perform(int hero, int skill, float quiz_factor) {
    if (battle_.effects().quiz_fx) battle_.effects().quiz_fx->node().set_active(false);
    auto& log = battle_.log();
    switch (static_cast<SkillType>(skill)) {
        case SkillType::kNormalAttack:
            log.line("發動普通攻擊!!");
            normal_attack(hero, quiz_factor);
            return;
        case SkillType::kUnleashed:
            log.line("發動超能解放!!");
            // The three team skills take no quiz factor: their strength comes from the right
            // answers of the whole battle.
            cast_unleashed();
            return;
        case SkillType::kSuperHealing:
            log.line("發動超治癒術!!");
            cast_super_healing();
            return;
        case SkillType::kSmashBash:
            log.line("發動粉碎重擊!!");
            cast_smash_bash();
            return;
        default:
            break;
    }
    switch (static_cast<TargetHero>(hero)) {
        case TargetHero::kJieun:
            cast_jieun_skill(skill, quiz_factor);
            break;
        case TargetHero::kJaeyeol:
            cast_jaeyeol_skill(skill, quiz_factor);
            break;
        case TargetHero::kYelim:
            cast_yelim_skill(skill, quiz_factor);
            break;
        case TargetHero::kNora:
            cast_nora_skill(skill, quiz_factor);
            break;
        case TargetHero::kQueen:
            cast_queen_skill(skill, quiz_factor);
            break;
        case TargetHero::kNineTail:
            cast_tamamo_skill(skill, quiz_factor);
            break;
        default:
            break;
    }
}

// Only starts the sequence; the hit lands later, after perform has returned.
void HeroSkills::normal_attack(int hero, float quiz_factor) {
    start_sequence(normal_attack_seq(hero, quiz_factor));
}
void HeroSkills::cast_unleashed() { start_sequence(unleashed_seq()); }
void HeroSkills::cast_super_healing() { start_sequence(super_healing_seq()); }
void HeroSkills::cast_smash_bash() { start_sequence(smash_bash_seq()); }

eng::Task HeroSkills::normal_attack_seq(int hero, float quiz_factor) {
    // The critical roll and the value are fixed before the first wait, so counters that change
    // during the step forward do not alter this hit.
    const bool critical = roll_critical();
    const int value = attack_value(quiz_factor, 1.0f);
    if (acting_figure) acting_figure->play_animation("Atk");
    dash(1.0f);
    // As long as the dash, so the hit lands when the party arrives.
    co_await eng::wait(0.25);
    // The foe is looked up again after the wait and may be gone; the attack then plays on without
    // a hit.
    if (Combatant* foe = foe_side()) foe->take_hit(value, critical);
    // Hero 3 plays "Nora/Nora_Skill_0". The clamp keeps a number outside 0..5 within the table.
    play_sound(std::string(kSoundFolder[static_cast<size_t>(std::clamp(hero, 0, 5))]) + "/" +
               kSoundFolder[static_cast<size_t>(std::clamp(hero, 0, 5))] + "_Skill_0");
    if (hero == to_int(TargetHero::kYelim) && has_passive(TargetHero::kYelim)) {
        // Yelim's passive: her weapon is poisoned.
        if (Combatant* foe = foe_side()) {
            BattleEffects::play_at(battle_.effects().hero_particles(to_int(TargetHero::kYelim), 3),
                                   foe->local_position());
            play_sound("Yelim/Poisoning");
            // Adds one to the poison already there, so repeated attacks build it up.
            foe->counters->poison(foe->counters->poison() + 1);
            show_status_text(*foe, false, "中毒");
        }
    }
    if (hero == to_int(TargetHero::kQueen) && has_passive(TargetHero::kQueen)) {
        // Queen's passive: a second sting of a quarter of the first hit, never critical.
        if (Combatant* foe = foe_side()) {
            BattleEffects::play_at(battle_.effects().hero_particles(to_int(TargetHero::kQueen), 3),
                                   foe->local_position());
        }
        // Taken from the value before the critical flag is applied, rounded up: 101 gives 26.
        const int second = static_cast<int>(std::ceil(static_cast<float>(value) * 0.25f));
        co_await eng::wait(0.2);
        play_sound("Queen/Queen_Skill_0");
        if (Combatant* foe = foe_side()) foe->take_hit(second, false);
    }
    co_await eng::wait(0.2);
    dash(kBattleX);
    co_await eng::wait(1.0);
    // The same three resets as hand_back, with the mission report in between; a change to one
    // ending belongs in the other too.
    battle_.set_skill_dim(false);
    report_mission(DailyMission::kNormalAttack);
    battle_.party_gauge() = 0;
    battle_.recompute_speeds();
}

// Raises three party counters by one for the cast plus one for every three right answers of the
// battle: 7 right answers give 7 / 3 = 2, plus 1, so 3. With none right the counters still rise by
// 1.
eng::Task HeroSkills::unleashed_seq() {
    Scoreboard& score = battle_.score();
    score.team_skills_used += 1;
    if (acting_figure) acting_figure->play_animation("Skill");
    const int n = std::max(0, score.right_in_battle / 3) + 1;
    co_await eng::wait(0.25);
    BattleEffects::play_at(battle_.effects().unleashed_fx, party_side()->local_position());
    play_sound("Unleashed");
    StatusCounters* b = party_side()->counters;
    // Added to what is left of an earlier cast. A higher count does not lift the attack bonus
    // itself, which attack_value caps at 0.25.
    b->attack_up(b->attack_up() + n);
    b->defence_up(b->defence_up() + n);
    b->speed_up(b->speed_up() + n);
    co_await eng::wait(0.25);
    // The three texts share one position, so they are shown a quarter second apart.
    show_status_text(*party_side(), true, "攻擊上升");
    co_await eng::wait(0.25);
    show_status_text(*party_side(), true, "防禦上升");
    co_await eng::wait(0.25);
    show_status_text(*party_side(), true, "速度上升");
    co_await eng::wait(1.0);
    hand_back();
}

eng::Task HeroSkills::super_healing_seq() {
    Scoreboard& score = battle_.score();
    score.team_skills_used += 1;
    if (acting_figure) acting_figure->play_animation("Skill");
    // Whole-number division comes first, so only pairs count: 5 right answers heal 200, and a
    // single one heals just the minimum of 1.
    const int heal = std::max(1, (score.right_in_battle / 2) * 100);
    co_await eng::wait(0.25);
    BattleEffects::play_at(battle_.effects().super_healing_fx, party_side()->local_position());
    play_sound("SuperHealing");
    party_side()->heal(heal);
    co_await eng::wait(1.5);
    hand_back();
}

// Takes one percent of the foe's maximum life, not its current life, per right answer of the
// battle. With 25 right and a maximum of 410 that is 102.5, rounded up to 103. It is at least 1
// and never critical, and neither the hero's attack nor the counters read by attack_value enter
// into it.
eng::Task HeroSkills::smash_bash_seq() {
    Scoreboard& score = battle_.score();
    score.team_skills_used += 1;
    Combatant* foe = foe_side();
    const float share = static_cast<float>(score.right_in_battle) * 0.01f;
    const int value =
        std::max(1, static_cast<int>(std::ceil(share * static_cast<float>(foe ? foe->max_hp : 0))));
    if (acting_figure) acting_figure->play_animation("Skill");
    co_await eng::wait(0.25);
    if (foe) BattleEffects::play_at(battle_.effects().smash_bash_fx, foe->local_position());
    if (foe) foe->take_hit(value, false);
    play_sound("SmashBash");
    co_await eng::wait(1.5);
    hand_back();
}

void HeroSkills::dim_for_skill() { battle_.set_skill_dim(true); }

// The animation plays first, then the cost listed for this hero and skill is taken as a negative
// mana change. Whether the party can afford it is not checked here.
void HeroSkills::pay_cost(TargetHero hero, int skill, const char* state) {
    if (acting_figure) acting_figure->play_animation(state);
    const int cost = battle_.hero_values().mana_cost(to_int(hero), skill);
    if (Combatant* p = party_side()) p->change_mana(-cost);
}

void HeroSkills::play_effect(TargetHero hero, int child, const Combatant& target) {
    BattleEffects::play_at(battle_.effects().hero_particles(to_int(hero), child), target.local_position());
}

// Read from the save at each call, so no copy here can go stale.
bool HeroSkills::has_passive(TargetHero hero) const { return battle_.save().hero_passive(to_int(hero)); }

// Adds one injury when NineTail's passive is held and the foe still has life. The null test must
// stay ahead of hp(), and a foe already at 0 gets neither counter nor text.
void HeroSkills::inflict_heartbreak() {
    Combatant* foe = foe_side();
    if (!has_passive(TargetHero::kNineTail) || !foe || foe->hp() <= 0) return;
    foe->counters->injured(foe->counters->injured() + 1);
    show_status_text(*foe, false, "重創");
}

void HeroSkills::report_mission(DailyMission mission) { battle_.reports().report(mission, 1); }

int HeroSkills::draw_between(int min, int max) { return battle_.random().range(min, max); }

// The foe of a hero battle is always an enemy; skills read its kind and level.
Enemy* HeroSkills::target() const { return dynamic_cast<Enemy*>(battle_.foe()); }

// Skill numbers run from 1 to 3, and any other starts nothing. All three of these sequences
// receive the quiz factor.
void HeroSkills::cast_jieun_skill(int skill, float quiz_factor) {
    switch (skill) {
        case 1:
            start_sequence(jieun_skill_1(quiz_factor));
            break;
        case 2:
            start_sequence(jieun_skill_2(quiz_factor));
            break;
        case 3:
            start_sequence(jieun_skill_3(quiz_factor));
            break;
        default:
            break;
    }
}
// Only the first skill receives the quiz factor; how well the question went does not reach the
// other two through it.
void HeroSkills::cast_jaeyeol_skill(int skill, float quiz_factor) {
    switch (skill) {
        case 1:
            start_sequence(jaeyeol_skill_1(quiz_factor));
            break;
        case 2:
            start_sequence(jaeyeol_skill_2());
            break;
        case 3:
            start_sequence(jaeyeol_skill_3());
            break;
        default:
            break;
    }
}
// Here the first skill goes without the quiz factor, while the second and third receive it.
void HeroSkills::cast_yelim_skill(int skill, float quiz_factor) {
    switch (skill) {
        case 1:
            start_sequence(yelim_skill_1());
            break;
        case 2:
            start_sequence(yelim_skill_2(quiz_factor));
            break;
        case 3:
            start_sequence(yelim_skill_3(quiz_factor));
            break;
        default:
            break;
    }
}
// The third skill starts without the quiz factor.
void HeroSkills::cast_nora_skill(int skill, float quiz_factor) {
    switch (skill) {
        case 1:
            start_sequence(nora_skill_1(quiz_factor));
            break;
        case 2:
            start_sequence(nora_skill_2(quiz_factor));
            break;
        case 3:
            start_sequence(nora_skill_3());
            break;
        default:
            break;
    }
}
// As with Nora, the quiz factor reaches skills 1 and 2 only.
void HeroSkills::cast_queen_skill(int skill, float quiz_factor) {
    switch (skill) {
        case 1:
            start_sequence(queen_skill_1(quiz_factor));
            break;
        case 2:
            start_sequence(queen_skill_2(quiz_factor));
            break;
        case 3:
            start_sequence(queen_skill_3());
            break;
        default:
            break;
    }
}
// Skill 3 takes no quiz factor, so any effect of the answers on it must come from the battle's own
// score.
void HeroSkills::cast_tamamo_skill(int skill, float quiz_factor) {
    switch (skill) {
        case 1:
            start_sequence(tamamo_skill_1(quiz_factor));
            break;
        case 2:
            start_sequence(tamamo_skill_2(quiz_factor));
            break;
        case 3:
            start_sequence(tamamo_skill_3());
            break;
        default:
            break;
    }
}

}  // namespace jq
