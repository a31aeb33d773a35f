/*
 * Runs a round of questions and turns the answers into an attack. isAttack prepares Score and
 * calls GoQuiz, which counts the question, has draw_ pick it and passes to QuizType; one of the
 * question builders then fills the buttons through Present. An accepted press in ChooseThis starts
 * ChooseThis_Wait, which calls GoQuiz again, so the round repeats until the count passes
 * Total_Quantity and the player attacks. Score carries the state between these steps, and its
 * canReply flag decides whether a press counts. isReset has to run first for a stage, because it
 * sets how many choices Present deals out.
 */
#include "game/battle/Topic_Control.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/animator.h"
#include "engine/core/engine.h"
#include "engine/core/required.h"
#include "engine/core/tween.h"
#include "game/battle/BattleHost.h"
#include "game/battle/Player.h"
#include "game/battle/_05_BattleControl.h"
#include "game/combat/Buff_Group.h"
#include "game/combat/UIShake.h"
#include "game/combat/_06_DamageTextControl.h"
#include "game/combat/_07_EffectsControl.h"
#include "game/hangul/Korean.h"
#include "game/presentation/_02_MusicControl.h"
#include "game/save/ProgressReports.h"
#include "game/save/Save.h"

namespace jq {

namespace {}  // namespace

void Topic_Control::awake() {
    // The parts the scene hands over after construction, checked before first use.
    eng::required(TopicText, "Quiz", "the question text");
    eng::required(BounceText, "Quiz", "the bonus line");
    eng::required(CorrectFX, "Quiz", "the right-answer mark");
    eng::required(WrongObj, "Quiz", "the wrong-answer panel");
    eng::required(VoiceGroup, "Quiz", "the voice buttons");
    // All three buttons must exist even for a stage with two choices; the third is then moved far
    // below the others, not removed.
    for (auto* part : OptionsBtn) eng::required(part, "Quiz", "an answer button");
    // GoQuiz uses draw_ without a null check, so this has to run before the first question.
    draw_ = std::make_unique<Topic_Draw>(Score, engine().random(), Save(engine()), &engine().log());
}

void Topic_Control::on_enable() {
    // All three voices can be replayed whenever the panel shows.
    for (size_t i : {size_t{1}, size_t{2}}) {
        if (eng::Node* c = VoiceGroup->child(i)) {
            if (auto* b = c->get<eng::Button>()) b->set_interactable(true);
        }
    }
}

void Topic_Control::isReset(int Level_Number) {
    Score.Level = Level_Number;
    Score.canReply = false;
    Score.Round_Correct = Score.Correct_Score = Score.Wrong_Score = Score.Use_Props = Score.Unleashed = 0;
    CorrectFX->set_active(false);
    Score.Few_Options = few_options_for(Level_Number, Save(engine()).leader());
    // Row 1 is the layout for three choices: 10, -75 and -160 times 1.8 give 18, -135 and -288.
    // Row 0 serves any other count and sends the third button to -900, well below the other two at
    // -45 and -216.
    const auto& row = ButtonPos[Score.Few_Options == 3 ? 1 : 0];
    for (size_t i = 0; i < OptionsBtn.size(); ++i) {
        if (!OptionsBtn[i]) continue;
        eng::Node& b = OptionsBtn[i]->node();
        engine().tweens().to(b, eng::Tweens::Target::Position,
                             {b.position().x, static_cast<float>(row[i]) * PositionScale}, 0.1);
    }
}

void Topic_Control::isAttack(int SkillType) {
    engine().log().line("攻擊類型=" + std::to_string(SkillType));
    Score.TellMeAattackType(SkillType, Save(engine()).question_kind(), engine().random(), &engine().log());
    node().set_active(true);
    // Counts the bonus line up from 0. The attack type has to be settled before this, since Row()
    // picks the percentage table from Score.Skill.
    start_sequence(Bounce_Atk_Wait(0));
    GoQuiz();
}

void Topic_Control::GoQuiz() {
    if (auto* a = node().get<eng::Animator>()) a->play("Quiz");
    Score.Now_Quantity += 1;
    engine().log().line("第 " + std::to_string(Score.Now_Quantity) + " 題");
    for (auto* b : OptionsBtn) {
        if (b) b->set_interactable(true);
    }
    // The count goes up before this test, so the call after the last answer ends the round: with
    // Total_Quantity 3, calls one to three ask and the fourth attacks. Without a player the panel
    // just closes.
    if (Score.Now_Quantity > Score.Total_Quantity) {
        engine().log().line("測驗結束!開始攻擊");
        if (game_.Battle->m_Player) game_.Battle->m_Player->isAttack(Score.Skill, Score.nowDamage());
        node().set_active(false);
        return;
    }
    draw_->LotteryByType();
    QuizType();
}

void Topic_Control::QuizType() {
    // QuizTypeA is tested first, so a vowel or consonant question wins whatever QuizTypeB holds.
    // QuizTypeB then separates the two romanisation questions, and any value but 1 or 2 ends up as
    // a hearing question.
    switch (Score.QuizTypeA) {
        case kQuizFindVowel:
            Quiz_FindVowel();
            return;
        case kQuizFindConsonant:
            Quiz_FindConsonant();
            return;
        default:
            break;
    }
    switch (Score.QuizTypeB) {
        case 1:
            Quiz_RomaA();
            break;
        case 2:
            Quiz_RomaB();
            break;
        default:
            Quiz_Hearing();
            break;
    }
}

std::string Topic_Control::Label(int slot) const {
    if (slot < 0 || slot > 2 || !OptionsBtn[static_cast<size_t>(slot)]) return {};
    eng::Node* c = OptionsBtn[static_cast<size_t>(slot)]->node().child(0);
    const eng::Text* t = c ? c->get<eng::Text>() : nullptr;
    return t ? t->shown_text() : std::string{};
}

void Topic_Control::SetLabel(int slot, const std::string& text) {
    if (slot < 0 || slot > 2 || !OptionsBtn[static_cast<size_t>(slot)]) return;
    if (eng::Node* c = OptionsBtn[static_cast<size_t>(slot)]->node().child(0)) {
        if (auto* t = c->get<eng::Text>()) t->set_text(text);
    }
}

void Topic_Control::Present(const std::string& question, bool hearing, const std::string& right,
                            const std::string& wrong1, const std::string& wrong2) {
    // The slots still without a label. With three choices and Correct_Answer 1 it shrinks to {0,
    // 2}; a draw of 1 puts wrong1 in slot 2 and leaves slot 0 to wrong2. With two choices a single
    // slot remains, k is 0 and wrong2 goes unused.
    std::vector<int> free;
    for (int i = 0; i < Score.Few_Options; ++i) free.push_back(i);
    TopicText->set_text(question);
    if (hearing) PlayTopic(Save(engine()).voice_actor());
    SetLabel(Score.Correct_Answer, right);
    std::erase(free, Score.Correct_Answer);
    // k is used as an index into free, so this relies on range leaving out its upper bound.
    const int k = engine().random().range(0, static_cast<int>(free.size()));
    if (!free.empty()) {
        SetLabel(free[static_cast<size_t>(k)], wrong1);
        free.erase(free.begin() + k);
    }
    if (Score.Few_Options > 2 && !free.empty()) SetLabel(free.front(), wrong2);
    VoiceGroup->set_active(hearing);
    // Set last, so a press counts only once the labels belong to the new question.
    Score.canReply = true;
}

namespace {
std::string highlight(const std::string& s) { return "<size=25><color=#D3FF92>" + s + "</color></size>"; }
}  // namespace

void Topic_Control::Quiz_Hearing() {
    const Korean& K = game_.Korean;
    Present("選出語音播放的韓文字？", true, K.Korean_Forty[Score.Topic_A][Score.Topic_B],
            K.Korean_Forty[Score.Wrong1_A][Score.Wrong1_B], K.Korean_Forty[Score.Wrong2_A][Score.Wrong2_B]);
}

void Topic_Control::Quiz_RomaA() {
    const Korean& K = game_.Korean;
    Present("選出「 " + highlight(K.Korean_Forty[Score.Topic_A][Score.Topic_B]) + " 」的羅馬拼音？", false,
            K.Roma[Score.Topic_A][Score.Topic_B], K.Roma[Score.Wrong1_A][Score.Wrong1_B],
            K.Roma[Score.Wrong2_A][Score.Wrong2_B]);
}

void Topic_Control::Quiz_RomaB() {
    const Korean& K = game_.Korean;
    Present("選出羅馬音「 " + highlight(K.Roma[Score.Topic_A][Score.Topic_B]) + " 」的對應字？", false,
            K.Korean_Forty[Score.Topic_A][Score.Topic_B], K.Korean_Forty[Score.Wrong1_A][Score.Wrong1_B],
            K.Korean_Forty[Score.Wrong2_A][Score.Wrong2_B]);
}

// The A index selects the vowel and the B index the consonant. The consonant is given here, so the
// answers differ by A alone: Topic_A, Wrong1_A and Wrong2_A must all differ, or two buttons would
// read alike.
void Topic_Control::Quiz_FindVowel() {
    const Korean& K = game_.Korean;
    Present("語音播放的字，\n是子音「 " + highlight(K.Consonant[Score.Topic_B]) + " 」與哪個母音組成？", true,
            K.Vowel[Score.Topic_A], K.Vowel[Score.Wrong1_A], K.Vowel[Score.Wrong2_A]);
}

// The mirror case: the vowel is given, so here the three B indexes must differ.
void Topic_Control::Quiz_FindConsonant() {
    const Korean& K = game_.Korean;
    Present("語音播放的字，\n是母音「 " + highlight(K.Vowel[Score.Topic_A]) + " 」與哪個子音組成？", true,
            K.Consonant[Score.Topic_B], K.Consonant[Score.Wrong1_B], K.Consonant[Score.Wrong2_B]);
}

// The clip is looked up by the romanisation of the whole syllable, so vowel and consonant
// questions also play the full syllable.
void Topic_Control::PlayTopic(int x) {
    game_.Music.VoicePlay(x, game_.Korean.Roma[Score.Topic_A][Score.Topic_B]);
}

void Topic_Control::ChooseThis(int ans) {
    const bool tutorial = !Save(engine()).tutorial_done();
    if (!Score.canReply) return;
    Player* hero = game_.Battle->m_Player;
    if (ans == Score.Correct_Answer) {
        engine().log().line("正確答案!!");
        game_.Music.SEPlay("OOO");
        Score.Round_Correct += 1;
        Score.Correct_Score += 1;
        game_.reports().report(DailyMission::kRightAnswer, 1);
        if (hero) hero->Buff->NineTails(hero->Buff->NineTails() + 1);
        CorrectFX->set_position(OptionsBtn[static_cast<size_t>(ans)]->node().position());
        CorrectFX->set_active(true);
        // Round_Correct has already gone up, so the entry before it is the percentage reached so
        // far: going from 0 to 1 right answers counts from row[0] to row[1]. The clamp stays on
        // the last entry when the answers outrun the table.
        const auto& row = Score.Magnification[static_cast<size_t>(Row())];
        const int idx = std::clamp(Score.Round_Correct - 1, 0, static_cast<int>(row.size()) - 1);
        start_sequence(Bounce_Atk_Wait(row[static_cast<size_t>(idx)]));
        start_sequence(ChooseThis_Wait(true));
        return;
    }
    // canReply stays true on this path, so the same question waits for the right button and no
    // mistake is counted.
    if (tutorial) return;  // during the tutorial a wrong button does nothing
    engine().log().line("錯誤答案!!");
    game_.Music.SEPlay("XXX");
    Score.Wrong_Score += 1;
    for (int i = 0; i < 3; ++i) {
        if (OptionsBtn[static_cast<size_t>(i)])
            OptionsBtn[static_cast<size_t>(i)]->set_interactable(i == Score.Correct_Answer);
    }
    if (Save(engine()).leader() == to_int(Hero::kJaeyeol) && hero) {
        hero->Buff->AtkUp(hero->Buff->AtkUp() + 1);
        _07_EffectsControl::PlayAt(game_.Battle->effects().ItemPower_FX, hero->local_position());
        const eng::Vec2 p = hero->local_position();
        game_.Damage.BuffReUse({p.x, p.y + 0.8f}, true, "攻擊上升");
    }
    game_.Battle->shake().HitShake_Cri();
    // Cleared before the wait begins; a true left over from an earlier question would end the wait
    // at once.
    NextTopic = false;
    WrongObj->set_active(true);
    start_sequence(ChooseThis_Wait(false));
}

eng::Task Topic_Control::ChooseThis_Wait(bool Correct) {
    // Closes the question until Present opens the next one, so a second press during the wait
    // cannot score again.
    Score.canReply = false;
    if (Correct) {
        co_await eng::wait(2.0);
    } else {
        co_await eng::until([this] { return NextTopic; });
    }
    CorrectFX->set_active(false);
    WrongObj->set_active(false);
    GoQuiz();
}

void Topic_Control::nextTopic() {
    game_.Music.SEPlay("Touch1");
    NextTopic = true;
}

void Topic_Control::KoreanDec() { game_.open_letter_sheet(Score.Topic_A, Score.Topic_B); }

eng::Task Topic_Control::Bounce_Atk_Wait(int oldScore) {
    game_.Music.SEPlay("Score2");
    float t = 0.0f;
    const int row = Row();
    // The row is fixed at the start, but Round_Correct is read afresh on each step, so a count
    // still running when a right answer lands also ends on the new percentage.
    auto target = [&] {
        const auto& r = Score.Magnification[static_cast<size_t>(row)];
        return r[static_cast<size_t>(std::clamp(Score.Round_Correct, 0, static_cast<int>(r.size()) - 1))];
    };
    auto show = [&](int pct) {
        BounceText->set_text("造成 <size=35><color=#FFF469>" + std::to_string(pct) + "%</color></size> 傷害");
    };
    // The waits add up to about 0.45 s, while t grows by four times the frame time per step. At 60
    // frames a second that is about 0.067 a step and reaches 1 at the end; with shorter frames it
    // stops early, and the closing show sets the exact value.
    for (int n = 0; n < 15; ++n) {
        t += static_cast<float>(engine().clock().delta_time()) * 4.0f;
        co_await eng::wait(0.03);
        const float k = std::clamp(t, 0.0f, 1.0f);
        const float v =
            static_cast<float>(oldScore) + (static_cast<float>(target()) - static_cast<float>(oldScore)) * k;
        show(static_cast<int>(std::ceil(v)));
    }
    show(target());
}

}  // namespace jq
