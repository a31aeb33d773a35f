/*
 * Turns a hero number and a skill number into a timed sequence that plays animation, effects and
 * sound while it changes life and counters. isAttack is the way in: it tries the four actions
 * common to all heroes first, then passes the number on to the hero's own skills. The normal
 * attack and the team skills run here; each one settles its critical draw or amount before its
 * first wait and finishes by lifting the dim, emptying the party gauge and recomputing speeds.
 * They read Atk, Cri and NowHero, which nothing here sets, so these must be filled in beforehand.
 */
#include "game/skills/PlayerSkill.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/tween.h"
#include "game/combat/BattleContext.h"
#include "game/combat/Buff_Group.h"
#include "game/combat/PlayerChar.h"
#include "game/combat/Value.h"
#include "game/combat/_06_DamageTextControl.h"
#include "game/combat/_07_EffectsControl.h"
#include "game/enemies/Enemy.h"
#include "game/presentation/_02_MusicControl.h"
#include "game/quiz/Scoreboard.h"
#include "game/save/ProgressReports.h"
#include "game/save/Save.h"

namespace jq {

namespace {
// Indexed by hero number, so the order must follow it. The name serves as folder and as file
// prefix: index 1 gives "Jaeyeol/Jaeyeol_Skill_0".
constexpr std::array<const char*, 6> kSoundFolder = {"Jieun", "Jaeyeol", "Yelim", "Nora", "Queen", "Tamamo"};
constexpr float kBattleX = -1.7f;
}  // namespace

// Party and Foe ask the battle at each call, so a sequence that calls them again after a wait gets
// the current combatant.
Character* PlayerSkill::Party() const { return battle_.party(); }
Character* PlayerSkill::Foe() const { return battle_.foe(); }

void PlayerSkill::Sound(const std::string& name) { battle_.sound().SEPlay(name); }

void PlayerSkill::BuffText(const Character& target, bool buff, const std::string& text) {
    const eng::Vec2 p = target.local_position();
    battle_.floating_text().BuffReUse({p.x, p.y + 0.8f}, buff, text);
}

int PlayerSkill::AttackValue(float mag, float k) const {
    const Character* party = Party();
    const Character* foe = Foe();
    // Whole round counts are cut to 0.25, so 1 round and 5 rounds strengthen a hit equally; more
    // rounds only last longer. A missing combatant counts as 0.
    const float A = std::min(0.25f, static_cast<float>(party ? party->Buff->AtkUp() : 0));
    const float D = std::min(0.25f, static_cast<float>(foe ? foe->Buff->DefUp() : 0));
    const float base = mag * static_cast<float>(Atk);
    const float scaled = base * k;
    const float factor = (A + 1.0f) - D;
    // With Atk 40, mag 1 and k 1.5, scaled is 60: attack-up makes it 75, defence-up 45, and both
    // together leave 60. Regrouping the products can change the last float bit, which ceil may
    // turn into a whole point.
    return static_cast<int>(std::ceil(scaled * factor));
}

// Cri 0 never passes, and 100 or more always does.
bool PlayerSkill::RollCritical() { return battle_.random().range(0, 100) < Cri; }

// Only starts the 0.25 second move and returns at once; the calling sequence has to wait for it
// itself.
void PlayerSkill::Dash(float x) {
    if (Character* p = Party()) {
        engine().tweens().to(p->node(), eng::Tweens::Target::Position, {x, p->node().position().y}, 0.25);
    }
}

void PlayerSkill::HandBack() {
    battle_.set_skill_dim(false);
    battle_.party_gauge() = 0;
    battle_.recompute_speeds();
}

void PlayerSkill::isAttack(int hero, int skill, float mag) {
    if (battle_.effects().Quiz_FX) battle_.effects().Quiz_FX->node().set_active(false);
    auto& log = battle_.log();
    // The common actions are tested before the hero, so their numbers must stay clear of the
    // heroes' own 1 to 3. Only the normal attack uses mag; the team skills ignore it.
    switch (static_cast<SkillType>(skill)) {
        case SkillType::kNormalAttack:
            log.line("發動普通攻擊!!");
            NormalAttack(hero, mag);
            return;
        case SkillType::kUnleashed:
            log.line("發動超能解放!!");
            Unleashed();
            return;
        case SkillType::kSuperHealing:
            log.line("發動超治癒術!!");
            SuperHealing();
            return;
        case SkillType::kSmashBash:
            log.line("發動粉碎重擊!!");
            SmashBash();
            return;
        default:
            break;
    }
    switch (static_cast<Hero>(hero)) {
        case Hero::kJieun:
            JieunSkill(skill, mag);
            break;
        case Hero::kJaeyeol:
            JaeyeolSkill(skill, mag);
            break;
        case Hero::kYelim:
            YelimSkill(skill, mag);
            break;
        case Hero::kNora:
            NoraSkill(skill, mag);
            break;
        case Hero::kQueen:
            QueenSkill(skill, mag);
            break;
        case Hero::kNineTail:
            TamamoSkill(skill, mag);
            break;
        default:
            break;
    }
}

// hero and mag are passed by value and so live in the coroutine's own frame, where they remain
// valid after this call has returned.
void PlayerSkill::NormalAttack(int hero, float mag) { start_sequence(NormalAttackSeq(hero, mag)); }
void PlayerSkill::Unleashed() { start_sequence(UnleashedSeq()); }
void PlayerSkill::SuperHealing() { start_sequence(SuperHealingSeq()); }
void PlayerSkill::SmashBash() { start_sequence(SmashBashSeq()); }

eng::Task PlayerSkill::NormalAttackSeq(int hero, float mag) {
    const bool critical = RollCritical();
    const int value = AttackValue(mag, 1.0f);
    if (NowHero) NowHero->AnimPlay("Atk");
    Dash(1.0f);
    co_await eng::wait(0.25);
    // The foe is fetched and checked again after each wait, so the attack still runs to its end
    // when there is none.
    if (Character* foe = Foe()) foe->DAMAGE(value, critical);
    // The clamp keeps the index inside the table: hero 7 would play Tamamo's sound. The passives
    // below compare the unclamped number.
    Sound(std::string(kSoundFolder[static_cast<size_t>(std::clamp(hero, 0, 5))]) + "/" +
          kSoundFolder[static_cast<size_t>(std::clamp(hero, 0, 5))] + "_Skill_0");
    if (hero == to_int(Hero::kYelim) && Passive(Hero::kYelim)) {
        // Yelim's passive: her weapon is poisoned.
        if (Character* foe = Foe()) {
            _07_EffectsControl::PlayAt(battle_.effects().HeroEffect(to_int(Hero::kYelim), 3),
                                       foe->local_position());
            Sound("Yelim/Poisoning");
            // One round is added per normal attack, on top of those already there: 2 become 3.
            foe->Buff->Posion(foe->Buff->Posion() + 1);
            BuffText(*foe, false, "中毒");
        }
    }
    if (hero == to_int(Hero::kQueen) && Passive(Hero::kQueen)) {
        // Queen's passive: a second sting of a quarter of the first hit, never critical.
        if (Character* foe = Foe()) {
            _07_EffectsControl::PlayAt(battle_.effects().HeroEffect(to_int(Hero::kQueen), 3),
                                       foe->local_position());
        }
        // Taken from value, which a critical first hit does not change: 50 gives 12.5, rounded up
        // to 13.
        const int second = static_cast<int>(std::ceil(static_cast<float>(value) * 0.25f));
        co_await eng::wait(0.2);
        Sound("Queen/Queen_Skill_0");
        if (Character* foe = Foe()) foe->DAMAGE(second, false);
    }
    co_await eng::wait(0.2);
    Dash(kBattleX);
    co_await eng::wait(1.0);
    // These are the steps of HandBack with the mission report in between, so a change to how a
    // turn ends has to be made in both places.
    battle_.set_skill_dim(false);
    ReportMission(DailyMission::kNormalAttack);
    battle_.party_gauge() = 0;
    battle_.recompute_speeds();
}

eng::Task PlayerSkill::UnleashedSeq() {
    Scoreboard& score = battle_.score();
    score.Unleashed += 1;
    if (NowHero) NowHero->AnimPlay("Skill");
    // Integer division: 0 to 2 right answers give 1 round, 7 give 3. The max keeps a negative
    // score from lowering n below 1.
    const int n = std::max(0, score.Correct_Score / 3) + 1;
    co_await eng::wait(0.25);
    _07_EffectsControl::PlayAt(battle_.effects().Unleashed_FX, Party()->local_position());
    Sound("Unleashed");
    Buff_Group* b = Party()->Buff;
    // All three counters grow together, before any text is shown, so the staggered texts below
    // only announce what is already in force. Rounds add up: 2 running and n 3 make 5.
    b->AtkUp(b->AtkUp() + n);
    b->DefUp(b->DefUp() + n);
    b->SpdUp(b->SpdUp() + n);
    co_await eng::wait(0.25);
    BuffText(*Party(), true, "攻擊上升");
    co_await eng::wait(0.25);
    BuffText(*Party(), true, "防禦上升");
    co_await eng::wait(0.25);
    BuffText(*Party(), true, "速度上升");
    co_await eng::wait(1.0);
    HandBack();
}

eng::Task PlayerSkill::SuperHealingSeq() {
    Scoreboard& score = battle_.score();
    score.Unleashed += 1;
    if (NowHero) NowHero->AnimPlay("Skill");
    // The division comes first and drops the remainder, so 5 right answers heal 200, the same as
    // 4. With 0 or 1 the product is 0 and the heal becomes 1.
    const int heal = std::max(1, (score.Correct_Score / 2) * 100);
    co_await eng::wait(0.25);
    _07_EffectsControl::PlayAt(battle_.effects().SuperHealing_FX, Party()->local_position());
    Sound("SuperHealing");
    Party()->CURE_HIT(heal);
    co_await eng::wait(1.5);
    HandBack();
}

eng::Task PlayerSkill::SmashBashSeq() {
    Scoreboard& score = battle_.score();
    score.Unleashed += 1;
    Character* foe = Foe();
    const float share = static_cast<float>(score.Correct_Score) * 0.01f;
    // Each right answer is worth one percent of the foe's maximum life: 7 answers against 950 give
    // 66.5, rounded up to 67. AttackValue is not involved, so neither Atk nor the attack-up and
    // defence-up counters matter, and the least damage is 1.
    const int value =
        std::max(1, static_cast<int>(std::ceil(share * static_cast<float>(foe ? foe->MAXHP : 0))));
    if (NowHero) NowHero->AnimPlay("Skill");
    co_await eng::wait(0.25);
    if (foe) _07_EffectsControl::PlayAt(battle_.effects().SmashBash_FX, foe->local_position());
    if (foe) foe->DAMAGE(value, false);
    Sound("SmashBash");
    co_await eng::wait(1.5);
    HandBack();
}

void PlayerSkill::SkillIn() { battle_.set_skill_dim(true); }

// The animation plays on NowHero while the cost is looked up by the hero argument, so both must
// mean the same hero. MANA_HIT takes a signed change, hence the minus. Whether the mana suffices
// is not checked here and must be settled before the skill starts.
void PlayerSkill::PayCost(Hero hero, int skill, const char* state) {
    if (NowHero) NowHero->AnimPlay(state);
    const int cost = battle_.hero_values().mana_cost(to_int(hero), skill);
    if (Character* p = Party()) p->MANA_HIT(-cost);
}

void PlayerSkill::PlayEffect(Hero hero, int child, const Character& target) {
    _07_EffectsControl::PlayAt(battle_.effects().HeroEffect(to_int(hero), child), target.local_position());
}

bool PlayerSkill::Passive(Hero hero) const { return battle_.save().hero_passive(to_int(hero)); }

void PlayerSkill::HeartBreak() {
    Character* foe = Foe();
    // The life check makes the call order matter: run after the damage, it skips a foe that the
    // skill has just felled.
    if (!Passive(Hero::kNineTail) || !foe || foe->HP() <= 0) return;
    foe->Buff->Injured(foe->Buff->Injured() + 1);
    BuffText(*foe, false, "重創");
}

void PlayerSkill::ReportMission(DailyMission mission) { battle_.reports().report(mission, 1); }

// The upper bound is excluded, as in RollCritical, so Draw(0, 100) gives 0 to 99.
int PlayerSkill::Draw(int min, int max) { return battle_.random().range(min, max); }

// The foe of a hero battle is always an enemy; skills read its kind and level.
Enemy* PlayerSkill::Target() const { return dynamic_cast<Enemy*>(battle_.foe()); }

void PlayerSkill::JieunSkill(int skill, float mag) {
    switch (skill) {
        case 1:
            start_sequence(_JieunSkill_1(mag));
            break;
        case 2:
            start_sequence(_JieunSkill_2(mag));
            break;
        case 3:
            start_sequence(_JieunSkill_3(mag));
            break;
        default:
            break;
    }
}
// Only skill 1 receives mag; the other two run the same whatever its value.
void PlayerSkill::JaeyeolSkill(int skill, float mag) {
    switch (skill) {
        case 1:
            start_sequence(_JaeyeolSkill_1(mag));
            break;
        case 2:
            start_sequence(_JaeyeolSkill_2());
            break;
        case 3:
            start_sequence(_JaeyeolSkill_3());
            break;
        default:
            break;
    }
}
// Skill 1 takes no mag, so the quiz factor cannot reach it.
void PlayerSkill::YelimSkill(int skill, float mag) {
    switch (skill) {
        case 1:
            start_sequence(_YelimSkill_1());
            break;
        case 2:
            start_sequence(_YelimSkill_2(mag));
            break;
        case 3:
            start_sequence(_YelimSkill_3(mag));
            break;
        default:
            break;
    }
}
void PlayerSkill::NoraSkill(int skill, float mag) {
    switch (skill) {
        case 1:
            start_sequence(_NoraSkill_1(mag));
            break;
        case 2:
            start_sequence(_NoraSkill_2(mag));
            break;
        case 3:
            start_sequence(_NoraSkill_3());
            break;
        default:
            break;
    }
}
void PlayerSkill::QueenSkill(int skill, float mag) {
    switch (skill) {
        case 1:
            start_sequence(_QueenSkill_1(mag));
            break;
        case 2:
            start_sequence(_QueenSkill_2(mag));
            break;
        case 3:
            start_sequence(_QueenSkill_3());
            break;
        default:
            break;
    }
}
// Skill 3 is started without mag, unlike the other two.
void PlayerSkill::TamamoSkill(int skill, float mag) {
    switch (skill) {
        case 1:
            start_sequence(_TamamoSkill_1(mag));
            break;
        case 2:
            start_sequence(_TamamoSkill_2(mag));
            break;
        case 3:
            start_sequence(_TamamoSkill_3());
            break;
        default:
            break;
    }
}

}  // namespace jq
