/*
 * Runs the series of Korean letter and syllable questions that decides how strong a hero's attack
 * is. start_quiz opens a series and ask_next_question draws and shows one question at a time;
 * choose_option judges the answer, and reveal_answer holds the result on screen before asking
 * again. Once the series is used up, the party performs the chosen skill with the damage factor
 * earned. All steps share score, whose accepting_answer flag is raised when a question is ready
 * and lowered while its answer is shown.
 */
#include "game/battle/QuizPanel.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/animator.h"
#include "engine/core/engine.h"
#include "engine/core/required.h"
#include "engine/core/tween.h"
#include "game/battle/BattleController.h"
#include "game/battle/BattleHost.h"
#include "game/battle/Party.h"
#include "game/combat/BattleEffects.h"
#include "game/combat/FloatingTextPool.h"
#include "game/combat/ScreenShake.h"
#include "game/combat/StatusCounters.h"
#include "game/hangul/Hangul.h"
#include "game/presentation/SoundPlayer.h"
#include "game/save/ProgressReports.h"
#include "game/save/Save.h"

namespace jq {

namespace {
// The answer buttons' tints: the right answer turns green and a wrong choice red,
// while their letters stay as readable as before.
constexpr eng::Color kRightTint{0.70f, 1.0f, 0.62f, 1.0f};
constexpr eng::Color kWrongTint{1.0f, 0.70f, 0.66f, 1.0f};
// Where a mark sits on its button: over the right end, clear of the centred letters.
constexpr float kMarkX = 262.0f;
}  // namespace

void QuizPanel::awake() {
    check_parts();
    // The drawer works with the same score that the ask methods read. ask_next_question uses it
    // without a null test, so awake has to run before a quiz starts.
    draw_ = std::make_unique<QuestionDrawer>(score, game_.random, game_.save, &game_.log);
}

void QuizPanel::check_parts() const {
    eng::required(question_text, "Quiz", "the question text");
    eng::required(damage_bonus_text, "Quiz", "the bonus line");
    eng::required(correct_fx, "Quiz", "the right-answer mark");
    eng::required(wrong_mark, "Quiz", "the wrong-answer mark");
    eng::required(sheet_button, "Quiz", "the syllable sheet button");
    eng::required(wrong_panel, "Quiz", "the wrong-answer panel");
    eng::required(voice_group, "Quiz", "the voice buttons");
    for (auto* part : option_buttons) eng::required(part, "Quiz", "an answer button");
}

void QuizPanel::on_enable() {
    // All three voices can be replayed whenever the panel shows.
    for (size_t i : {size_t{1}, size_t{2}}) {
        if (eng::Node* c = voice_group->child(i)) {
            if (auto* b = c->get<eng::Button>()) b->set_interactable(true);
        }
    }
}

// Resets the counts for a new stage and sets how many answers are offered. The option count must
// be known before the row of heights is picked: three options use row 1, another count row 0.
// Buttons keep their x and slide to the new y in 0.1 seconds.
void QuizPanel::prepare_for_stage(int level_number) {
    score.stage = level_number;
    score.accepting_answer = false;
    score.right_in_series = score.right_in_battle = score.wrong_in_battle = score.items_used =
        score.team_skills_used = 0;
    clear_reveal();
    score.option_count = option_count_for(level_number, game_.save.leader());
    const auto& row = button_pos[score.option_count == 3 ? 1 : 0];
    for (size_t i = 0; i < option_buttons.size(); ++i) {
        eng::Node& b = option_buttons[i]->node();
        engine().tweens().to(b, eng::Tweens::Target::kPosition,
                             {b.position().x, static_cast<float>(row[i]) * position_scale}, 0.1);
    }
}

void QuizPanel::start_quiz(int skill_type) {
    game_.log.line("攻擊類型=" + std::to_string(skill_type));
    // The series must be set up first: both the damage line and the first question below read
    // their values from score.
    score.start_series(skill_type, game_.save.question_kind(), game_.random, &game_.log);
    node().set_active(true);
    start_sequence(count_up_damage(0));
    ask_next_question();
}

void QuizPanel::ask_next_question() {
    if (auto* a = node().get<eng::Animator>()) a->play("Quiz");
    score.questions_asked += 1;
    game_.log.line("第 " + std::to_string(score.questions_asked) + " 題");
    // A wrong answer leaves two buttons out of use, so all three are put back before the next
    // question.
    for (auto* b : option_buttons) b->set_interactable(true);
    clear_reveal();
    // The count has already been raised for this call, so a series of 3 asks on calls 1 to 3 and
    // the fourth call, with a count of 4, starts the attack and closes the panel.
    if (score.questions_asked > score.series_length) {
        game_.log.line("測驗結束!開始攻擊");
        if (game_.battle->hero_party)
            game_.battle->hero_party->perform_skill(score.attack_skill, score.damage_factor());
        node().set_active(false);
        return;
    }
    draw_->draw_question();
    present_question();
}

void QuizPanel::present_question() {
    // The two letter questions are tested first and return at once, so presentation_kind matters
    // only for the remaining drawing kinds. A presentation value other than 1 or 2 falls back to
    // the hearing question.
    switch (score.drawing_kind) {
        case kQuizFindVowel:
            ask_vowel_by_sound();
            return;
        case kQuizFindConsonant:
            ask_consonant_by_sound();
            return;
        default:
            break;
    }
    switch (score.presentation_kind) {
        case 1:
            ask_romanisation();
            break;
        case 2:
            ask_syllable_for_romanisation();
            break;
        default:
            ask_by_sound();
            break;
    }
}

// Gives the text now shown on a button, or an empty string for a slot outside 0..2 or a button
// without a text child.
std::string QuizPanel::label(int slot) const {
    if (slot < 0 || slot > 2 || !option_buttons[static_cast<size_t>(slot)]) return {};
    eng::Node* c = option_buttons[static_cast<size_t>(slot)]->node().child(0);
    const eng::Text* t = c ? c->get<eng::Text>() : nullptr;
    return t ? t->shown_text() : std::string{};
}

void QuizPanel::set_label(int slot, const std::string& text) {
    if (slot < 0 || slot > 2 || !option_buttons[static_cast<size_t>(slot)]) return;
    if (eng::Node* c = option_buttons[static_cast<size_t>(slot)]->node().child(0)) {
        if (auto* t = c->get<eng::Text>()) t->set_text(text);
    }
}

// Puts up one question: the right text goes to score.right_button and the wrong ones are spread
// over the slots left. With hearing set, the voice is played and its replay buttons are shown. The
// answer gate opens last, when the labels already agree with right_button.
void QuizPanel::present(const std::string& question, bool hearing, const std::string& right,
                        const std::string& wrong1, const std::string& wrong2, bool single_letters) {
    std::vector<int> free;
    for (int i = 0; i < score.option_count; ++i) free.push_back(i);
    // A question of two lines is set smaller so that both stay inside the header.
    const bool two_lines = question.find('\n') != std::string::npos;
    question_text->set_font_size(two_lines ? kTwoLineQuestionTextSize : kQuestionTextSize);
    question_text->set_tag_scale(two_lines ? 1.6f : 2.0f);
    question_text->set_text(question);
    for (eng::Button* b : option_buttons) {
        eng::Node* c = b ? b->node().child(0) : nullptr;
        if (auto* t = c ? c->get<eng::Text>() : nullptr)
            t->set_font_size(single_letters ? kLetterAnswerTextSize : kAnswerTextSize);
    }
    if (hearing) play_question_voice(game_.save.voice_actor());
    set_label(score.right_button, right);
    // Erases by value, not by position: free holds slot numbers, so with three options and
    // right_button 1 it becomes {0, 2}.
    std::erase(free, score.right_button);
    // Drawing the place of wrong1 keeps the wrong answers from sitting in a fixed order. With {0,
    // 2} and k = 1, wrong1 goes to slot 2 and wrong2 to slot 0; with two options one slot is left,
    // and wrong2 is not shown.
    const int k = game_.random.range(0, static_cast<int>(free.size()));
    if (!free.empty()) {
        set_label(free[static_cast<size_t>(k)], wrong1);
        free.erase(free.begin() + k);
    }
    if (score.option_count > 2 && !free.empty()) set_label(free.front(), wrong2);
    voice_group->set_active(hearing);
    // The sheet shows the asked syllable: it would give a hearing question away.
    sheet_button->set_active(false);
    score.accepting_answer = true;
}

// Colours the buttons and places the marks once an answer is given. With right_button 1 and chosen
// 2, button 0 stays white, 1 turns green and 2 red. A chosen value of -1 means the answer was
// right, so no button turns red and the wrong mark is not placed.
void QuizPanel::reveal_buttons(int chosen) {
    for (int i = 0; i < 3; ++i) {
        eng::Button* b = option_buttons[static_cast<size_t>(i)];
        auto* look = b ? b->node().get<eng::Image>() : nullptr;
        if (!look) continue;
        look->set_color(i == score.right_button ? kRightTint : i == chosen ? kWrongTint : eng::kWhite);
    }
    auto mark = [this](eng::Node& m, int slot) {
        const eng::Vec2 at = option_buttons[static_cast<size_t>(slot)]->node().position();
        m.set_position({at.x + kMarkX, at.y});
        m.set_active(true);
    };
    if (score.right_button >= 0 && score.right_button < 3) mark(*correct_fx, score.right_button);
    if (chosen >= 0 && chosen < 3 && chosen != score.right_button) mark(*wrong_mark, chosen);
    // The question has been answered, so the syllable sheet can no longer give it away.
    sheet_button->set_active(true);
}

void QuizPanel::clear_reveal() {
    for (eng::Button* b : option_buttons) {
        if (auto* look = b ? b->node().get<eng::Image>() : nullptr) look->set_color(eng::kWhite);
    }
    correct_fx->set_active(false);
    wrong_mark->set_active(false);
}

namespace {
// The asked letter or romanisation: a deep blue that reads on the orange header and on the cream.
std::string highlight(const std::string& s) { return "<size=25><color=#1F4FB8>" + s + "</color></size>"; }
}  // namespace

void QuizPanel::ask_by_sound() {
    const Hangul& k = game_.hangul;
    // The tables are indexed by vowel first and consonant second; the two indexes must not be
    // swapped.
    present("選出語音播放的韓文字？", true, k.syllables[score.answer_vowel][score.answer_consonant],
            k.syllables[score.wrong1_vowel][score.wrong1_consonant],
            k.syllables[score.wrong2_vowel][score.wrong2_consonant]);
}

void QuizPanel::ask_romanisation() {
    const Hangul& k = game_.hangul;
    present(
        "選出「 " + highlight(k.syllables[score.answer_vowel][score.answer_consonant]) + " 」的羅馬拼音？",
        false, k.romanisation[score.answer_vowel][score.answer_consonant],
        k.romanisation[score.wrong1_vowel][score.wrong1_consonant],
        k.romanisation[score.wrong2_vowel][score.wrong2_consonant]);
}

void QuizPanel::ask_syllable_for_romanisation() {
    const Hangul& k = game_.hangul;
    present("選出羅馬音「 " + highlight(k.romanisation[score.answer_vowel][score.answer_consonant]) +
                " 」的對應字？",
            false, k.syllables[score.answer_vowel][score.answer_consonant],
            k.syllables[score.wrong1_vowel][score.wrong1_consonant],
            k.syllables[score.wrong2_vowel][score.wrong2_consonant]);
}

// Names the consonant and asks for the vowel. Of the wrong pairs only the vowels are shown, so
// they have to differ from the answer in the vowel; a pair that differs in the consonant alone
// would give two equal labels.
void QuizPanel::ask_vowel_by_sound() {
    const Hangul& k = game_.hangul;
    present(
        "語音播放的字，\n是子音「 " + highlight(k.consonant[score.answer_consonant]) + " 」與哪個母音組成？",
        true, k.vowel[score.answer_vowel], k.vowel[score.wrong1_vowel], k.vowel[score.wrong2_vowel], true);
}

// The mirror case: the vowel is named and the consonants are the choices, so here the wrong pairs
// have to differ in the consonant.
void QuizPanel::ask_consonant_by_sound() {
    const Hangul& k = game_.hangul;
    present("語音播放的字，\n是母音「 " + highlight(k.vowel[score.answer_vowel]) + " 」與哪個子音組成？",
            true, k.consonant[score.answer_consonant], k.consonant[score.wrong1_consonant],
            k.consonant[score.wrong2_consonant], true);
}

void QuizPanel::play_question_voice(int x) {
    // The romanisation of the asked syllable serves as the name of its voice clip, so a change to
    // that table also changes which clip is requested.
    game_.sound.play_voice(x, game_.hangul.romanisation[score.answer_vowel][score.answer_consonant]);
}

void QuizPanel::choose_option(int ans) {
    const bool tutorial = !game_.save.tutorial_done();
    // Presses are ignored unless a question is open, so an answer already being shown cannot be
    // scored a second time.
    if (!score.accepting_answer) return;
    Party* hero = game_.battle->hero_party;
    if (ans == score.right_button) {
        game_.log.line("正確答案!!");
        game_.sound.play_sound_effect("OOO");
        score.right_in_series += 1;
        score.right_in_battle += 1;
        game_.reports().report(DailyMission::kRightAnswer, 1);
        if (hero) hero->counters->nine_tails(hero->counters->nine_tails() + 1);
        reveal_buttons(-1);
        const auto& row = score.damage_percent[static_cast<size_t>(score_row())];
        // right_in_series was raised above, so the entry before it is the percentage shown until
        // now. On the second right answer the count runs from entry 1 to entry 2, the goal that
        // count_up_damage looks up itself.
        const int idx = std::clamp(score.right_in_series - 1, 0, static_cast<int>(row.size()) - 1);
        start_sequence(count_up_damage(row[static_cast<size_t>(idx)]));
        start_sequence(reveal_answer(true));
        return;
    }
    // The return leaves accepting_answer as it was, so the learner can go on to press the right
    // button for the same question.
    if (tutorial) return;  // during the tutorial a wrong button does nothing
    game_.log.line("錯誤答案!!");
    game_.sound.play_sound_effect("XXX");
    score.wrong_in_battle += 1;
    // The other buttons go out of use and the right one is shown: the learner sees the
    // answer before going on.
    for (int i = 0; i < 3; ++i) {
        if (option_buttons[static_cast<size_t>(i)])
            option_buttons[static_cast<size_t>(i)]->set_interactable(i == score.right_button);
    }
    reveal_buttons(ans);
    // With this hero as leader a wrong answer also has a good side: the party's attack_up counter
    // rises by one.
    if (game_.save.leader() == to_int(TargetHero::kJaeyeol) && hero) {
        hero->counters->attack_up(hero->counters->attack_up() + 1);
        BattleEffects::play_at(game_.battle->effects().item_power_fx, hero->local_position());
        const eng::Vec2 p = hero->local_position();
        game_.floating_text.show_status({p.x, p.y + 0.8f}, true, "攻擊上升");
    }
    game_.battle->shake().shake_critical_hit();
    // Must be cleared before reveal_answer starts waiting on it: a value left true by an earlier
    // press would skip the wait and hide the answer at once.
    next_question_pending = false;
    wrong_panel->set_active(true);
    start_sequence(reveal_answer(false));
}

// Closes the answer gate, keeps the result in view and then moves on. A right answer goes on by
// itself after 2 seconds; a wrong one waits until next_question raises the flag, however long the
// learner looks at it.
eng::Task QuizPanel::reveal_answer(bool correct) {
    score.accepting_answer = false;
    if (correct) {
        co_await eng::wait(2.0);
    } else {
        co_await eng::until([this] { return next_question_pending; });
    }
    clear_reveal();
    wrong_panel->set_active(false);
    ask_next_question();
}

// Just raises the flag; the waiting reveal_answer sees it, closes the panel and asks the next
// question.
void QuizPanel::next_question() {
    game_.sound.play_sound_effect("Touch1");
    next_question_pending = true;
}

void QuizPanel::open_letter_sheet() { game_.open_letter_sheet(score.answer_vowel, score.answer_consonant); }

// Runs the bonus line from old_score up to the percentage for the present number of right answers.
// The row is fixed at the start, but the goal is read again at each step.
eng::Task QuizPanel::count_up_damage(int old_score) {
    game_.sound.play_sound_effect("Score2");
    float t = 0.0f;
    const int row = score_row();
    auto target = [&] {
        const auto& r = score.damage_percent[static_cast<size_t>(row)];
        // A count past the end of the row keeps the last entry: in a row of four, five right
        // answers still use index 3.
        return r[static_cast<size_t>(std::clamp(score.right_in_series, 0, static_cast<int>(r.size()) - 1))];
    };
    auto show = [&](int pct) {
        damage_bonus_text->set_text("造成 <size=35><color=#FFF469>" + std::to_string(pct) +
                                    "%</color></size> 傷害");
    };
    for (int n = 0; n < 15; ++n) {
        // Progress is four times the frame time, added once per step. At 60 frames a second that
        // is about 0.067, so the 15 steps reach about 1; halfway from 100 to 120 the line shows
        // 110.
        t += static_cast<float>(engine().clock().delta_time()) * 4.0f;
        co_await eng::wait(0.03);
        const float k = std::clamp(t, 0.0f, 1.0f);
        const float v = static_cast<float>(old_score) +
                        (static_cast<float>(target()) - static_cast<float>(old_score)) * k;
        show(static_cast<int>(std::ceil(v)));
    }
    // With short frames the loop may end before progress reaches 1, so the exact goal is written
    // once more.
    show(target());
}

}  // namespace jq
