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
#include "game/quiz/Scoreboard.h"
#include "game/quiz/Topic_Draw.h"

namespace jq {

class BattleHost;

class Topic_Control : public eng::Behaviour {
public:
    explicit Topic_Control(BattleHost& game) : game_(game) {}

    Scoreboard Score;
    eng::Text* TopicText = nullptr;
    std::array<eng::Button*, 3> OptionsBtn{};
    std::array<std::array<int, 3>, 2> ButtonPos = {{{-25, -120, -500}, {10, -75, -160}}};
    eng::Text* BounceText = nullptr;
    eng::Node* CorrectFX = nullptr;
    eng::Node* WrongObj = nullptr;
    eng::Node* VoiceGroup = nullptr;
    bool NextTopic = false;
    // Scale of the button positions: the panel is laid out larger than the
    // positions above, which are kept as given and multiplied when placed.
    float PositionScale = 1.8f;

    void isReset(int Level_Number);
    void isAttack(int SkillType);
    void GoQuiz();
    void QuizType();
    void Quiz_Hearing();
    void Quiz_RomaA();
    void Quiz_RomaB();
    void Quiz_FindVowel();
    void Quiz_FindConsonant();
    void PlayTopic(int x);
    void ChooseThis(int ans);
    void nextTopic();
    void KoreanDec();

    // The text of a button slot (tests and the autoplay read what a player sees).
    std::string Label(int slot) const;

protected:
    void awake() override;
    void on_enable() override;

private:
    eng::Task ChooseThis_Wait(bool Correct);
    eng::Task Bounce_Atk_Wait(int oldScore);
    void Present(const std::string& question, bool hearing, const std::string& right,
                 const std::string& wrong1, const std::string& wrong2);
    void SetLabel(int slot, const std::string& text);
    int Row() const { return Score.Skill == to_int(SkillType::kNormalAttack) ? 0 : 1; }
    std::unique_ptr<Topic_Draw> draw_;
    BattleHost& game_;
};

}  // namespace jq
