#pragma once
// The quiz panel: runs the series of questions that powers an attack (3 for a skill,
// 1 for the normal attack), shows each with two or three answer buttons, plays the
// syllable's voice for the hearing kinds, scores each answer, counts the damage
// percentage up, and when the series is over starts the attack with the multiplier
// reached. A wrong answer reveals the right button and waits for the next button.
#include <array>
#include <memory>

#include "engine/core/node.h"
#include "engine/core/widgets.h"
#include "game/quiz/QuestionDrawer.h"
#include "game/quiz/Scoreboard.h"

namespace jq {

class BattleHost;

class QuizPanel : public eng::Behaviour {
public:
    explicit QuizPanel(BattleHost& game) : game_(game) {}

    // The answers' text: syllables and romanisations, and the larger single letters
    // (a lone jamo is drawn small within its type size).
    static constexpr int kAnswerTextSize = 72;
    static constexpr int kLetterAnswerTextSize = 96;
    // The question's text: one line, and the smaller two lines that fit the header.
    static constexpr int kQuestionTextSize = 40;
    static constexpr int kTwoLineQuestionTextSize = 32;

    Scoreboard score;
    eng::Text* question_text = nullptr;
    std::array<eng::Button*, 3> option_buttons{};
    std::array<std::array<int, 3>, 2> button_pos = {{{-25, -120, -500}, {10, -75, -160}}};
    eng::Text* damage_bonus_text = nullptr;
    eng::Node* correct_fx = nullptr;    // the right answer's mark, at the end of its button
    eng::Node* wrong_mark = nullptr;    // the mark on a wrong answer chosen
    eng::Node* sheet_button = nullptr;  // the syllable sheet: offered once the question is answered
    eng::Node* wrong_panel = nullptr;
    eng::Node* voice_group = nullptr;
    bool next_question_pending = false;
    // Scale of the button positions: the panel is laid out larger than the
    // positions above, which are kept as given and multiplied when placed.
    float position_scale = 1.8f;

    void prepare_for_stage(int level_number);
    void start_quiz(int skill_type);
    void ask_next_question();
    void present_question();
    void ask_by_sound();
    void ask_romanisation();
    void ask_syllable_for_romanisation();
    void ask_vowel_by_sound();
    void ask_consonant_by_sound();
    void play_question_voice(int x);
    void choose_option(int ans);
    void next_question();
    void open_letter_sheet();

    // The text of a button slot (tests and the autoplay read what a player sees).
    std::string label(int slot) const;

    // Checks the parts the scene hands over after construction: a missing one throws,
    // naming it. Runs when the object wakes and, for the main scene, at launch.
    void check_parts() const;

protected:
    void awake() override;
    void on_enable() override;

private:
    eng::Task reveal_answer(bool correct);
    eng::Task count_up_damage(int old_score);
    void present(const std::string& question, bool hearing, const std::string& right,
                 const std::string& wrong1, const std::string& wrong2, bool single_letters = false);
    void set_label(int slot, const std::string& text);
    // Shows which button was right (green, with its mark) and, after a wrong answer,
    // which one was chosen (red, with its mark); -1 chosen shows only the right one.
    void reveal_buttons(int chosen);
    // Back to the plain buttons and no marks, for the next question.
    void clear_reveal();
    int score_row() const { return score.attack_skill == to_int(SkillType::kNormalAttack) ? 0 : 1; }
    std::unique_ptr<QuestionDrawer> draw_;
    BattleHost& game_;
};

}  // namespace jq
