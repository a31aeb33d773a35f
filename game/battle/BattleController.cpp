/*
 * Runs one battle from the chosen stage to the way home, as a phase machine driven by coroutines.
 * start_battle launches opening, which spawns the enemy behind the cover and starts the race;
 * fixed_update then fills two gauges until one side reaches the goal and acts. compute_speeds sets
 * the next speeds and starts end_round_wait, which ticks the counters and closes the turn back
 * into the race. end_battle and leave_battle lead out of the fight, and return_sequence clears the
 * scene. The sequences share the phase, the acting side and the open-turn flag: the win and loss
 * sequences wait for the turn to close, so a deciding turn must still reach end_turn.
 */
#include "game/battle/BattleController.h"

#include <algorithm>
#include <cmath>
#include <set>

#include "engine/core/engine.h"
#include "engine/core/required.h"
#include "engine/core/tween.h"
#include "game/battle/BattleBackdrop.h"
#include "game/battle/BattleHost.h"
#include "game/battle/BattleResult.h"
#include "game/battle/CommandMenu.h"
#include "game/battle/Party.h"
#include "game/battle/QuizPanel.h"
#include "game/combat/BattleEffects.h"
#include "game/combat/HeroValues.h"
#include "game/combat/ScreenShake.h"
#include "game/combat/StatusBars.h"
#include "game/combat/StatusCounters.h"
#include "game/enemies/Enemy.h"
#include "game/enemies/EnemyStats.h"
#include "game/presentation/SoundPlayer.h"
#include "game/quiz/SkillType.h"
#include "game/quiz/TextTables.h"
#include "game/quiz/Tutorial.h"
#include "game/save/ProgressReports.h"
#include "game/save/Save.h"

namespace jq {

namespace {
// Shifts a gauge value to a marker position centred on the bar: gauge 0 sits at -150 and gauge 200
// at 50.
constexpr float kMarkerOffset = 150.0f;
constexpr float kEnemyRestX = 1.7f;
// Start and rest lie 5 units apart, the same distance the background travels in opening over the
// same 1.5 seconds, so the enemy seems to stand on the map while the map slides in.
constexpr float kEnemyStartX = 6.7f;
}  // namespace

bool BattleController::tutorial_done() const { return game_.save.tutorial_done(); }

// The parts are checked first because cover_screen already uses two of them. The controller's own
// node becomes the parent of the enemies that spawn_enemy creates.
void BattleController::awake() {
    check_parts();
    cover_screen(false);
    enemy_holder = &node();
}

void BattleController::check_parts() const {
    constexpr const char* kSelf = "BattleControl";
    eng::required(hero_party, kSelf, "the party (Party)");
    eng::required(party_marker_node, kSelf, "the party's gauge marker");
    eng::required(foe_marker_node, kSelf, "the enemy's gauge marker");
    eng::required(screen_shake, kSelf, "the view shake (ScreenShake)");
    eng::required(battle_effects, kSelf, "the effects holder");
    eng::required(quiz_panel, kSelf, "the quiz panel");
    eng::required(command_menu, kSelf, "the command menu");
    eng::required(result_panel, kSelf, "the result panel");
    eng::required(defeat, kSelf, "the defeat panel");
    eng::required(enemy_stats, kSelf, "the enemy values");
    eng::required(stage_cover, kSelf, "the transition cover");
    eng::required(stage_cover_text, kSelf, "the stage name of the transition");
    eng::required(skill_dimmer, kSelf, "the map darkening");
    eng::required(danger_tint, kSelf, "the danger overlay");
    eng::required(action_bar, kSelf, "the action bar");
    eng::required(background, kSelf, "the map object");
    eng::required(lobby_backdrop, kSelf, "the main screen's scenery");
    eng::required(input_shield, kSelf, "the input shield");
}

void BattleController::start() { game_.sound.play_music("Lobby", 0.5f); }

// Turns a stage and a drawn column into a template name. Boss stages ignore the column, and the
// other stages read one row of the enemy table: stage 9 with k = 2 gives row 3, column 2. Until
// the tutorial is done, stages 0 to 2 give the same enemy whatever was drawn. A stage outside 0 to
// 15 gives an empty name.
std::string BattleController::enemy_name(int stage, int k) const {
    k = std::clamp(k, 0, 3);
    const bool tutorial = !tutorial_done();
    auto row = [&](int r) {
        return enemy_stats->stage_enemies[static_cast<size_t>(r)][static_cast<size_t>(k)];
    };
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

// The table of phase changes. A won or lost battle can only go on to the way home, so a result
// cannot flip, and a turn can begin only from the race.
bool BattleController::allowed(BattlePhase from, BattlePhase to) {
    using P = BattlePhase;
    switch (from) {
        case P::kIdle:
            return to == P::kOpening;
        case P::kOpening:
            // Idle is the way back when the stage's enemy could not be spawned.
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

// Checks a change of phase, side and open turn as one step and writes all three together; a
// refused change leaves them untouched and returns false. Callers that start a sequence after it,
// such as end_battle, rely on that answer to start it only once.
bool BattleController::enter(BattlePhase next, BattleSide side, bool turn_open) {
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

bool BattleController::begin_turn(BattleSide side) { return enter(BattlePhase::kActing, side, true); }

// Closes the open turn and does nothing when none is open, as after the opening. An acting side
// goes back to the race, while a battle decided in the meantime keeps its phase and only loses the
// open turn, which releases the waiting win or loss sequence.
void BattleController::end_turn() {
    if (!turn_open_) return;
    enter(phase_ == BattlePhase::kActing ? BattlePhase::kRacing : phase_, turn_side_, false);
}

// Returns false, with nothing changed, while a battle is under way or for a stage outside 0 to 15.
// The upper bound matters because the number indexes the stage names here and the enemy levels in
// opening.
bool BattleController::start_battle(int x) {
    if (in_battle()) return false;
    if (x < 0 || x > 15) {
        game_.log.line("沒有這個關卡: " + std::to_string(x));
        return false;
    }
    game_.log.line("戰鬥開始!!");
    level_number = x;
    // Must be cleared for each battle, or credit_answers would skip this one.
    answers_credited_ = false;
    const int col = game_.save.text_column();
    stage_cover_text->set_text(game_.texts.stage_name[static_cast<size_t>(x)][static_cast<size_t>(col)]);
    // The side of the last turn is carried over; the first compute_speeds uses it to choose whose
    // counters to tick.
    enter(BattlePhase::kOpening, turn_side_, false);
    start_sequence(opening());
    return true;
}

// Creates the enemy for the current stage off to the right and moves the background to its
// starting point. On false there is no current enemy, and opening has to return to the main
// screen.
bool BattleController::spawn_enemy() {
    game_.log.line("製造敵人!!");
    int k = 0;
    // Redraws until the column differs from the last one, so that a stage played twice in a row
    // does not draw the same column: after a 2, another 2 is thrown away.
    do {
        k = game_.random.range(0, 4);
    } while (k == enemy_number);
    enemy_number = k;
    game_.log.line("隨機怪物編碼=" + std::to_string(k));
    const std::string name = enemy_name(level_number, k);
    const std::string resource = "Enemy/" + name;
    // The template is looked up before it is instantiated, and a made node without an Enemy
    // component is destroyed below, so a failed spawn leaves no stray node in the scene.
    eng::Node* made =
        engine().has_template(resource) ? engine().instantiate(resource, *enemy_holder) : nullptr;
    current_enemy = made ? made->get<Enemy>() : nullptr;
    if (!current_enemy) {
        game_.log.line("這個敵人還不能出戰: " + resource);
        if (made) made->destroy();
        return false;
    }
    current_enemy->node().set_position({kEnemyStartX, 0.0f});
    background->set_position({5.0f, 0.0f});
    enemy_status = current_enemy->status_panel;
    return true;
}

void BattleController::set_life_fill(float f) {
    // The casts give both pointers one type for the list. Either may be null, the enemy for
    // instance once return_sequence has removed it.
    for (Combatant* c : {static_cast<Combatant*>(hero_party), static_cast<Combatant*>(current_enemy)}) {
        if (c) c->bars->hp_bar->set_fill_amount(f);
    }
}

void BattleController::set_status_shown(bool shown) {
    for (Combatant* c : {static_cast<Combatant*>(hero_party), static_cast<Combatant*>(current_enemy)}) {
        if (c) c->status_panel->set_active(shown);
    }
}

void BattleController::set_markers() {
    party_marker_node->set_position({party_gauge_value - kMarkerOffset, 0.0f});
    foe_marker_node->set_position({foe_gauge_value - kMarkerOffset, 0.0f});
}

// The shield follows the flag at once, while the cover has an animation to play, so touches are
// blocked before the picture is fully hidden.
void BattleController::cover_screen(bool on) {
    stage_cover->set_bool("Transitions", on);
    input_shield->set_active(on);
}

// Sets the battle up in two parts: everything that would visibly jump is placed while the cover is
// on, then the cover lifts and the entrances play. The phase stays kOpening throughout, which
// keeps fixed_update from moving the gauges.
eng::Task BattleController::opening() {
    cover_screen(true);
    co_await eng::wait(1.5);

    game_.log.line("關卡等級=" + std::to_string(level_number));
    game_.backdrop->show_map_for(level_number);
    if (!spawn_enemy()) {
        // The stage's enemy is not in the game yet: back to the main screen.
        cover_screen(false);
        enter(BattlePhase::kIdle, turn_side_, false);
        co_return;
    }
    quiz_panel->prepare_for_stage(level_number);
    hero_party->prepare_for_battle();
    // The tutorial's enemy has level 1. Otherwise an index is drawn over the stage's own list of
    // levels, whose length may differ from stage to stage.
    int level = 1;
    if (tutorial_done()) {
        const auto& list = game_.hero_values.enemy_levels[static_cast<size_t>(level_number)];
        const int draw = game_.random.range(0, static_cast<int>(list.size()));
        level = game_.hero_values.enemy_level(level_number, draw, false);
    }
    current_enemy->enter_battle(level);
    set_life_fill(0.0f);
    set_status_shown(false);
    // Needs the spawned enemy with its level already set by enter_battle, since the rewards are
    // prepared from its number, level and boss flag.
    result_panel->reset_rewards(game_.save.level(), current_enemy->number, current_enemy->level,
                                current_enemy->is_boss);
    party_gauge_value = foe_gauge_value = 0.0f;
    set_markers();
    game_.show_main_screen(false);
    // The battle's own background covers the screen; the lobby's behind it is not drawn.
    lobby_backdrop->set_active(false);
    co_await eng::wait(0.5);

    cover_screen(false);
    // The heroes' walk runs as its own sequence beside the two tweens; the opening does not wait
    // for it and goes on after its own pause.
    start_sequence(hero_party->battle_walk());
    engine().tweens().to(current_enemy->node(), eng::Tweens::Target::kPosition, {kEnemyRestX, 0.0f}, 1.5);
    engine().tweens().to(*background, eng::Tweens::Target::kPosition, {0.0f, 0.0f}, 1.5);
    co_await eng::wait(1.0);

    // The bar hangs from the top edge: it drops from the edge to just under the top bar.
    action_bar->set_position({0.0f, 0.0f});
    action_bar->set_active(true);
    engine().tweens().to(*action_bar, eng::Tweens::Target::kPosition, {0.0f, -125.0f}, 0.8,
                         eng::Ease::kOutBack);
    set_status_shown(true);
    set_life_fill(0.0f);
    co_await eng::wait(0.03);
    // Fills both life bars in 14 steps of 0.07, which end at 0.98; the line after the loop
    // completes them to 1. Only then do the refresh calls put the real life on the bars.
    for (int i = 1; i <= 14; ++i) {
        set_life_fill(0.07f * static_cast<float>(i));
        co_await eng::wait(0.03);
    }
    set_life_fill(1.0f);
    hero_party->refresh_life_bar();
    current_enemy->refresh_life_bar();
    co_await eng::wait(1.0);

    // The first turn end ticks the counters of the side that acted last; the race starts
    // at once.
    compute_speeds();
    enter(BattlePhase::kRacing, turn_side_, false);
}

void BattleController::fixed_update() {
    // The gauges move in the race alone, and not while they are held or a side is absent. Reaching
    // the goal leaves the race through begin_turn, so at most one side starts a turn per step.
    if (phase_ != BattlePhase::kRacing || gauges_held_ || !hero_party || !current_enemy) return;
    // Speeds are gauge units per second, so a speed of 80 adds 80 in a second of fixed steps,
    // whatever the frame rate.
    const float dt = static_cast<float>(eng::Clock::kFixedStep);
    party_gauge_value += party_speed * dt;
    foe_gauge_value += foe_speed * dt;
    if (party_gauge_value >= kGoal) {
        // Tested first: the heroes win a tie, and the enemy waits at 299.
        play_turn_effect();
        begin_turn(BattleSide::kHero);
        game_.sound.play_sound_effect("GOAL");
        party_gauge_value = kGoal;
        // A foe that crossed the goal in the same step is set back to 299, while one at 120 keeps
        // its 120.
        foe_gauge_value = std::min(299.0f, foe_gauge_value);
        step_forward(*hero_party, -0.5f);
        open_hero_commands();
        // The commands are opened before the mana is added, and a party without life gains none.
        if (hero_party->hp() > 0) hero_party->gain_turn_mana();
    } else if (foe_gauge_value >= kGoal) {
        play_turn_effect();
        begin_turn(BattleSide::kFoe);
        game_.sound.play_sound_effect("GOAL2");
        foe_gauge_value = kGoal;
        step_forward(*current_enemy, -0.5f);
        if (current_enemy->hp() > 0) current_enemy->action();
    }
    // Runs after the clamping above, so the markers show the corrected values rather than an
    // overshoot.
    set_markers();
}

// The side that acts steps towards the viewer. The scene is flat, so a step forward is
// drawn as a slight enlargement rather than a change of depth.
void BattleController::step_forward(Combatant& c, float z) {
    // Only the sign of z counts: -0.5 enlarges to 1.06, and the 0 passed by compute_speeds brings
    // the figure back to normal size.
    const float s = z < 0.0f ? 1.06f : 1.0f;
    engine().tweens().to(c.node(), eng::Tweens::Target::kScale, {s, s}, 0.05);
}

// Played as a gauge reaches the goal, before the turn changes hands: on the heroes when
// they reach it or held the last turn, else on the enemy.
void BattleController::play_turn_effect() {
    BattleEffects::play_at(battle_effects->turn_fx,
                           turn_side_ == BattleSide::kHero || party_gauge_value >= kGoal
                               ? hero_party->local_position()
                               : current_enemy->local_position());
}

void BattleController::open_hero_commands() {
    command_menu->waiting_panel->set_active(false);
    command_menu->main_commands->set_active(true);
    if (!tutorial_done()) game_.tutorial->open_explanation();
}

// Ends an action: puts both sides back in place, works out the speeds of the next race from the
// counters as they stand, and hands over to end_round_wait. The counters are ticked after that, so
// a speed-up on its last round still counts for the coming race.
void BattleController::compute_speeds() {
    if (!current_enemy) return;
    // A decided battle needs no new speeds, but the sequence below still has to start: it closes
    // the turn that win_sequence and loss_sequence wait for.
    if (!decided()) {
        step_forward(*hero_party, 0.0f);
        step_forward(*current_enemy, 0.0f);
        command_menu->waiting_panel->set_active(true);
        // With a party speed of 20 the gauge gains 80 a second, 100 with a speed-up, and 110 when
        // Nora is in front and her passive is unlocked.
        float hero_factor = 4.0f;
        if (hero_party->counters->speed_up() > 0) {
            hero_factor = (game_.save.hero_passive(to_int(TargetHero::kNora)) &&
                           hero_party->active_hero() == to_int(TargetHero::kNora))
                              ? 5.5f
                              : 5.0f;
        }
        party_speed = hero_factor * static_cast<float>(hero_party->speed);
        const int enemy_factor = (current_enemy->counters->speed_up() > 0) ? 5 : 4;
        foe_speed = static_cast<float>(enemy_factor * current_enemy->speed);
    }
    start_sequence(end_round_wait(turn_side_ == BattleSide::kHero ? static_cast<Combatant*>(hero_party)
                                                                  : static_cast<Combatant*>(current_enemy)));
}

// Counts down the effects on the side that has just acted, so an effect lasts a number of its
// bearer's own turns, not of rounds. The other side's counters are left alone.
eng::Task BattleController::end_round_wait(Combatant* who) {
    co_await eng::wait(0.3);
    if (who) {
        StatusCounters& b = *who->counters;
        b.attack_up(b.attack_up() - 1);
        b.defence_up(b.defence_up() - 1);
        b.speed_up(b.speed_up() - 1);
        b.silence(b.silence() - 1);
        b.injured(b.injured() - 1);
        // Poison neither ticks nor hurts once the battle is decided, so it cannot harm the winner
        // after the last blow.
        if (b.poison() > 0 && !decided()) {
            b.poison(b.poison() - 1);
            // The poisoned side is hurt by 40 % of its own attack.
            who->take_poison(static_cast<int>(std::ceil(static_cast<float>(who->attack) * 0.4f)));
            co_await eng::wait(0.5);
        }
    }
    // Reached on each path, even without a combatant. If the battle was decided during the waits
    // above, this closes the turn without going back to the race.
    end_turn();
}

// Says whether questions come before a skill. Team skills never ask, and a few skills of single
// heroes are exempt; everything else, normal attacks included, goes through the quiz.
bool BattleController::skill_needs_quiz(int hero, int skill_type) {
    // The parameter hides the type's name here.
    using Skill = jq::SkillType;
    const auto is = [skill_type](Skill s) { return skill_type == to_int(s); };
    if (skill_type >= to_int(kFirstTeamSkill)) return false;
    if (hero == to_int(TargetHero::kJaeyeol) && (is(Skill::kSkill2) || is(Skill::kSkill3))) return false;
    if (hero == to_int(TargetHero::kYelim) && is(Skill::kSkill1)) return false;
    if ((hero == to_int(TargetHero::kNora) || hero == to_int(TargetHero::kQueen)) && is(Skill::kSkill3))
        return false;
    return true;
}

void BattleController::begin_skill(int skill_type) {
    // Skills are the heroes' turn's: none starts on the way home or in the enemy's turn.
    if (!hero_acting()) return;
    command_menu->hide_menus();
    skill_dimmer->set_bool("Skill_In", true);
    if (battle_effects->quiz_fx) {
        battle_effects->quiz_fx->node().set_active(true);
        BattleEffects::play_at(battle_effects->quiz_fx, hero_party->local_position());
    }
    game_.close_item_popup();
    // Looks at the chosen leader, not at the hero in front: while Nora leads, any hero's normal
    // attack skips the quiz.
    const bool nora_leads = game_.save.leader() == to_int(TargetHero::kNora) &&
                            skill_type == to_int(jq::SkillType::kNormalAttack);
    if (skill_needs_quiz(hero_party->active_hero(), skill_type) && !nora_leads) {
        game_.log.line("進行技能答題階段");
        quiz_panel->start_quiz(skill_type);
    } else {
        game_.log.line("跳過技能答題階段");
        hero_party->perform_skill(skill_type, 1.0f);
        // This attack turns the darkening off again at once. On the other paths it stays on here,
        // and set_skill_dim is the way to clear it.
        if (nora_leads && skill_dimmer) skill_dimmer->set_bool("Skill_In", false);
    }
}

// Decides the battle by the enemy's life alone, so if both sides are at 0 the heroes win. The turn
// is passed on unchanged, as enter demands, and a repeated call stops at the refusal before a
// second sequence or report can start.
void BattleController::end_battle() {
    const bool won = current_enemy && current_enemy->hp() <= 0;
    if (!enter(won ? BattlePhase::kWon : BattlePhase::kLost, turn_side_, turn_open_)) return;
    action_bar->set_active(false);
    command_menu->main_commands->set_active(false);
    command_menu->waiting_panel->set_active(false);
    if (won) {
        start_sequence(win_sequence());
    } else {
        game_.sound.play_music("", 0.0f);
        start_sequence(loss_sequence());
    }
}

eng::Task BattleController::win_sequence() {
    danger_tint->set_active(false);
    engine().clock().set_time_scale(0.05f);
    game_.main_camera->play("Zoomin");
    co_await eng::wait(0.08);
    engine().clock().set_time_scale(1.0f);
    // The blow that decided the battle is still playing out in its open turn; the panel waits
    // until end_turn has closed it.
    co_await eng::until([this] { return !turn_open_; });
    co_await eng::wait(0.5);
    game_.log.line("玩家獲勝!!");
    game_.reports().report(DailyMission::kBattleWon, 1);
    const int col = game_.save.text_column();
    const std::string& name =
        game_.texts.stage_name[static_cast<size_t>(level_number)][static_cast<size_t>(col)];
    const size_t br = name.find('\n');
    // Puts the part after the line break first: a name stored as "Forest", break, "Stage 1"
    // becomes "Stage 1 Forest". A name without a break is used as it is.
    const std::string title = br == std::string::npos ? name : name.substr(br + 1) + " " + name.substr(0, br);
    game_.sound.play_sound_effect("win_good");
    result_panel->show_victory(level_number, title, quiz_panel->score.right_in_battle,
                               quiz_panel->score.wrong_in_battle, quiz_panel->score.items_used);
    credit_answers();
    command_menu->waiting_panel->set_active(false);
}

eng::Task BattleController::loss_sequence() {
    engine().clock().set_time_scale(0.1f);
    game_.main_camera->play("Zoomin");
    co_await eng::wait(0.08);
    engine().clock().set_time_scale(1.0f);
    co_await eng::until([this] { return !turn_open_; });
    co_await eng::wait(0.5);
    game_.reports().report(Achievement::kBattlesLost, 1);
    game_.log.line("玩家失敗!!");
    game_.sound.play_sound_effect("Lose");
    defeat->set_active(true);
    credit_answers();
    command_menu->waiting_panel->set_active(false);
}

// A retreat needs the heroes' open turn, and the plain way home needs a decided battle. Since both
// end in kReturning, a second press is refused and only one return sequence runs.
void BattleController::leave_battle(bool run) {
    // The retreat is a command of the heroes' turn; the way home is the panels' button.
    if (run ? !hero_acting() : !decided()) return;
    // After a retreat the turn stays open through the way home; return_sequence closes it with the
    // step to kIdle.
    if (!enter(BattlePhase::kReturning, turn_side_, turn_open_)) return;
    // From this frame on nothing of the battle takes a touch: the cover blocks what lies
    // below it before it has faded in, and the menus a retreat leaves open are put away.
    cover_screen(true);
    command_menu->hide_menus();
    command_menu->waiting_panel->set_active(false);
    game_.close_item_popup();
    if (run) {
        game_.sound.play_sound_effect("Run");
        engine().tweens().to(hero_party->node(), eng::Tweens::Target::kPosition, {-5.0f, 0.0f}, 1.0);
    } else {
        game_.sound.play_sound_effect("Touch1");
    }
    start_sequence(return_sequence());
}

eng::Task BattleController::return_sequence() {
    game_.sound.play_music("Lobby", 1.0f);
    // Gives the cover time to close before the scene behind it is swapped.
    co_await eng::wait(1.5);
    danger_tint->set_active(false);
    game_.show_main_screen(true);
    lobby_backdrop->set_active(true);
    action_bar->set_active(false);
    hero_party->status_panel->set_active(false);
    command_menu->main_commands->set_active(false);
    if (current_enemy) {
        current_enemy->node().destroy();
        // The pointer must be cleared with the node, since set_life_fill, compute_speeds and
        // fixed_update test it to see whether there is an enemy.
        current_enemy = nullptr;
    }
    hero_party->return_to_camp();
    result_panel->node().set_active(false);
    defeat->set_active(false);
    credit_answers();  // after a retreat; a win or a loss credited them with its panel
    co_await eng::wait(0.5);
    game_.refresh_level();
    game_.refresh_wallet();
    game_.stage_won();
    cover_screen(false);
    // Comes last, after the clean-up, because a new opening is allowed only from kIdle.
    enter(BattlePhase::kIdle, turn_side_, false);
}

void BattleController::credit_answers() {
    // Once a battle, in the frame the win's or the loss's panel opens, with the rest of
    // what the battle earned, so that closing the game on a panel loses none of it.
    if (answers_credited_) return;
    answers_credited_ = true;
    const int correct = quiz_panel->score.right_in_battle;
    game_.reports().report(Achievement::kRightAnswers, correct);
    game_.reports().report_challenge_answers(correct);
}

Combatant* BattleController::party() const { return hero_party; }
// Null once return_sequence has removed the enemy, so callers outside a battle have to check it.
Combatant* BattleController::foe() const { return current_enemy; }

void BattleController::set_skill_dim(bool on) { skill_dimmer->set_bool("Skill_In", on); }

void BattleController::show_danger(bool on) { danger_tint->set_active(on); }

// A reference to the quiz panel's own scoreboard: changes made through it show up in the victory
// panel's counts and in credit_answers.
Scoreboard& BattleController::score() { return quiz_panel->score; }

void BattleController::add_extra_coins(int gold) { result_panel->add_extra_coins(gold); }

FloatingTextPool& BattleController::floating_text() const { return game_.floating_text; }
SoundPlayer& BattleController::sound() const { return game_.sound; }
TextTables& BattleController::texts() const { return game_.texts; }
HeroValues& BattleController::hero_values() const { return game_.hero_values; }

Save BattleController::save() { return game_.save; }
eng::Random& BattleController::random() { return game_.random; }
eng::Log& BattleController::log() { return game_.log; }
ProgressReports& BattleController::reports() { return game_.reports(); }

void BattleController::add_item(int item, int add) { game_.add_item(item, add); }

}  // namespace jq
