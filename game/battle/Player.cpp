/*
 * Runs the hero party as one fighter: it rests at the campfire, steps into battle behind the
 * save's leader, changes heroes, gains mana and hands attacks to PlayerSkill. Enter_fighting
 * chooses the hero first, then loads the stats and fills life and mana. NOWHERO(int) changes what
 * is seen (figures, name, skill buttons, gauge face), while Get_ChangeValue changes the numbers,
 * so a full change of hero needs both. isAttack passes on whatever stats were loaded last.
 */
#include "game/battle/Player.h"

#include <algorithm>
#include <string>

#include "engine/core/engine.h"
#include "engine/core/required.h"
#include "engine/core/tween.h"
#include "game/battle/BattleHost.h"
#include "game/battle/_05_BattleControl.h"
#include "game/combat/Value.h"
#include "game/combat/_06_DamageTextControl.h"
#include "game/combat/_07_EffectsControl.h"
#include "game/presentation/_02_MusicControl.h"
#include "game/quiz/_03_Language.h"
#include "game/save/ProgressReports.h"
#include "game/save/Save.h"
#include "game/skills/PlayerSkill.h"

namespace jq {

// The skill object, campfire and marker face are used later without a null test, so they are
// required before the rest sequence starts. SkillButtons is not checked here; NOWHERO passes over
// an empty slot instead.
void Player::collect() {
    eng::required(PlayerSkill, "Party", "the hero actions (PlayerSkill)");
    eng::required(Campfire, "Party", "the campfire");
    eng::required(MarkerFace, "Party", "the gauge marker's face");
    for (PlayerChar* hero : Hero) eng::required(hero, "Party", "a hero figure");
}

void Player::on_enable() {
    collect();
    start_sequence(RestLater());
}

eng::Task Player::RestLater() {
    co_await eng::wait(0.2);
    Enter_Rest();
}

void Player::Enter_Rest() {
    node().set_position({-1.7f, 0.0f});
    Campfire->set_active(true);
    // The save is built from the engine on the spot and not kept as a member, so unlocks are
    // looked up anew each time the party rests.
    const Save save(engine());
    for (size_t i = 0; i < Hero.size(); ++i) {
        if (!Hero[i]) continue;
        eng::Node& fig = Hero[i]->node();
        // A figure still sliding out from NOWHERO would otherwise be carried away from the rest
        // place set below.
        engine().tweens().cancel(fig);
        // Locked heroes shrink to nothing.
        const float unlocked = save.hero_unlocked(static_cast<int>(i)) ? 1.0f : 0.0f;
        fig.set_position(Rest_Pos[i]);
        fig.set_scale(Rest_Scale[i] * unlocked);
        Hero[i]->Pose(true);
        Hero[i]->AnimPlay("Rest");
    }
}

void Player::Enter_fighting() {
    Campfire->set_active(false);
    isReset();
    const int a = Save(engine()).leader();
    NOWHERO(a);
    Get_ChangeValue(a);
    if (a == to_int(Hero::kJieun)) game_.reports().report(DailyMission::kJieunLeads, 1);
    Get_FixedValue();
    Get_ChangeValue(NOWHERO());
}

// Life depends on the save's level and not on the hero in front, so one pool serves whoever leads.
// MAXHP is set first because HP is then filled from it.
void Player::Get_FixedValue() {
    MAXHP = game_.Value.party_max_life(Save(engine()).level());
    HP(MAXHP);
    MP(0);
    engine().log().line("玩家最大生命=" + std::to_string(MAXHP));
    ReHP();
}

// The mana gain is 2 whichever hero is loaded; the other four values are looked up by hero and
// level. HP and MP stay untouched, so this can be called in mid-battle.
void Player::Get_ChangeValue(int x) {
    const int lv = Save(engine()).level();
    const auto v = game_.Value.battle_values(x, lv);
    PHYSICAL = v.VIT;
    ATK = v.ATK;
    SPD = v.SPD;
    CRI = v.CRI;
    MPRESTORE = 2;
    engine().log().line("角色" + std::to_string(x) + ",體" + std::to_string(v.VIT) + ",攻" +
                        std::to_string(v.ATK) + ",速" + std::to_string(v.SPD) + ",暴" +
                        std::to_string(v.CRI));
}

void Player::NOWHERO(int h) {
    // An index outside 0..5 is pulled to the nearest end, so 7 becomes 5; this keeps the array
    // lookups below in range.
    h = std::clamp(h, 0, 5);
    now_hero_ = h;
    for (size_t i = 0; i < Hero.size(); ++i) {
        if (!Hero[i]) continue;
        eng::Node& fig = Hero[i]->node();
        Hero[i]->Pose(false);
        if (static_cast<int>(i) == h) {
            engine().tweens().cancel(fig);
            fig.set_scale({1, 1});
            Hero[i]->AnimPlay("Jump");
            fig.set_position({0, 0});
        } else {
            fig.set_scale({-1, 1});
            Hero[i]->AnimPlay("Walk");
            // Only x has a fixed goal: a hero resting at height 1.185 walks out to (-10, 1.185).
            engine().tweens().to(fig, eng::Tweens::Target::Position, {-10.0f, fig.position().y}, 0.6);
        }
    }
    const int col = Save(engine()).text_column();
    MyName->set_text(game_.Lang.PlayerIntroduction[0][static_cast<size_t>(h)][static_cast<size_t>(col)]);
    anim = Hero[static_cast<size_t>(h)]->anim;
    for (int s = 1; s <= 3; ++s) {
        eng::Node* b = SkillButtons[static_cast<size_t>(s - 1)];
        if (!b) continue;
        if (auto* icon = b->get<eng::Image>())
            icon->set_sprite("Skill/" + std::to_string(h) + "/Skill_" + std::to_string(s));
        if (eng::Node* name = b->find("Name"); name) {
            if (auto* t = name->get<eng::Text>())
                t->set_text(game_.Lang.SkillName_Dec[static_cast<size_t>(h)][static_cast<size_t>(s - 1)]
                                                    [static_cast<size_t>(col)]);
        }
        if (eng::Node* cost = b->find("Cost"); cost) {
            if (auto* t = cost->get<eng::Text>()) t->set_text(std::to_string(game_.Value.mana_cost(h, s)));
        }
    }
    MarkerFace->set_sprite("Face/Char_" + std::to_string(h));
    game_.follow_hero(h);
}

void Player::Change_Hero(int x) {
    NOWHERO(x);
    Get_ChangeValue(x);
}

eng::Task Player::BattleWalk() {
    PlayerChar* fig = Hero[static_cast<size_t>(now_hero_)];
    if (!fig) co_return;
    fig->AnimPlay("Walk");
    fig->node().set_position({0, 0});
    co_await eng::wait(1.5);
    fig->AnimPlay("Idle");
}

void Player::Action() {
    int gain = MPRESTORE;
    const Save save(engine());
    // Jieun's leader bonus: one more mana point now and then when the party has none.
    if (MP() == 0 && save.leader() == to_int(Hero::kJieun) && save.tutorial_done()) {
        // Level 5 gives a chance of 30, and from level 25 on it stays at 50. When the roll falls
        // below it, a gain of 2 becomes 3, and both the pool and the floating number get the
        // raised value.
        const int chance = std::min(50, save.level() + 25);
        engine().log().line("智恩觸發隊長，發動機率=" + std::to_string(chance));
        const int r = engine().random().range(0, 100);
        if (r < chance) {
            _07_EffectsControl::PlayAt(battle_.effects().HeroEffect(to_int(Hero::kJieun), 3),
                                       local_position());
            game_.Music.SEPlay("ManaUp");
            gain += 1;
        }
    }
    MANA_HIT(gain);
    const eng::Vec2 p = local_position();
    game_.Damage.ReUse({p.x, p.y + 0.8f}, FloatingTextKind::kMana, gain);
}

void Player::isAttack(int SkillType, float Magnification) {
    // Figure and stats are copied over at the moment of the attack, before the call that uses
    // them, so a hero changed earlier in the turn attacks with its own values.
    PlayerSkill->NowHero = Hero[static_cast<size_t>(now_hero_)];
    PlayerSkill->Atk = ATK;
    PlayerSkill->Cri = CRI;
    engine().log().line("攻擊力=" + std::to_string(ATK) + ",暴擊率=" + std::to_string(CRI));
    PlayerSkill->isAttack(now_hero_, SkillType, Magnification);
}

}  // namespace jq
