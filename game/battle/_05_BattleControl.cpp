/*
 * Runs a battle as a set of phases, moved on by timed sequences and the fixed step. Battle_Start
 * launches Opening, which makes the enemy and hands over to the race, where fixed_update fills
 * both gauges and opens a turn for the side that arrives. After an action GetSpeed takes the
 * speeds again and endRound_Wait closes the turn, so the race resumes. Battle_GameOver leads into
 * the win or loss sequence, and Runaway into ReturnSequence and back to idle. The phase, the side
 * of the latest turn and whether that turn is open are changed together in enter.
 */
#include "game/battle/_05_BattleControl.h"

#include <algorithm>
#include <cmath>
#include <set>

#include "engine/core/engine.h"
#include "engine/core/required.h"
#include "engine/core/tween.h"
#include "game/battle/BattleHost.h"
#include "game/battle/Battle_Options.h"
#include "game/battle/Player.h"
#include "game/battle/Topic_Control.h"
#include "game/battle/Victory.h"
#include "game/battle/_04_MapControl.h"
#include "game/combat/Bar_Group.h"
#include "game/combat/Buff_Group.h"
#include "game/combat/UIShake.h"
#include "game/combat/Value.h"
#include "game/combat/_07_EffectsControl.h"
#include "game/enemies/Enemy.h"
#include "game/enemies/Enemy_Value.h"
#include "game/presentation/_02_MusicControl.h"
#include "game/quiz/SkillType.h"
#include "game/quiz/Teaching.h"
#include "game/quiz/_03_Language.h"
#include "game/save/ProgressReports.h"
#include "game/save/Save.h"

namespace jq {

namespace {
// Centres the 300-point gauge on the action bar: gauge 0 puts a marker at x = -150, gauge 300 at x
// = 150.
constexpr float kMarkerOffset = 150.0f;
constexpr float kEnemyRestX = 1.7f;
// The enemy slides 5 units, from 6.7 to 1.7, while the background slides from 5 to 0 in the same
// 1.5 seconds, so it seems to stand still in the scenery as the party walks in.
constexpr float kEnemyStartX = 6.7f;
}  // namespace

bool _05_BattleControl::TutorialDone() const { return Save(engine()).tutorial_done(); }

void _05_BattleControl::awake() {
    // The parts the battle scene hands over after construction.
    constexpr const char* kSelf = "BattleControl";
    eng::required(m_Player, kSelf, "the party (Player)");
    eng::required(PlayerMoveAvatar, kSelf, "the party's gauge marker");
    eng::required(EnemyMoveAvatar, kSelf, "the enemy's gauge marker");
    eng::required(Shake, kSelf, "the view shake (UIShake)");
    eng::required(FX, kSelf, "the effects holder");
    eng::required(Topic, kSelf, "the quiz panel");
    eng::required(BattleOptions, kSelf, "the command menu");
    eng::required(victory, kSelf, "the result panel");
    eng::required(defeat, kSelf, "the defeat panel");
    eng::required(EnemyValue, kSelf, "the enemy values");
    eng::required(Transitions, kSelf, "the transition cover");
    eng::required(TransitionsText, kSelf, "the stage name of the transition");
    eng::required(MapBlack, kSelf, "the map darkening");
    eng::required(Spray_blood, kSelf, "the danger overlay");
    eng::required(ActionBar, kSelf, "the action bar");
    eng::required(Background, kSelf, "the map object");
    eng::required(LobbyBackdrop, kSelf, "the main screen's scenery");
    Transitions->set_bool("Transitions", false);
    EnemyHolder = &node();
}

void _05_BattleControl::start() { game_.Music.MusicPlay("Lobby", 0.5f); }

// Ordinary stages read a row of the enemy table and take slot k as the column, so stage 7 with k =
// 2 gives row 2, column 2. Boss stages ignore k, and stages 0 to 2 give "Enemy_0" until the
// tutorial is done. A stage outside 0..15 gives an empty name.
std::string _05_BattleControl::EnemyName(int stage, int k) const {
    k = std::clamp(k, 0, 3);
    const bool tutorial = !TutorialDone();
    auto row = [&](int r) { return EnemyValue->Level_Enemy[static_cast<size_t>(r)][static_cast<size_t>(k)]; };
    switch (stage) {
        case 0:
        case 1:
        case 2:
            return tutorial ? "Enemy_0" : row(0);
        case 3:
            return "Boss_0";
        case 4:
        case 5:
            return row(1);
        case 6:
            return "Boss_1";
        case 7:
            return row(2);
        case 8:
            return "Boss_2";
        case 9:
        case 10:
            return row(3);
        case 11:
            return "Boss_3";
        case 12:
            return row(4);
        case 13:
            return "Boss_4";
        case 14:
            return row(5);
        case 15:
            return "Boss_5";
        default:
            return {};
    }
}

// Lists the moves between different phases; staying in one is handled by enter. Opening may fall
// back to idle because the enemy can turn out not to exist, and acting may go straight to
// returning because the heroes can retreat in their turn. Once won or lost, the one way on is the
// return.
bool _05_BattleControl::allowed(BattlePhase from, BattlePhase to) {
    using P = BattlePhase;
    switch (from) {
        case P::kIdle:
            return to == P::kOpening;
        case P::kOpening:
            return to == P::kRacing || to == P::kIdle;
        case P::kRacing:
            return to == P::kActing || to == P::kWon || to == P::kLost;
        case P::kActing:
            return to == P::kRacing || to == P::kWon || to == P::kLost || to == P::kReturning;
        case P::kWon:
        case P::kLost:
            return to == P::kReturning;
        case P::kReturning:
            return to == P::kIdle;
    }
    return false;
}

// Changes phase, side and turn flag together, or refuses and leaves all three as they were.
// Callers that don't mean to change the side or the flag pass the current values back in.
bool _05_BattleControl::enter(BattlePhase next, BattleSide side, bool turn_open) {
    using P = BattlePhase;
    bool ok = false;
    if (next == phase_) {
        // Staying in a phase only closes its open turn (an acting side's turn closes into
        // the race instead).
        ok = next != P::kActing && turn_open_ && !turn_open && side == turn_side_;
    } else if (allowed(phase_, next)) {
        // Acting must begin with an open turn, while idle, opening and racing must begin with
        // none.
        switch (next) {
            case P::kActing:
                ok = turn_open;
                break;
            case P::kIdle:
            case P::kOpening:
            case P::kRacing:
                ok = !turn_open;
                break;
            case P::kWon:
            case P::kLost:
            case P::kReturning:
                // The turn that decides or leaves the battle stays as it was; only the
                // heroes retreat.
                ok = side == turn_side_ && turn_open == turn_open_ &&
                     (phase_ != P::kActing || next != P::kReturning || side == BattleSide::kHero);
                break;
        }
    }
    if (!ok) return false;
    phase_ = next;
    turn_side_ = side;
    turn_open_ = turn_open;
    return true;
}

bool _05_BattleControl::begin_turn(BattleSide side) { return enter(BattlePhase::kActing, side, true); }

// From acting this leads back to the race. In a won or lost battle the phase stays and just the
// flag drops, which is the signal WinSequence and LossSequence wait for. Without an open turn it
// does nothing.
void _05_BattleControl::end_turn() {
    if (!turn_open_) return;
    enter(phase_ == BattlePhase::kActing ? BattlePhase::kRacing : phase_, turn_side_, false);
}

bool _05_BattleControl::Battle_Start(int x) {
    if (in_battle()) return false;
    if (x < 0 || x > 15) {
        engine().log().line("沒有這個關卡: " + std::to_string(x));
        return false;
    }
    engine().log().line("戰鬥開始!!");
    Level_Number = x;
    const int col = Save(engine()).text_column();
    TransitionsText->set_text(game_.Lang.Level_Name[static_cast<size_t>(x)][static_cast<size_t>(col)]);
    enter(BattlePhase::kOpening, turn_side_, false);
    start_sequence(Opening());
    return true;
}

// Draws until the slot differs from the previous one, so no slot comes up twice running; the
// initial -1 lets the first draw be any slot. The slot is remembered even when making the enemy
// fails.
bool _05_BattleControl::CloneEnemy() {
    engine().log().line("製造敵人!!");
    int k = 0;
    do {
        k = engine().random().range(0, 4);
    } while (k == MonsterNumber);
    MonsterNumber = k;
    engine().log().line("隨機怪物編碼=" + std::to_string(k));
    const std::string name = EnemyName(Level_Number, k);
    const std::string resource = "Enemy/" + name;
    eng::Node* made =
        engine().has_template(resource) ? engine().instantiate(resource, *EnemyHolder) : nullptr;
    m_Enemy = made ? made->get<Enemy>() : nullptr;
    // Two cases end here: the resource has no template, or its node carries no Enemy. In the
    // second the node already exists and has to be destroyed. Either way m_Enemy is null and the
    // caller must not go on.
    if (!m_Enemy) {
        engine().log().line("這個敵人還不能出戰: " + resource);
        if (made) made->destroy();
        return false;
    }
    m_Enemy->node().set_position({kEnemyStartX, 0.0f});
    Background->set_position({5.0f, 0.0f});
    EnemyStatus = m_Enemy->CharData;
    return true;
}

void _05_BattleControl::SetLifeFill(float f) {
    // The casts give both pointers one common type, which the braced list needs. The enemy may be
    // null, so each side is tested.
    for (Character* c : {static_cast<Character*>(m_Player), static_cast<Character*>(m_Enemy)}) {
        if (c) c->Bar->HP_Bar->set_fill_amount(f);
    }
}

void _05_BattleControl::SetStatusShown(bool shown) {
    for (Character* c : {static_cast<Character*>(m_Player), static_cast<Character*>(m_Enemy)}) {
        if (c) c->CharData->set_active(shown);
    }
}

void _05_BattleControl::SetMarkers() {
    PlayerMoveAvatar->set_position({Player_Action - kMarkerOffset, 0.0f});
    EnemyMoveAvatar->set_position({Enemy_Action - kMarkerOffset, 0.0f});
}

// Sets the battle up behind the closed cover, plays the entrance and starts the race. The first
// wait gives the cover time to close before the map, the enemy and the lobby are switched.
// CloneEnemy has to succeed before anything below touches m_Enemy.
eng::Task _05_BattleControl::Opening() {
    Transitions->set_bool("Transitions", true);
    co_await eng::wait(1.5);

    engine().log().line("關卡等級=" + std::to_string(Level_Number));
    game_.Map->ChangeMap(Level_Number);
    if (!CloneEnemy()) {
        // The stage's enemy is not in the game yet: back to the main screen.
        Transitions->set_bool("Transitions", false);
        enter(BattlePhase::kIdle, turn_side_, false);
        co_return;
    }
    Topic->isReset(Level_Number);
    m_Player->Enter_fighting();
    int level = 1;
    // Until the tutorial is done the enemy stays at level 1. Afterwards an entry of the stage's
    // level list is drawn at random and enemy_level turns that draw into the level.
    if (TutorialDone()) {
        const auto& list = game_.Value.EnemyLv[static_cast<size_t>(Level_Number)];
        const int draw = engine().random().range(0, static_cast<int>(list.size()));
        level = game_.Value.enemy_level(Level_Number, draw, false);
    }
    m_Enemy->Enter_fighting(level);
    // The bars are emptied and the panels hidden here, so that they can appear later with the
    // action bar and fill up from nothing.
    SetLifeFill(0.0f);
    SetStatusShown(false);
    victory->isRest(Save(engine()).level(), m_Enemy->Number, m_Enemy->Lv, m_Enemy->isBoss);
    Player_Action = Enemy_Action = 0.0f;
    SetMarkers();
    game_.show_main_screen(false);
    // The battle's own background covers the screen; the lobby's behind it is not drawn.
    LobbyBackdrop->set_active(false);
    co_await eng::wait(0.5);

    Transitions->set_bool("Transitions", false);
    start_sequence(m_Player->BattleWalk());
    engine().tweens().to(m_Enemy->node(), eng::Tweens::Target::Position, {kEnemyRestX, 0.0f}, 1.5);
    engine().tweens().to(*Background, eng::Tweens::Target::Position, {0.0f, 0.0f}, 1.5);
    co_await eng::wait(1.0);

    ActionBar->set_position({0.0f, 540.0f});
    ActionBar->set_active(true);
    engine().tweens().to(*ActionBar, eng::Tweens::Target::Position, {0.0f, 415.0f}, 0.8, eng::Ease::OutBack);
    SetStatusShown(true);
    SetLifeFill(0.0f);
    co_await eng::wait(0.03);
    // Fourteen steps of 0.07 bring the bars to 0.98 in about 0.42 seconds; the call after the loop
    // sets them to exactly full.
    for (int i = 1; i <= 14; ++i) {
        SetLifeFill(0.07f * static_cast<float>(i));
        co_await eng::wait(0.03);
    }
    SetLifeFill(1.0f);
    m_Player->ReHP();
    m_Enemy->ReHP();
    co_await eng::wait(1.0);

    // The first turn end ticks the counters of the side that acted last; the race starts
    // at once.
    GetSpeed();
    enter(BattlePhase::kRacing, turn_side_, false);
}

// Gauges move in the racing phase alone, so opening a turn is what stops both of them. Speeds are
// in gauge points per second and are scaled by the fixed step, which keeps the race independent of
// the frame rate.
void _05_BattleControl::fixed_update() {
    if (phase_ != BattlePhase::kRacing || gauges_held_ || !m_Player || !m_Enemy) return;
    const float dt = static_cast<float>(eng::Clock::kFixedStep);
    Player_Action += Player_Speed * dt;
    Enemy_Action += Enemy_Speed * dt;
    if (Player_Action >= kGoal) {
        // Tested first: the heroes win a tie, and the enemy waits at 299.
        play_turn_effect();
        begin_turn(BattleSide::kHero);
        game_.Music.SEPlay("GOAL");
        Player_Action = kGoal;
        // If both pass the goal in one step, say at 301 and 304, the heroes are cut back to 300
        // and the enemy to 299. An enemy still further back keeps its place.
        Enemy_Action = std::min(299.0f, Enemy_Action);
        Step(*m_Player, -0.5f);
        PlayerAction();
        if (m_Player->HP() > 0) m_Player->Action();
    } else if (Enemy_Action >= kGoal) {
        play_turn_effect();
        begin_turn(BattleSide::kFoe);
        game_.Music.SEPlay("GOAL2");
        Enemy_Action = kGoal;
        Step(*m_Enemy, -0.5f);
        if (m_Enemy->HP() > 0) m_Enemy->Action();
    }
    // Comes after the caps, so a marker is not drawn past the end of the bar.
    SetMarkers();
}

// The side that acts steps towards the viewer. The scene is flat, so a step forward is
// drawn as a slight enlargement rather than a change of depth.
void _05_BattleControl::Step(Character& c, float z) {
    // Only the sign of z counts: below zero enlarges the side by 6 %, and zero, as GetSpeed passes
    // it, brings it back to normal size.
    const float s = z < 0.0f ? 1.06f : 1.0f;
    engine().tweens().to(c.node(), eng::Tweens::Target::Scale, {s, s}, 0.05);
}

// Played as a gauge reaches the goal, before the turn changes hands: on the heroes when
// they reach it or held the last turn, else on the enemy.
void _05_BattleControl::play_turn_effect() {
    if (FX)
        _07_EffectsControl::PlayAt(FX->Turn_FX, turn_side_ == BattleSide::kHero || Player_Action >= kGoal
                                                    ? m_Player->local_position()
                                                    : m_Enemy->local_position());
}

// Puts Action_Group in place of Conduct_Group for the heroes' turn; GetSpeed shows Conduct_Group
// again afterwards. The explanation opens on each of their turns until the tutorial is done.
void _05_BattleControl::PlayerAction() {
    if (BattleOptions->Conduct_Group) BattleOptions->Conduct_Group->set_active(false);
    if (BattleOptions->Action_Group) BattleOptions->Action_Group->set_active(true);
    if (!TutorialDone()) game_.Teaching->OpenExplanation();
}

// Takes the speeds for the next stretch of the race and starts the end of the turn. When the
// battle is decided the speeds, the poses and the menu are left alone, but endRound_Wait still
// runs, because the closing sequences wait for the turn it closes.
void _05_BattleControl::GetSpeed() {
    if (!m_Player || !m_Enemy) return;
    if (!decided()) {
        Step(*m_Player, 0.0f);
        Step(*m_Enemy, 0.0f);
        if (BattleOptions->Conduct_Group) BattleOptions->Conduct_Group->set_active(true);
        // The factor is 4, or 5 with a speed-up, or 5.5 if Nora is the current hero and her
        // passive is owned. With SPD 25 that makes 100, 125 or 137.5 points a second, so an
        // unaided hero fills the 300 points in 3 seconds.
        float hero_factor = 4.0f;
        if (m_Player->Buff->SpdUp() > 0) {
            hero_factor = (Save(engine()).hero_passive(to_int(Hero::kNora)) &&
                           m_Player->NOWHERO() == to_int(Hero::kNora))
                              ? 5.5f
                              : 5.0f;
        }
        Player_Speed = hero_factor * static_cast<float>(m_Player->SPD);
        // The enemy has no passive to count, so whole factors are enough: 5 with a speed-up,
        // otherwise 4.
        const int enemy_factor = (m_Enemy->Buff->SpdUp() > 0) ? 5 : 4;
        Enemy_Speed = static_cast<float>(enemy_factor * m_Enemy->SPD);
    }
    start_sequence(endRound_Wait(turn_side_ == BattleSide::kHero ? static_cast<Character*>(m_Player)
                                                                 : static_cast<Character*>(m_Enemy)));
}

// Takes one off each counter of the side that acted, then closes the turn. A counter thus runs
// down by its owner's turns and not by time, and the other side's counters are untouched.
eng::Task _05_BattleControl::endRound_Wait(Character* who) {
    co_await eng::wait(0.3);
    if (who) {
        Buff_Group& b = *who->Buff;
        b.AtkUp(b.AtkUp() - 1);
        b.DefUp(b.DefUp() - 1);
        b.SpdUp(b.SpdUp() - 1);
        b.Silence(b.Silence() - 1);
        b.Injured(b.Injured() - 1);
        // Poison ticks only while it lasts and the battle is open, so a decided battle gets no
        // further hit. The damage is rounded up: ATK 101 gives 40.4 and costs 41 life.
        if (b.Posion() > 0 && !decided()) {
            b.Posion(b.Posion() - 1);
            // The poisoned side is hurt by 40 % of its own attack.
            who->POISON_HIT(static_cast<int>(std::ceil(static_cast<float>(who->ATK) * 0.4f)));
            co_await eng::wait(0.5);
        }
    }
    // If the poison has just decided the battle, the phase is no longer acting, and this closes
    // the turn without restarting the race.
    end_turn();
}

// True sends the attack through the quiz first. Team skills and the hero and skill pairs named
// below go straight to the attack, as Yelim's kSkill1 does; the remaining pairs are asked.
bool _05_BattleControl::answer_the_questions(int hero, int SkillType) {
    // The parameter hides the type's name here.
    using Skill = jq::SkillType;
    const auto is = [SkillType](Skill s) { return SkillType == to_int(s); };
    if (SkillType >= to_int(kFirstTeamSkill)) return false;
    if (hero == to_int(Hero::kJaeyeol) && (is(Skill::kSkill2) || is(Skill::kSkill3))) return false;
    if (hero == to_int(Hero::kYelim) && is(Skill::kSkill1)) return false;
    if ((hero == to_int(Hero::kNora) || hero == to_int(Hero::kQueen)) && is(Skill::kSkill3)) return false;
    return true;
}

// Darkens the map and then either opens the quiz, which takes over the attack, or strikes at once
// with a factor of 1.0.
void _05_BattleControl::isAttack(int SkillType) {
    BattleOptions->ReQuiz();
    MapBlack->set_bool("Skill_In", true);
    if (FX->Quiz_FX) {
        FX->Quiz_FX->node().set_active(true);
        _07_EffectsControl::PlayAt(FX->Quiz_FX, m_Player->local_position());
    }
    if (m_Player) game_.close_item_popup();
    // This goes by the leader stored in the save, not by the hero now in front, and covers the
    // normal attack alone. It overrides answer_the_questions, so such an attack is never asked.
    const bool nora_leads =
        Save(engine()).leader() == to_int(Hero::kNora) && SkillType == to_int(jq::SkillType::kNormalAttack);
    if (answer_the_questions(m_Player->NOWHERO(), SkillType) && !nora_leads) {
        engine().log().line("進行技能答題階段");
        Topic->isAttack(SkillType);
    } else {
        engine().log().line("跳過技能答題階段");
        m_Player->isAttack(SkillType, 1.0f);
        // Nora's unasked normal attack brightens the map again right here. In the other cases it
        // is still dark when this method ends, and set_skill_dim can lift it later.
        if (nora_leads && MapBlack) MapBlack->set_bool("Skill_In", false);
    }
}

// The enemy's life is looked at first, so the heroes win even if both sides are at 0. A second
// call is refused by enter, which keeps the result from being played and reported twice. The open
// turn is passed on unchanged, because the action that decided the battle may still be running.
void _05_BattleControl::Battle_GameOver() {
    const bool won = m_Enemy && m_Enemy->HP() <= 0;
    if (!enter(won ? BattlePhase::kWon : BattlePhase::kLost, turn_side_, turn_open_)) return;
    ActionBar->set_active(false);
    if (BattleOptions->Action_Group) BattleOptions->Action_Group->set_active(false);
    if (BattleOptions->Conduct_Group) BattleOptions->Conduct_Group->set_active(false);
    if (won) {
        start_sequence(WinSequence());
    } else {
        game_.Music.MusicPlay("", 0.0f);
        start_sequence(LossSequence());
    }
}

eng::Task _05_BattleControl::WinSequence() {
    Spray_blood->set_active(false);
    // The time scale belongs to the engine's shared clock, so it must go back to 1 before the
    // sequence goes on, or everything else would stay slow too.
    engine().clock().set_time_scale(0.05f);
    game_.mainCamera->play("Zoomin");
    co_await eng::wait(0.08);
    engine().clock().set_time_scale(1.0f);
    // Lets the deciding action finish and its turn close before the result panel covers the scene.
    co_await eng::until([this] { return !turn_open_; });
    co_await eng::wait(0.5);
    engine().log().line("玩家獲勝!!");
    game_.reports().report(DailyMission::kBattleWon, 1);
    const int col = Save(engine()).text_column();
    const std::string& name =
        game_.Lang.Level_Name[static_cast<size_t>(Level_Number)][static_cast<size_t>(col)];
    // The stage name can hold two lines, which the panel shows in one with the second part first:
    // "Forest\nStage 1" becomes "Stage 1 Forest". A name without a break is used as it is.
    const size_t br = name.find('\n');
    const std::string title = br == std::string::npos ? name : name.substr(br + 1) + " " + name.substr(0, br);
    game_.Music.SEPlay("win_good");
    victory->isVictory(Level_Number, title, Topic->Score.Correct_Score, Topic->Score.Wrong_Score,
                       Topic->Score.Use_Props);
    if (BattleOptions->Conduct_Group) BattleOptions->Conduct_Group->set_active(false);
}

// Follows the same order as WinSequence: slow motion, normal speed, the end of the open turn, and
// only then the report and the panel.
eng::Task _05_BattleControl::LossSequence() {
    engine().clock().set_time_scale(0.1f);
    game_.mainCamera->play("Zoomin");
    co_await eng::wait(0.08);
    engine().clock().set_time_scale(1.0f);
    co_await eng::until([this] { return !turn_open_; });
    co_await eng::wait(0.5);
    game_.reports().report(Achievement::kBattlesLost, 1);
    engine().log().line("玩家失敗!!");
    game_.Music.SEPlay("Lose");
    defeat->set_active(true);
    if (BattleOptions->Conduct_Group) BattleOptions->Conduct_Group->set_active(false);
}

void _05_BattleControl::Runaway(bool Run) {
    // The retreat is a command of the heroes' turn; the way home is the panels' button.
    if (Run ? !hero_acting() : !decided()) return;
    // A repeated press stops here: enter refuses to go from returning to returning with the turn
    // flag unchanged, so a single ReturnSequence runs.
    if (!enter(BattlePhase::kReturning, turn_side_, turn_open_)) return;
    if (Run) {
        game_.Music.SEPlay("Run");
        if (m_Player)
            engine().tweens().to(m_Player->node(), eng::Tweens::Target::Position, {-5.0f, 0.0f}, 1.0);
    } else {
        game_.Music.SEPlay("Touch1");
    }
    start_sequence(ReturnSequence());
}

// Closes the cover first and clears the battle away behind it, whether it was won, lost or left.
// The cover opens again once the lobby is back and its figures are refreshed.
eng::Task _05_BattleControl::ReturnSequence() {
    Transitions->set_bool("Transitions", true);
    game_.Music.MusicPlay("Lobby", 1.0f);
    co_await eng::wait(1.5);
    Spray_blood->set_active(false);
    game_.show_main_screen(true);
    LobbyBackdrop->set_active(true);
    ActionBar->set_active(false);
    if (m_Player) m_Player->CharData->set_active(false);
    if (BattleOptions->Action_Group) BattleOptions->Action_Group->set_active(false);
    if (m_Enemy) {
        m_Enemy->node().destroy();
        // The pointer must be cleared along with the node, since fixed_update, SetLifeFill and foe
        // all take a non-null m_Enemy for a living one.
        m_Enemy = nullptr;
    }
    if (m_Player) m_Player->Enter_Rest();
    victory->node().set_active(false);
    defeat->set_active(false);
    // Right answers are reported on every way home, a retreat included. They are read now because
    // the next opening resets the quiz panel.
    const int correct = Topic->Score.Correct_Score;
    game_.reports().report(Achievement::kRightAnswers, correct);
    game_.reports().report_challenge_answers(correct);
    co_await eng::wait(0.5);
    game_.Re_Lv();
    game_.Re_Gold();
    game_.stage_won();
    Transitions->set_bool("Transitions", false);
    // Comes last because an opening is allowed from idle alone. It also closes the turn that a
    // retreat left open.
    enter(BattlePhase::kIdle, turn_side_, false);
}

// From here on the combatants reach the battle's state and services through small forwarding
// methods; nothing is stored in them.
Character* _05_BattleControl::party() const { return m_Player; }
// Null until an enemy has been made and again after the return, so callers outside a battle must
// test it.
Character* _05_BattleControl::foe() const { return m_Enemy; }

// Sets the same flag as isAttack, so whichever call comes last decides whether the map is dark.
void _05_BattleControl::set_skill_dim(bool on) { MapBlack->set_bool("Skill_In", on); }

void _05_BattleControl::show_danger(bool on) { Spray_blood->set_active(on); }

Scoreboard& _05_BattleControl::score() { return Topic->Score; }

void _05_BattleControl::add_extra_coins(int gold) { victory->Extra_coins(gold); }

_06_DamageTextControl& _05_BattleControl::floating_text() const { return game_.Damage; }
_02_MusicControl& _05_BattleControl::sound() const { return game_.Music; }
_03_Language& _05_BattleControl::texts() const { return game_.Lang; }
Value& _05_BattleControl::hero_values() const { return game_.Value; }

// Each call makes a new Save over the same engine.
Save _05_BattleControl::save() { return Save(engine()); }
eng::Random& _05_BattleControl::random() { return engine().random(); }
eng::Log& _05_BattleControl::log() { return engine().log(); }
ProgressReports& _05_BattleControl::reports() { return game_.reports(); }

void _05_BattleControl::add_item(int item, int add) { game_.add_item(item, add); }

}  // namespace jq
