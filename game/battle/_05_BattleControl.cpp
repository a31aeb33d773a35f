#include "game/battle/_05_BattleControl.h"

#include <algorithm>
#include <cmath>
#include <set>

#include "engine/core/engine.h"
#include "engine/core/tween.h"
#include "game/battle/Bar_Group.h"
#include "game/battle/Battle_Options.h"
#include "game/battle/Buff_Group.h"
#include "game/battle/Player.h"
#include "game/battle/UIShake.h"
#include "game/battle/Victory.h"
#include "game/battle/_04_MapControl.h"
#include "game/battle/_07_EffectsControl.h"
#include "game/core/_00_GameControl.h"
#include "game/core/_01_PageControl.h"
#include "game/enemies/Enemy.h"
#include "game/enemies/Enemy_Value.h"
#include "game/presentation/_02_MusicControl.h"
#include "game/progression/Page_Battle.h"
#include "game/progression/Page_Character.h"
#include "game/progression/Value.h"
#include "game/quiz/Teaching.h"
#include "game/quiz/Topic_Control.h"
#include "game/quiz/_03_Language.h"
#include "game/rewards/ItemDec.h"
#include "game/save/ProgressReports.h"
#include "game/save/Save.h"
#include "game/skills/SkillType.h"

namespace jq {

namespace {
constexpr float kMarkerOffset = 150.0f;
constexpr float kEnemyRestX = 1.7f;
constexpr float kEnemyStartX = 6.7f;
}  // namespace

bool _05_BattleControl::TutorialDone() const { return Save(engine()).tutorial_done(); }

void _05_BattleControl::awake() {
    if (Transitions) Transitions->set_bool("Transitions", false);
    if (eng::Node* c0 = node().child(0)) m_Player = c0->get<Player>();
    if (ActionBar && ActionBar->child(0)) {
        PlayerMoveAvatar = ActionBar->child(0)->child(0);
        EnemyMoveAvatar = ActionBar->child(0)->child(1);
    }
    if (!Shake) Shake = node().get<UIShake>();
    EnemyHolder = &node();
}

void _05_BattleControl::start() {
    if (Game && Game->Music) Game->Music->MusicPlay("Lobby", 0.5f);
}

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

bool _05_BattleControl::enter(BattlePhase next, BattleSide side, bool turn_open) {
    using P = BattlePhase;
    bool ok = false;
    if (next == phase_) {
        // Staying in a phase only closes its open turn (an acting side's turn closes into
        // the race instead).
        ok = next != P::kActing && turn_open_ && !turn_open && side == turn_side_;
    } else if (allowed(phase_, next)) {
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
    if (TransitionsText && Game && Game->Lang) {
        const int col = Save(engine()).text_column();
        TransitionsText->set_text(Game->Lang->Level_Name[static_cast<size_t>(x)][static_cast<size_t>(col)]);
    }
    enter(BattlePhase::kOpening, turn_side_, false);
    start_sequence(Opening());
    return true;
}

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
    if (!m_Enemy) {
        engine().log().line("這個敵人還不能出戰: " + resource);
        if (made) made->destroy();
        return false;
    }
    m_Enemy->Game = Game;
    m_Enemy->Battle = this;
    m_Enemy->node().set_position({kEnemyStartX, 0.0f});
    if (Background) Background->set_position({5.0f, 0.0f});
    EnemyStatus =
        m_Enemy->node().child_count() ? m_Enemy->node().child(m_Enemy->node().child_count() - 1) : nullptr;
    return true;
}

void _05_BattleControl::SetLifeFill(float f) {
    for (Character* c : {static_cast<Character*>(m_Player), static_cast<Character*>(m_Enemy)}) {
        if (c && c->Bar && c->Bar->HP_Bar) c->Bar->HP_Bar->set_fill_amount(f);
    }
}

void _05_BattleControl::SetStatusShown(bool shown) {
    for (Character* c : {static_cast<Character*>(m_Player), static_cast<Character*>(m_Enemy)}) {
        if (c && c->CharData) c->CharData->set_active(shown);
    }
}

void _05_BattleControl::SetMarkers() {
    if (PlayerMoveAvatar) PlayerMoveAvatar->set_position({Player_Action - kMarkerOffset, 0.0f});
    if (EnemyMoveAvatar) EnemyMoveAvatar->set_position({Enemy_Action - kMarkerOffset, 0.0f});
}

eng::Task _05_BattleControl::Opening() {
    if (Transitions) Transitions->set_bool("Transitions", true);
    co_await eng::wait(1.5);

    engine().log().line("關卡等級=" + std::to_string(Level_Number));
    if (Game && Game->Map) Game->Map->ChangeMap(Level_Number);
    if (!CloneEnemy()) {
        // The stage's enemy is not in the game yet: back to the main screen.
        if (Transitions) Transitions->set_bool("Transitions", false);
        enter(BattlePhase::kIdle, turn_side_, false);
        co_return;
    }
    if (Topic) Topic->isReset(Level_Number);
    m_Player->Enter_fighting();
    int level = 1;
    if (TutorialDone() && Game && Game->Value) {
        const auto& list = Game->Value->EnemyLv[static_cast<size_t>(Level_Number)];
        const int draw = engine().random().range(0, static_cast<int>(list.size()));
        level = Game->Value->enemy_level(Level_Number, draw, false);
    }
    m_Enemy->Enter_fighting(level);
    SetLifeFill(0.0f);
    SetStatusShown(false);
    if (victory) victory->isRest(Save(engine()).level(), m_Enemy->Number, m_Enemy->Lv, m_Enemy->isBoss);
    Player_Action = Enemy_Action = 0.0f;
    SetMarkers();
    if (Game && Game->Page) Game->Page->AllControl(false);
    // The battle's own background covers the screen; the lobby's behind it is not drawn.
    if (LobbyBackdrop) LobbyBackdrop->set_active(false);
    co_await eng::wait(0.5);

    if (Transitions) Transitions->set_bool("Transitions", false);
    start_sequence(m_Player->BattleWalk());
    engine().tweens().to(m_Enemy->node(), eng::Tweens::Target::Position, {kEnemyRestX, 0.0f}, 1.5);
    if (Background) engine().tweens().to(*Background, eng::Tweens::Target::Position, {0.0f, 0.0f}, 1.5);
    co_await eng::wait(1.0);

    if (ActionBar) {
        ActionBar->set_position({0.0f, 540.0f});
        ActionBar->set_active(true);
        engine().tweens().to(*ActionBar, eng::Tweens::Target::Position, {0.0f, 415.0f}, 0.8,
                             eng::Ease::OutBack);
    }
    SetStatusShown(true);
    SetLifeFill(0.0f);
    co_await eng::wait(0.03);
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

void _05_BattleControl::fixed_update() {
    if (phase_ != BattlePhase::kRacing || gauges_held_ || !m_Player || !m_Enemy) return;
    const float dt = static_cast<float>(eng::Clock::kFixedStep);
    Player_Action += Player_Speed * dt;
    Enemy_Action += Enemy_Speed * dt;
    if (Player_Action >= kGoal) {
        // Tested first: the heroes win a tie, and the enemy waits at 299.
        play_turn_effect();
        begin_turn(BattleSide::kHero);
        if (Game && Game->Music) Game->Music->SEPlay("GOAL");
        Player_Action = kGoal;
        Enemy_Action = std::min(299.0f, Enemy_Action);
        Step(*m_Player, -0.5f);
        PlayerAction();
        if (m_Player->HP() > 0) m_Player->Action();
    } else if (Enemy_Action >= kGoal) {
        play_turn_effect();
        begin_turn(BattleSide::kFoe);
        if (Game && Game->Music) Game->Music->SEPlay("GOAL2");
        Enemy_Action = kGoal;
        Step(*m_Enemy, -0.5f);
        if (m_Enemy->HP() > 0) m_Enemy->Action();
    }
    SetMarkers();
}

// The side that acts steps towards the viewer. The scene is flat, so a step forward is
// drawn as a slight enlargement rather than a change of depth.
void _05_BattleControl::Step(Character& c, float z) {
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

void _05_BattleControl::PlayerAction() {
    if (BattleOptions) {
        if (BattleOptions->Conduct_Group) BattleOptions->Conduct_Group->set_active(false);
        if (BattleOptions->Action_Group) BattleOptions->Action_Group->set_active(true);
    }
    if (!TutorialDone() && Game && Game->Teaching) Game->Teaching->OpenExplanation();
}

void _05_BattleControl::GetSpeed() {
    if (!m_Player || !m_Enemy) return;
    if (!decided()) {
        Step(*m_Player, 0.0f);
        Step(*m_Enemy, 0.0f);
        if (BattleOptions && BattleOptions->Conduct_Group) BattleOptions->Conduct_Group->set_active(true);
        float hero_factor = 4.0f;
        if (m_Player->Buff && m_Player->Buff->SpdUp() > 0) {
            hero_factor = (Save(engine()).hero_passive(to_int(Hero::kNora)) &&
                           m_Player->NOWHERO() == to_int(Hero::kNora))
                              ? 5.5f
                              : 5.0f;
        }
        Player_Speed = hero_factor * static_cast<float>(m_Player->SPD);
        const int enemy_factor = (m_Enemy->Buff && m_Enemy->Buff->SpdUp() > 0) ? 5 : 4;
        Enemy_Speed = static_cast<float>(enemy_factor * m_Enemy->SPD);
    }
    start_sequence(endRound_Wait(turn_side_ == BattleSide::kHero ? static_cast<Character*>(m_Player)
                                                                 : static_cast<Character*>(m_Enemy)));
}

eng::Task _05_BattleControl::endRound_Wait(Character* who) {
    co_await eng::wait(0.3);
    if (who && who->Buff) {
        Buff_Group& b = *who->Buff;
        b.AtkUp(b.AtkUp() - 1);
        b.DefUp(b.DefUp() - 1);
        b.SpdUp(b.SpdUp() - 1);
        b.Silence(b.Silence() - 1);
        b.Injured(b.Injured() - 1);
        if (b.Posion() > 0 && !decided()) {
            b.Posion(b.Posion() - 1);
            // The poisoned side is hurt by 40 % of its own attack.
            who->POISON_HIT(static_cast<int>(std::ceil(static_cast<float>(who->ATK) * 0.4f)));
            co_await eng::wait(0.5);
        }
    }
    end_turn();
}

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

void _05_BattleControl::isAttack(int SkillType) {
    if (BattleOptions) BattleOptions->ReQuiz();
    if (MapBlack) MapBlack->set_bool("Skill_In", true);
    if (FX && FX->Quiz_FX) {
        FX->Quiz_FX->node().set_active(true);
        _07_EffectsControl::PlayAt(FX->Quiz_FX, m_Player->local_position());
    }
    if (m_Player && m_Player->page_char && m_Player->page_char->itemdec)
        m_Player->page_char->itemdec->node().set_active(false);
    const bool nora_leads =
        Save(engine()).leader() == to_int(Hero::kNora) && SkillType == to_int(jq::SkillType::kNormalAttack);
    if (answer_the_questions(m_Player->NOWHERO(), SkillType) && !nora_leads) {
        engine().log().line("進行技能答題階段");
        if (Topic) Topic->isAttack(SkillType);
    } else {
        engine().log().line("跳過技能答題階段");
        m_Player->isAttack(SkillType, 1.0f);
        if (nora_leads && MapBlack) MapBlack->set_bool("Skill_In", false);
    }
}

void _05_BattleControl::Battle_GameOver() {
    const bool won = m_Enemy && m_Enemy->HP() <= 0;
    if (!enter(won ? BattlePhase::kWon : BattlePhase::kLost, turn_side_, turn_open_)) return;
    if (ActionBar) ActionBar->set_active(false);
    if (BattleOptions) {
        if (BattleOptions->Action_Group) BattleOptions->Action_Group->set_active(false);
        if (BattleOptions->Conduct_Group) BattleOptions->Conduct_Group->set_active(false);
    }
    if (won) {
        start_sequence(WinSequence());
    } else {
        if (Game && Game->Music) Game->Music->MusicPlay("", 0.0f);
        start_sequence(LossSequence());
    }
}

eng::Task _05_BattleControl::WinSequence() {
    if (Spray_blood) Spray_blood->set_active(false);
    engine().clock().set_time_scale(0.05f);
    if (Game && Game->mainCamera) Game->mainCamera->play("Zoomin");
    co_await eng::wait(0.08);
    engine().clock().set_time_scale(1.0f);
    co_await eng::until([this] { return !turn_open_; });
    co_await eng::wait(0.5);
    engine().log().line("玩家獲勝!!");
    if (Game) Game->reports().report(DailyMission::kBattleWon, 1);
    std::string title;
    if (Game && Game->Lang) {
        const int col = Save(engine()).text_column();
        const std::string& name =
            Game->Lang->Level_Name[static_cast<size_t>(Level_Number)][static_cast<size_t>(col)];
        const size_t br = name.find('\n');
        title = br == std::string::npos ? name : name.substr(br + 1) + " " + name.substr(0, br);
    }
    if (Game && Game->Music) Game->Music->SEPlay("win_good");
    if (victory && Topic) {
        victory->isVictory(Level_Number, title, Topic->Score.Correct_Score, Topic->Score.Wrong_Score,
                           Topic->Score.Use_Props);
    }
    if (BattleOptions && BattleOptions->Conduct_Group) BattleOptions->Conduct_Group->set_active(false);
}

eng::Task _05_BattleControl::LossSequence() {
    engine().clock().set_time_scale(0.1f);
    if (Game && Game->mainCamera) Game->mainCamera->play("Zoomin");
    co_await eng::wait(0.08);
    engine().clock().set_time_scale(1.0f);
    co_await eng::until([this] { return !turn_open_; });
    co_await eng::wait(0.5);
    if (Game) Game->reports().report(Achievement::kBattlesLost, 1);
    engine().log().line("玩家失敗!!");
    if (Game && Game->Music) Game->Music->SEPlay("Lose");
    if (defeat) defeat->set_active(true);
    if (BattleOptions && BattleOptions->Conduct_Group) BattleOptions->Conduct_Group->set_active(false);
}

void _05_BattleControl::Runaway(bool Run) {
    // The retreat is a command of the heroes' turn; the way home is the panels' button.
    if (Run ? !hero_acting() : !decided()) return;
    if (!enter(BattlePhase::kReturning, turn_side_, turn_open_)) return;
    if (Run) {
        if (Game && Game->Music) Game->Music->SEPlay("Run");
        if (m_Player)
            engine().tweens().to(m_Player->node(), eng::Tweens::Target::Position, {-5.0f, 0.0f}, 1.0);
    } else {
        if (Game && Game->Music) Game->Music->SEPlay("Touch1");
    }
    start_sequence(ReturnSequence());
}

eng::Task _05_BattleControl::ReturnSequence() {
    if (Transitions) Transitions->set_bool("Transitions", true);
    if (Game && Game->Music) Game->Music->MusicPlay("Lobby", 1.0f);
    co_await eng::wait(1.5);
    if (Spray_blood) Spray_blood->set_active(false);
    if (Game && Game->Page) Game->Page->AllControl(true);
    if (LobbyBackdrop) LobbyBackdrop->set_active(true);
    if (ActionBar) ActionBar->set_active(false);
    if (m_Player && m_Player->CharData) m_Player->CharData->set_active(false);
    if (BattleOptions && BattleOptions->Action_Group) BattleOptions->Action_Group->set_active(false);
    if (m_Enemy) {
        m_Enemy->node().destroy();
        m_Enemy = nullptr;
    }
    if (m_Player) m_Player->Enter_Rest();
    if (victory) victory->node().set_active(false);
    if (defeat) defeat->set_active(false);
    const int correct = Topic ? Topic->Score.Correct_Score : 0;
    if (Game) {
        Game->reports().report(Achievement::kRightAnswers, correct);
        Game->reports().report_challenge_answers(correct);
    }
    co_await eng::wait(0.5);
    if (Game) {
        Game->Re_Lv();
        Game->Re_Gold();
        if (Game->page_Battle) Game->page_Battle->Complete();
    }
    if (Transitions) Transitions->set_bool("Transitions", false);
    enter(BattlePhase::kIdle, turn_side_, false);
}

}  // namespace jq
