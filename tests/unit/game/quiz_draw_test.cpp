// The quiz record and the question drawing: the kind chosen per attack, the
// multiplier table, the letters each stage asks, the similar-sound groups, the
// no-repeat check, the order of the random draws, and what keeps the drawing
// loops finite when a kind is played off its stages.
//
// The letter sets and sound groups below are written as letters and looked up
// in the Hangul tables, so they check the drawing's numbers independently.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/settings_store.h"
#include "game/hangul/Hangul.h"
#include "game/quiz/QuestionDrawer.h"
#include "game/quiz/Scoreboard.h"

namespace jq {
namespace {

using Set = std::set<int>;

// One table set for the whole run, built on first use; the helpers below look letters up in it.
const Hangul& korean() {
    static const Hangul k_;
    return k_;
}

// "ㅏ ㅓ ㅗ" -> their VowelIndex values.
Set vowels(std::string_view letters) {
    Set out;
    // Reading with >> cuts at blanks, so a letter of several UTF-8 bytes stays in one piece.
    std::istringstream in{std::string(letters)};
    for (std::string letter; in >> letter;) {
        bool found = false;
        for (int v = 0; v < kVowelCount; ++v) {
            if (korean().vowel[static_cast<size_t>(v)] == letter) {
                out.insert(v);
                found = true;
            }
        }
        // An unknown letter would just be missing from the set and blur the comparison made with
        // it. That can happen with a character that looks the same but has another code point, so
        // it is reported.
        EXPECT_TRUE(found) << "not a vowel: " << letter;
    }
    return out;
}

// The same lookup in the consonant table. The two numberings are separate, ㅏ and ㄱ both being 0,
// so a set from here must not be compared with one from vowels().
Set consonants(std::string_view letters) {
    Set out;
    std::istringstream in{std::string(letters)};
    for (std::string letter; in >> letter;) {
        bool found = false;
        for (int c = 0; c < kConsonantCount; ++c) {
            if (korean().consonant[static_cast<size_t>(c)] == letter) {
                out.insert(c);
                found = true;
            }
        }
        EXPECT_TRUE(found) << "not a consonant: " << letter;
    }
    return out;
}

// The vowels that sound alike; every other vowel is a group of its own.
Set sound_group(int vowel) {
    // Returns the group with the vowel itself in it: four members for ㅔ, just {ㅜ} for ㅜ. A count
    // of 0 in the result thus rules out the same vowel as well as a similar one.
    for (const char* group : {"ㅏ ㅑ", "ㅣ ㅢ", "ㅐ ㅔ ㅒ ㅖ", "ㅚ ㅙ ㅞ"}) {
        const Set g = vowels(group);
        // No vowel stands in two of the groups, so the first match is the answer.
        if (g.count(vowel) != 0) return g;
    }
    return {vowel};
}

// Makes messages readable and lets tests compare syllables as text. Numbers outside the tables,
// such as the -1 that stands for no question yet, come out as "(-1,-1)" instead of indexing the
// table.
std::string syllable(int vowel, int consonant) {
    if (vowel < 0 || vowel >= kVowelCount || consonant < 0 || consonant >= kConsonantCount) {
        return "(" + std::to_string(vowel) + "," + std::to_string(consonant) + ")";
    }
    return korean().syllables[static_cast<size_t>(vowel)][static_cast<size_t>(consonant)];
}

// One quiz panel's drawing, on an in-memory store, with the tutorial over
// unless a test says otherwise.
struct Quiz {
    // The defaults give stage 0 with two buttons. The tutorial is marked as finished because while
    // it runs stage 0 asks the same syllable again and again.
    explicit Quiz(uint64_t seed = 1, int level = 0, int options = 2) : random(seed) {
        store.set_int("Teaching", Save::kTutorialDone);
        score.stage = level;
        score.option_count = options;
    }
    // Sets the kind directly instead of through start_series(), so a test can pair a kind with a
    // stage that start_series() would not choose for it.
    void play(int kind) {
        score.drawing_kind = kind;
        draw.draw_question();
    }

    // Members are built in the order they are declared. `draw` is given the score, the random
    // source, the store and the log, so it has to stay below them.
    eng::SettingsStore store;
    eng::Random random;
    eng::Log log;
    Scoreboard score;
    QuestionDrawer draw{score, random, Save{store}, &log};
};

// ---------------------------------------------------------------------------
// The kind of an attack's series.

TEST(ScoreboardAttackType, KindAndPresentationFollowStageAndSetting) {
    constexpr int kOld = 7;  // presentation_kind before the attack, to see it kept
    struct Case {
        int level;
        int questions;
        int skill;
        // The expected series_length: 1 for skill 9, the normal attack, and 3 for the other skills
        // listed.
        int total;
        Set kinds;
        Set presentations_mixed;  // presentation_kind seen with kinds 0 and 1
        Set presentations_find;   // presentation_kind seen with kinds 2 and 3
    };
    // Below stage 9 the kind is 0. From stage 9 on it is 1, or one of 1, 2 and 3 when Questions is
    // 2. The presentation is 0 for Questions 0, 1 or 2 for Questions 1, and 0 to 2 for Questions
    // 2, where kinds 2 and 3 leave it as it was.
    const Case cases[] = {
        {0, 0, 9, 1, {0}, {0}, {}},
        {8, 1, 1, 3, {0}, {1, 2}, {}},
        {5, 2, 2, 3, {0}, {0, 1, 2}, {}},
        {9, 0, 9, 1, {1}, {0}, {}},
        {15, 1, 3, 3, {1}, {1, 2}, {}},
        {9, 2, 9, 1, {1, 2, 3}, {0, 1, 2}, {kOld}},
        {14, 2, 12, 3, {1, 2, 3}, {0, 1, 2}, {kOld}},
        // Values the settings page never writes: kind by stage, presentation_kind kept.
        {4, -1, 9, 1, {0}, {kOld}, {}},
        {12, 3, 1, 3, {1}, {kOld}, {}},
    };
    for (const Case& c : cases) {
        // Each case gets a seed of its own: stage 9 with Questions 2 uses 9 * 100 + 2 + 50 = 952.
        eng::Random random(c.level * 100 + c.questions + 50);
        Scoreboard score;
        score.stage = c.level;
        Set kinds, mixed, find;
        // Enough attacks for the rarest outcome to turn up: kind 1 with one given presentation is
        // one third of one third, about 44 times in 400.
        for (int i = 0; i < 400; ++i) {
            // Set again before each attack. The old presentation shows whether it was kept, and
            // the counts that are not 0 show that start_series() clears them.
            score.presentation_kind = kOld;
            score.right_in_series = 2;
            score.questions_asked = 3;
            score.start_series(c.skill, c.questions, random);
            kinds.insert(score.drawing_kind);
            (score.drawing_kind <= kQuizMix ? mixed : find).insert(score.presentation_kind);
            ASSERT_EQ(score.series_length, c.total);
            ASSERT_EQ(score.attack_skill, c.skill);
            ASSERT_EQ(score.right_in_series, 0);
            ASSERT_EQ(score.questions_asked, 0);
        }
        const std::string where =
            "stage " + std::to_string(c.level) + " Questions " + std::to_string(c.questions);
        // Comparing whole sets fails both for a value that should not occur and for one that did
        // not turn up.
        EXPECT_EQ(kinds, c.kinds) << where;
        EXPECT_EQ(mixed, c.presentations_mixed) << where;
        EXPECT_EQ(find, c.presentations_find) << where;
    }
}

// The twin source has the same seed and takes the expected draws by hand. The two stay in step
// only while start_series() makes the same draws, with the same ranges, in the same order.
TEST(ScoreboardAttackType, DrawsKindThenPresentationAndNothingElse) {
    struct Case {
        int level;
        int questions;
    };
    for (const Case c :
         {Case{3, 0}, Case{3, 1}, Case{3, 2}, Case{10, 0}, Case{10, 1}, Case{10, 2}, Case{10, 5}}) {
        eng::Random random(77);
        eng::Random twin(77);
        Scoreboard score;
        score.stage = c.level;
        for (int attack = 0; attack < 30; ++attack) {
            int kind = 0;
            // Stays empty when no presentation is set: kinds 2 and 3 with Questions 2, and the
            // setting 5, which is not one the rules know.
            std::optional<int> presentation;
            if (c.level < kFirstConsonantStage) {
                kind = 0;
            } else if (c.questions == 2) {
                // The upper bound is exclusive, so this gives 1, 2 or 3.
                kind = twin.range(1, 4);
            } else {
                kind = 1;
            }
            // Comes after the kind, whose value decides whether this draw is made at all. Swapping
            // the two would give both sides different numbers.
            if (c.questions == 2 && kind <= 1) presentation = twin.range(0, 3);
            if (c.questions == 1) presentation = twin.range(1, 3);
            if (c.questions == 0) presentation = 0;
            // Must be read before start_series(), which may overwrite it. The score is not reset
            // between attacks, so a kept presentation is the one of the attack before.
            const int before = score.presentation_kind;
            score.start_series(9, c.questions, random);
            ASSERT_EQ(score.drawing_kind, kind) << "attack " << attack;
            ASSERT_EQ(score.presentation_kind, presentation.value_or(before)) << "attack " << attack;
        }
        // No draw more than those above was taken from the source.
        EXPECT_EQ(random.range(0, 1 << 30), twin.range(0, 1 << 30))
            << "stage " << c.level << " Questions " << c.questions;
    }
}

// ---------------------------------------------------------------------------
// The multiplier, the battle reset and the number of buttons.

TEST(ScoreboardDamage, MultiplierForEveryNumberOfRightAnswers) {
    struct Case {
        int skill;
        int right;
        float multiplier;
    };
    // A normal attack has a row of two factors, 0.4 and 1.0; a skill has four, 0.2, 0.4, 0.7 and
    // 1.0, picked by the number of right answers. Counts outside the row take its nearest end:
    // skill 2 with 5 right gives 1.0, skill 3 with -4 gives 0.2.
    const Case cases[] = {
        {9, 0, 0.4f}, {9, 1, 1.0f},                                // normal attack
        {1, 0, 0.2f}, {2, 1, 0.4f},  {3, 2, 0.7f}, {1, 3, 1.0f},   // skills
        {9, 2, 1.0f}, {9, -1, 0.4f}, {2, 5, 1.0f}, {3, -4, 0.2f},  // counts past the row
    };
    for (const Case& c : cases) {
        Scoreboard score;
        eng::Random random;
        score.start_series(c.skill, 0, random);
        // Set after start_series(), which puts the count back to 0.
        score.right_in_series = c.right;
        EXPECT_FLOAT_EQ(score.damage_factor(), c.multiplier) << "skill " << c.skill << " right " << c.right;
    }
}

// Each field first gets a value that differs from its cleared state, so both clearing and keeping
// can be seen.
TEST(ScoreboardReset, ClearsTheTalliesAndKeepsThePreviousQuestion) {
    Scoreboard s;
    s.accepting_answer = true;
    s.right_in_series = 2;
    s.right_in_battle = 14;
    s.wrong_in_battle = 3;
    s.items_used = 2;
    s.team_skills_used = 1;
    s.stage = 11;
    s.option_count = 3;
    // The previous question has to survive the reset, or the first question of a battle could
    // repeat the last one of the battle before.
    s.previous_vowel = 6;
    s.previous_consonant = 2;
    s.reset_rewards();
    EXPECT_FALSE(s.accepting_answer);
    EXPECT_EQ(s.right_in_series, 0);
    EXPECT_EQ(s.right_in_battle, 0);
    EXPECT_EQ(s.wrong_in_battle, 0);
    EXPECT_EQ(s.items_used, 0);
    EXPECT_EQ(s.team_skills_used, 0);
    EXPECT_EQ(s.stage, 11);
    EXPECT_EQ(s.option_count, 3);
    EXPECT_EQ(s.previous_vowel, 6);
    EXPECT_EQ(s.previous_consonant, 2);
}

TEST(QuizButtons, ThreeFromStageNineUnlessHeroFourLeads) {
    struct Case {
        int level;
        int leader;
        int options;
    };
    // Leader 4 matters from stage 9 on, where three buttons become two. On stage 8 there are two
    // whoever leads.
    const Case cases[] = {{0, 0, 2}, {8, 2, 2},  {8, 4, 2},  {9, 0, 3},
                          {9, 4, 2}, {15, 5, 3}, {15, 4, 2}, {12, 3, 3}};
    for (const Case& c : cases) {
        EXPECT_EQ(option_count_for(c.level, c.leader), c.options)
            << "stage " << c.level << " leader " << c.leader;
    }
}

// ---------------------------------------------------------------------------
// Letters and sound groups.

TEST(QuizLetterRanges, EachStageAsksExactlyItsLetters) {
    struct Case {
        int stage;
        const char* vowels;
        const char* consonants;  // "ㅇ": vowel-only questions
    };
    // Written in table order, numbers 0 to 20, which lets the rows below be compared with the
    // lesson stages; the sets built from it do not depend on the order.
    const char* all_vowels = "ㅏ ㅓ ㅗ ㅜ ㅡ ㅣ ㅐ ㅔ ㅚ ㅟ ㅑ ㅕ ㅛ ㅠ ㅒ ㅖ ㅘ ㅝ ㅙ ㅞ ㅢ";
    const Case cases[] = {
        {0, "ㅏ ㅓ ㅗ", "ㅇ"},
        {1, "ㅜ ㅡ ㅣ", "ㅇ"},
        {2, "ㅐ ㅔ ㅚ ㅟ", "ㅇ"},
        {3, "ㅏ ㅓ ㅗ ㅜ ㅡ ㅣ ㅐ ㅔ ㅚ ㅟ", "ㅇ"},
        {4, "ㅑ ㅕ ㅛ", "ㅇ"},
        {5, "ㅠ ㅒ ㅖ", "ㅇ"},
        {6, "ㅏ ㅓ ㅗ ㅜ ㅡ ㅣ ㅐ ㅔ ㅚ ㅟ ㅑ ㅕ ㅛ ㅠ ㅒ ㅖ", "ㅇ"},
        {7, "ㅘ ㅝ ㅙ ㅞ ㅢ", "ㅇ"},
        {8, all_vowels, "ㅇ"},
        {9, all_vowels, "ㄱ ㄴ ㄷ ㄹ"},
        {10, all_vowels, "ㅁ ㅂ ㅅ ㅇ ㅈ"},
        {11, all_vowels, "ㄱ ㄴ ㄷ ㄹ ㅁ ㅂ ㅅ ㅇ ㅈ"},
        {12, all_vowels, "ㅊ ㅋ ㅌ ㅍ ㅎ"},
        {13, all_vowels, "ㄱ ㄴ ㄷ ㄹ ㅁ ㅂ ㅅ ㅇ ㅈ ㅊ ㅋ ㅌ ㅍ ㅎ"},
        {14, all_vowels, "ㄲ ㄸ ㅃ ㅆ ㅉ"},
        {15, all_vowels, "ㄱ ㄴ ㄷ ㄹ ㅁ ㅂ ㅅ ㅇ ㅈ ㅊ ㅋ ㅌ ㅍ ㅎ ㄲ ㄸ ㅃ ㅆ ㅉ"},
    };
    for (const Case& c : cases) {
        // With two buttons there is one distractor, so the wrong1 fields are enough to see what is
        // offered.
        Quiz quiz(static_cast<uint64_t>(c.stage) + 3, c.stage, 2);
        Set asked_vowels, asked_consonants, offered_vowels, offered_consonants;
        // The largest set is the 21 vowels, which leaves about 95 questions for each, so a letter
        // that stays away points to a wrong range rather than to chance.
        for (int i = 0; i < 2000; ++i) {
            // Stages below kFirstConsonantStage have no consonant row to draw from and ask on the
            // silent initial.
            quiz.play(c.stage < kFirstConsonantStage ? kQuizOnlyVowels : kQuizMix);
            asked_vowels.insert(quiz.score.answer_vowel);
            asked_consonants.insert(quiz.score.answer_consonant);
            offered_vowels.insert(quiz.score.wrong1_vowel);
            offered_consonants.insert(quiz.score.wrong1_consonant);
        }
        EXPECT_EQ(asked_vowels, vowels(c.vowels)) << "stage " << c.stage;
        EXPECT_EQ(asked_consonants, consonants(c.consonants)) << "stage " << c.stage;
        // Distractors must cover the same letters as the questions. A letter that came up on one
        // side alone would give the answer away.
        EXPECT_EQ(offered_vowels, vowels(c.vowels)) << "stage " << c.stage;
        EXPECT_EQ(offered_consonants, consonants(c.consonants)) << "stage " << c.stage;
    }
}

TEST(SimilarSoundGroups, EachVowelBringsItsWholeGroup) {
    Quiz quiz;
    for (int v = 0; v < kVowelCount; ++v) {
        // avoid_sound_alikes() has to replace the list, not add to it. For ㅏ the result must be ㅏ
        // and ㅑ, without these leftover 1, 2 and 3.
        quiz.draw.avoided_vowels = {1, 2, 3};  // left over from an earlier question
        quiz.draw.avoid_sound_alikes(v);
        const Set expected = sound_group(v);
        // Compared as sets, since the order within the list does not matter.
        EXPECT_EQ(Set(quiz.draw.avoided_vowels.begin(), quiz.draw.avoided_vowels.end()), expected)
            << korean().vowel[static_cast<size_t>(v)];
        // Checks is_avoided() for each of the 21 * 21 pairs, so a vowel wrongly avoided is found
        // as well as one forgotten.
        for (int w = 0; w < kVowelCount; ++w) {
            EXPECT_EQ(quiz.draw.is_avoided(w), expected.count(w) == 1)
                << korean().vowel[static_cast<size_t>(v)] << " against "
                << korean().vowel[static_cast<size_t>(w)];
        }
    }
}

// ---------------------------------------------------------------------------
// The rules every drawn question keeps, on every stage and kind.

TEST(QuizDraw, EveryStageAndKindKeepsTheRules) {
    for (int stage = 0; stage < kLetterRangeRows; ++stage) {
        const bool vowel_stage = stage < kFirstConsonantStage;
        // The kinds start_series() can choose on such a stage; other pairings are left to the
        // guard test at the end.
        const std::vector<int> kinds = vowel_stage
                                           ? std::vector<int>{kQuizOnlyVowels}
                                           : std::vector<int>{kQuizMix, kQuizFindVowel, kQuizFindConsonant};
        // The numbers option_count_for() can give: two on the vowel stages, and from stage 9 on
        // three, or two when hero 4 leads.
        const std::vector<int> button_counts = vowel_stage ? std::vector<int>{2} : std::vector<int>{2, 3};
        // Half-open ranges, lo to hi - 1, which is why the checks below use GE with lo and LT with
        // hi.
        const LetterRange vr = QuestionDrawer::kQuizVowel[static_cast<size_t>(stage)];
        const LetterRange cr = QuestionDrawer::kQuizConsonant[static_cast<size_t>(stage)];
        for (int kind : kinds) {
            for (int options : button_counts) {
                Quiz quiz(static_cast<uint64_t>(stage * 31 + kind * 7 + options), stage, options);
                Scoreboard& s = quiz.score;
                const std::string where = "stage " + std::to_string(stage) + " kind " + std::to_string(kind) +
                                          " buttons " + std::to_string(options);
                Set slots;
                // -1 is no letter number, so the first question cannot count as a repeat.
                int last_a = -1, last_b = -1;
                for (int i = 0; i < 2000; ++i) {
                    quiz.play(kind);
                    const std::string q = where + " question " + syllable(s.answer_vowel, s.answer_consonant);
                    slots.insert(s.right_button);
                    ASSERT_GE(s.right_button, 0) << q;
                    ASSERT_LT(s.right_button, options) << q;
                    ASSERT_FALSE(s.answer_vowel == last_a && s.answer_consonant == last_b)
                        << q << " repeated";
                    last_a = s.answer_vowel;
                    last_b = s.answer_consonant;
                    ASSERT_GE(s.answer_vowel, vr.lo) << q;
                    ASSERT_LT(s.answer_vowel, vr.hi) << q;
                    if (vowel_stage) {
                        // The consonant rows of these stages are empty, so the range check of the
                        // other branch could not hold here.
                        ASSERT_EQ(s.answer_consonant, kSilentConsonant) << q;
                    } else {
                        ASSERT_GE(s.answer_consonant, cr.lo) << q;
                        ASSERT_LT(s.answer_consonant, cr.hi) << q;
                    }
                    // Taken from the question just drawn, and includes its own vowel.
                    const Set group = sound_group(s.answer_vowel);
                    switch (kind) {
                        case kQuizOnlyVowels:
                            ASSERT_EQ(s.wrong1_consonant, kSilentConsonant) << q;
                            ASSERT_EQ(group.count(s.wrong1_vowel), 0u) << q;
                            break;
                        case kQuizFindVowel:
                            // The distractor consonants are not looked at, because this kind draws
                            // vowels alone for the wrong buttons.
                            ASSERT_EQ(group.count(s.wrong1_vowel), 0u) << q;
                            if (options == 3) {
                                ASSERT_EQ(group.count(s.wrong2_vowel), 0u) << q;
                                // The two distractors need to be different letters but may sound
                                // alike: a question on ㅏ can be offered ㅐ and ㅔ together.
                                ASSERT_NE(s.wrong2_vowel, s.wrong1_vowel) << q;
                            }
                            break;
                        case kQuizMix: {
                            // On the question's consonant a distractor keeps out
                            // of its sound group; so every option is different.
                            if (s.wrong1_consonant == s.answer_consonant) {
                                ASSERT_EQ(group.count(s.wrong1_vowel), 0u) << q;
                            }
                            if (options == 3) {
                                // Sharing a consonant with the question or with the first
                                // distractor brings in the sound rule. With the question 개 and a
                                // first distractor 네, the second cannot be 내: it has ㄴ in common
                                // with 네, and ㅐ is in the question's group.
                                if (s.wrong2_consonant == s.answer_consonant ||
                                    s.wrong2_consonant == s.wrong1_consonant) {
                                    ASSERT_EQ(group.count(s.wrong2_vowel), 0u) << q;
                                    ASSERT_NE(s.wrong2_vowel, s.wrong1_vowel) << q;
                                }
                                ASSERT_FALSE(s.wrong2_vowel == s.wrong1_vowel &&
                                             s.wrong2_consonant == s.wrong1_consonant)
                                    << q;
                            }
                            std::vector<std::pair<int, int>> wrong = {{s.wrong1_vowel, s.wrong1_consonant}};
                            // With two buttons the second distractor is not part of the question
                            // and its fields are left out.
                            if (options == 3) wrong.push_back({s.wrong2_vowel, s.wrong2_consonant});
                            for (auto [a, b] : wrong) {
                                ASSERT_GE(a, vr.lo) << q;
                                ASSERT_LT(a, vr.hi) << q;
                                ASSERT_GE(b, cr.lo) << q;
                                ASSERT_LT(b, cr.hi) << q;
                            }
                            break;
                        }
                        case kQuizFindConsonant:
                            // For this kind the consonants alone have to differ; the syllables
                            // share the question's vowel, so no sound group comes in.
                            ASSERT_NE(s.wrong1_consonant, s.answer_consonant) << q;
                            ASSERT_GE(s.wrong1_consonant, cr.lo) << q;
                            ASSERT_LT(s.wrong1_consonant, cr.hi) << q;
                            if (options == 3) {
                                ASSERT_NE(s.wrong2_consonant, s.answer_consonant) << q;
                                ASSERT_NE(s.wrong2_consonant, s.wrong1_consonant) << q;
                                ASSERT_GE(s.wrong2_consonant, cr.lo) << q;
                                ASSERT_LT(s.wrong2_consonant, cr.hi) << q;
                            }
                            break;
                        default:
                            break;
                    }
                    // Finding the consonant does not write the distractor vowels, so whatever is
                    // in them says nothing about this question.
                    if (kind != kQuizFindConsonant) {
                        ASSERT_GE(s.wrong1_vowel, vr.lo) << q;
                        ASSERT_LT(s.wrong1_vowel, vr.hi) << q;
                    }
                }
                Set all_slots;
                for (int slot = 0; slot < options; ++slot) all_slots.insert(slot);
                // Besides staying in range, the right answer has to turn up on each button over
                // the 2000 questions.
                EXPECT_EQ(slots, all_slots) << where;
            }
        }
    }
}

TEST(QuizDrawStageRules, SimilarVowelsOnTheStagesThatHaveThem) {
    // Stage 5: ㅠ ㅒ ㅖ, and ㅒ ㅖ sound alike.
    {
        Quiz quiz(5, 5, 2);
        // Distractor vowels seen, by the question's vowel.
        std::vector<Set> seen(kVowelCount);
        for (int i = 0; i < 2000; ++i) {
            quiz.play(kQuizOnlyVowels);
            seen[static_cast<size_t>(quiz.score.answer_vowel)].insert(quiz.score.wrong1_vowel);
        }
        // Turns a single letter into its number by taking the one element of the set that vowels()
        // returns.
        auto against = [&](const char* letter) { return seen[static_cast<size_t>(*vowels(letter).begin())]; };
        // Of the three letters of the stage ㅒ and ㅖ exclude each other, so ㅠ is the one distractor
        // left for either.
        EXPECT_EQ(against("ㅒ"), vowels("ㅠ"));
        EXPECT_EQ(against("ㅖ"), vowels("ㅠ"));
        EXPECT_EQ(against("ㅠ"), vowels("ㅒ ㅖ"));
    }
    // Stage 8, a question on ㅔ: none of ㅐ ㅔ ㅒ ㅖ among its distractors.
    {
        Quiz quiz(8, 8, 2);
        const size_t e = static_cast<size_t>(*vowels("ㅔ").begin());
        Set seen;
        // About 4000 / 21 = 190 of the questions fall on ㅔ. The 17 vowels outside its group then
        // come up some 11 times each, enough for the full set to be expected.
        for (int i = 0; i < 4000; ++i) {
            quiz.play(kQuizOnlyVowels);
            if (static_cast<size_t>(quiz.score.answer_vowel) == e) seen.insert(quiz.score.wrong1_vowel);
        }
        EXPECT_EQ(seen, vowels("ㅏ ㅓ ㅗ ㅜ ㅡ ㅣ ㅚ ㅟ ㅑ ㅕ ㅛ ㅠ ㅘ ㅝ ㅙ ㅞ ㅢ"));
    }
    // Mixed syllables, question 개: 게 is never offered, 네 is.
    for (int options : {2, 3}) {
        // Three buttons bring in a second distractor with rules of its own, so both counts are
        // run, each with its own seed.
        Quiz quiz(90 + static_cast<uint64_t>(options), 9, options);
        const int ae = *vowels("ㅐ").begin();
        const int e = *vowels("ㅔ").begin();
        const int g = *consonants("ㄱ").begin();
        const int n = *consonants("ㄴ").begin();
        std::set<std::pair<int, int>> offered;
        int asked = 0;
        // Stage 9 has 21 * 4 = 84 syllables, so 개 is asked around 700 times. The count is this
        // high because 네 is just one of many distractors that may stand beside it.
        for (int i = 0; i < 60000; ++i) {
            quiz.play(kQuizMix);
            const Scoreboard& s = quiz.score;
            if (s.answer_vowel != ae || s.answer_consonant != g) continue;
            ++asked;
            offered.insert({s.wrong1_vowel, s.wrong1_consonant});
            // Read with three buttons only; with two, these fields do not belong to the question.
            if (options == 3) offered.insert({s.wrong2_vowel, s.wrong2_consonant});
        }
        // Without enough questions on 개 the checks that something was not offered would pass while
        // proving nothing.
        ASSERT_GT(asked, 100) << options << " buttons";
        EXPECT_EQ(offered.count({e, g}), 0u) << "게 offered with " << options << " buttons";
        EXPECT_EQ(offered.count({ae, g}), 0u) << "개 offered against itself";
        // 네 has a similar vowel but another consonant, so it can be told from 개 and has to remain
        // possible. This shows that the sound rule does not shut out too much.
        EXPECT_EQ(offered.count({e, n}), 1u) << "네 never offered with " << options << " buttons";
    }
}

TEST(QuizDrawStageRules, FindTheConsonantOnStageNineShowsThreeOfItsFour) {
    Quiz quiz(9, 9, 3);
    Set shown;
    for (int i = 0; i < 500; ++i) {
        quiz.play(kQuizFindConsonant);
        // A set drops duplicates, so a size of 3 means that the three buttons show three different
        // consonants.
        const Set three = {quiz.score.answer_consonant, quiz.score.wrong1_consonant,
                           quiz.score.wrong2_consonant};
        ASSERT_EQ(three.size(), 3u);
        shown.insert(three.begin(), three.end());
    }
    // Three of four are shown at a time; over 500 questions the one left out has to change for the
    // full row to appear.
    EXPECT_EQ(shown, consonants("ㄱ ㄴ ㄷ ㄹ"));
}

// ---------------------------------------------------------------------------
// The tutorial and the no-repeat check.

TEST(QuizTutorial, StageZeroAsksAhEveryTimeAgainstEoOrO) {
    // The two ends and a middle value of the range 0 to 8 in which the tutorial counts as running.
    for (int teaching : {0, 5, 8}) {
        Quiz quiz(static_cast<uint64_t>(teaching) + 1, 0, 2);
        quiz.store.set_int("Teaching", teaching);
        Set distractors;
        for (int i = 0; i < 300; ++i) {
            quiz.play(kQuizOnlyVowels);
            ASSERT_EQ(syllable(quiz.score.answer_vowel, quiz.score.answer_consonant), "아");
            distractors.insert(quiz.score.wrong1_vowel);
            // The tutorial question is recorded as the previous one too, although it is allowed to
            // follow itself.
            ASSERT_EQ(quiz.score.previous_vowel, 0);
            ASSERT_EQ(quiz.score.previous_consonant, kSilentConsonant);
        }
        EXPECT_EQ(distractors, vowels("ㅓ ㅗ")) << "Teaching " << teaching;
    }
}

TEST(QuizNoRepeat, PreviousTopicByTutorialProgress) {
    struct Case {
        int teaching;
        bool same;
        bool redraw;
    };
    // Only 0..8 is a tutorial still running: a stray 998 or 4000 reads as finished.
    const Case cases[] = {{0, true, false},   {8, true, false},    {999, true, true}, {998, true, true},
                          {4000, true, true}, {999, false, false}, {0, false, false}};
    for (const Case& c : cases) {
        Quiz quiz;
        quiz.store.set_int("Teaching", c.teaching);
        // Previous and current question are set by hand, so repeats_previous() is tested without a
        // draw.
        quiz.score.previous_vowel = 4;
        quiz.score.previous_consonant = 2;
        quiz.score.answer_vowel = 4;
        // Where the questions differ, it is by the consonant alone. A check that looked at the
        // vowel only would refuse them and fail.
        quiz.score.answer_consonant = c.same ? 2 : 3;
        const std::string where = "Teaching " + std::to_string(c.teaching) + (c.same ? " same" : " other");
        EXPECT_EQ(quiz.draw.repeats_previous(), c.redraw) << where;
        EXPECT_EQ(quiz.log.contains("跟上一題撞題!!"), c.redraw) << where;
        // A refused question leaves the previous one; an accepted one replaces it.
        EXPECT_EQ(quiz.score.previous_vowel, 4) << where;
        // A refusal leaves the 2 in place and an accepted question puts in its own consonant, 3 in
        // the "other" cases. A repeat allowed during the tutorial writes 2 over 2.
        EXPECT_EQ(quiz.score.previous_consonant, c.redraw ? 2 : quiz.score.answer_consonant) << where;
    }
}

TEST(QuizNoRepeat, HoldsAcrossAttacksAndBattles) {
    // Stage 0 has three questions, so without the check a repeat would come
    // every few questions, within an attack, between attacks and between two
    // battles on stage 0; stage 10 shares its vowel-only syllables. The
    // record outlives the panel's drawing: each battle gets a fresh one.
    eng::SettingsStore store;
    store.set_int("Teaching", Save::kTutorialDone);
    eng::Random random(2024);
    Scoreboard score;
    int last_a = -1, last_b = -1;
    int questions = 0;
    for (int battle = 0; battle < 300; ++battle) {
        // Leaves the previous question in the score, which is what carries the check over from one
        // battle to the next.
        score.reset_rewards();
        // Two battles on stage 0, then one on stage 10, and so on. This gives changes within a
        // stage as well as between stages.
        score.stage = battle % 3 == 2 ? 10 : 0;
        // The leader runs through 0 to 5. Stage 10 meets leaders 2 and 5, so it is played with
        // three buttons here.
        score.option_count = option_count_for(score.stage, battle % 6);
        QuestionDrawer draw(score, random, Save{store});
        for (int attack = 0; attack < 3; ++attack) {
            // Skill 9 first, with one question, then skills 1 and 2 with three each: 7 questions
            // per battle and 2100 in 300 battles.
            score.start_series(attack == 0 ? 9 : attack, 2, random);
            for (int q = 0; q < score.series_length; ++q) {
                draw.draw_question();
                ASSERT_FALSE(score.answer_vowel == last_a && score.answer_consonant == last_b)
                    << "battle " << battle << " repeats " << syllable(last_a, last_b);
                last_a = score.answer_vowel;
                last_b = score.answer_consonant;
                ++questions;
            }
        }
    }
    // Guards against a series length of 0, with which the loops would pass without asking
    // anything.
    EXPECT_GT(questions, 1000);
}

// ---------------------------------------------------------------------------
// The order of the draws: one source, same seed, same questions.

// The first seed from 1 on whose first draws (taken by `script` from a twin
// source) need no redraw except the ones a test forces.
template <typename Script>
uint64_t first_seed_where(Script script) {
    for (uint64_t seed = 1; seed < 10000; ++seed) {
        // A new source for each seed, so the script starts from the first draw, just as the
        // drawing will.
        eng::Random twin(seed);
        if (script(twin)) return seed;
    }
    ADD_FAILURE() << "no seed fits";
    // Reached after the failure is recorded; the value just lets the function return.
    return 0;
}

TEST(QuizDrawOrder, MixedSlotThenQuestionThenEachDistractorVowelFirst) {
    // Stage 9 with three buttons. The first question drawn is made to repeat
    // the previous one, so it is drawn a second time.
    struct Draws {
        // `a` is a vowel and `b` a consonant: a1 and b1 for the refused question, a2 and b2 for
        // the accepted one, w1 and w2 for the distractors.
        int slot, a1, b1, a2, b2, w1a, w1b, w2a, w2b;
    };
    // Each draw is a statement of its own, which fixes the order; as arguments of one call they
    // could be evaluated in a different one. The ranges are three buttons, 21 vowels and the four
    // consonants of stage 9.
    auto take = [](eng::Random& r) {
        Draws d{};
        d.slot = r.range(0, 3);
        d.a1 = r.range(0, 21);
        d.b1 = r.range(0, 4);
        d.a2 = r.range(0, 21);
        d.b2 = r.range(0, 4);
        d.w1a = r.range(0, 21);
        d.w1b = r.range(0, 4);
        d.w2a = r.range(0, 21);
        d.w2b = r.range(0, 4);
        return d;
    };
    auto fits = [&](eng::Random& r) {
        const Draws d = take(r);
        // Distractors on consonants of their own are taken at once; the rest
        // of the condition makes a wrong order show.
        return d.b1 != d.b2 && d.a1 != d.a2 && d.slot == 2 && d.w1b != d.b2 && d.w2b != d.b2 &&
               d.w2b != d.w1b && d.w2a != d.w1a && d.w1a != d.a2;
    };
    const uint64_t seed = first_seed_where(fits);
    // The source used in the search has already been drawn from, so the same seed is started
    // again.
    eng::Random twin(seed);
    const Draws d = take(twin);

    Quiz quiz(seed, 9, 3);
    // Makes the first question drawn, a1 and b1, a repeat. The drawing has to refuse it and go on
    // to a2 and b2.
    quiz.score.previous_vowel = d.a1;
    quiz.score.previous_consonant = d.b1;
    quiz.play(kQuizMix);
    const Scoreboard& s = quiz.score;
    EXPECT_EQ(s.right_button, d.slot);
    EXPECT_EQ(syllable(s.answer_vowel, s.answer_consonant), syllable(d.a2, d.b2));
    // The accepted question takes the place of the one set above, ready for the next check.
    EXPECT_EQ(syllable(s.previous_vowel, s.previous_consonant), syllable(d.a2, d.b2));
    EXPECT_EQ(syllable(s.wrong1_vowel, s.wrong1_consonant), syllable(d.w1a, d.w1b));
    EXPECT_EQ(syllable(s.wrong2_vowel, s.wrong2_consonant), syllable(d.w2a, d.w2b));
    EXPECT_TRUE(quiz.log.contains("跟上一題撞題!!"));
    // Equal next values mean that both sources stand at the same place. The range is wide so that
    // a match by chance is very unlikely.
    EXPECT_EQ(quiz.random.range(0, 1 << 30), twin.range(0, 1 << 30)) << "extra draws taken";
}

TEST(QuizDrawOrder, OtherKindsDrawOnlyTheLettersTheyShow) {
    // Larger than any letter number, 20 for vowels and 18 for consonants, so a field that still
    // holds it was not written.
    constexpr int kUntouched = 99;
    struct Case {
        const char* name;
        int kind;
        int stage;
        int options;
        // Takes the expected draws from `r` into `s`; false when they need a redraw.
        std::function<bool(eng::Random& r, Scoreboard& s)> take;
    };
    const Case cases[] = {
        {"vowels only", kQuizOnlyVowels, 0, 2,
         [](eng::Random& r, Scoreboard& s) {
             s.right_button = r.range(0, 2);
             s.answer_vowel = r.range(0, 3);
             // The silent consonant is set without a draw, for the second distractor too, even
             // though two buttons do not show it.
             s.answer_consonant = s.wrong1_consonant = s.wrong2_consonant = kSilentConsonant;
             s.wrong1_vowel = r.range(0, 3);
             // Seeds for which the drawing would have to draw again are passed over, because the
             // plain list of draws above would no longer match.
             return s.right_button == 1 && sound_group(s.answer_vowel).count(s.wrong1_vowel) == 0;
         }},
        {"find the vowel", kQuizFindVowel, 11, 3,
         [](eng::Random& r, Scoreboard& s) {
             s.right_button = r.range(0, 3);
             s.answer_vowel = r.range(0, 21);
             // Stage 11 asks the first nine consonants. The distractor consonants stay at
             // kUntouched, as this kind must not write them.
             s.answer_consonant = r.range(0, 9);
             s.wrong1_vowel = r.range(0, 21);
             s.wrong2_vowel = r.range(0, 21);
             const Set g = sound_group(s.answer_vowel);
             return g.count(s.wrong1_vowel) == 0 && g.count(s.wrong2_vowel) == 0 &&
                    s.wrong2_vowel != s.wrong1_vowel;
         }},
        {"find the consonant", kQuizFindConsonant, 13, 3,
         [](eng::Random& r, Scoreboard& s) {
             s.right_button = r.range(0, 3);
             s.answer_vowel = r.range(0, 21);
             // Stage 13 asks the first 14 consonants. Here it is the distractor vowels that have
             // to stay untouched.
             s.answer_consonant = r.range(0, 14);
             s.wrong1_consonant = r.range(0, 14);
             s.wrong2_consonant = r.range(0, 14);
             return s.wrong1_consonant != s.answer_consonant && s.wrong2_consonant != s.answer_consonant &&
                    s.wrong2_consonant != s.wrong1_consonant;
         }},
    };
    for (const Case& c : cases) {
        auto blank = [] {
            Scoreboard s;
            s.wrong1_vowel = s.wrong1_consonant = s.wrong2_vowel = s.wrong2_consonant = kUntouched;
            // No question matches -1, so the no-repeat check cannot cause a draw the list does not
            // have.
            s.previous_vowel = s.previous_consonant = -1;
            return s;
        };
        const uint64_t seed = first_seed_where([&](eng::Random& r) {
            Scoreboard s = blank();
            return c.take(r, s);
        });
        eng::Random twin(seed);
        // Replays the draws of the seed just found, this time to keep the expected record and to
        // leave `twin` at the place where the drawing should stop.
        Scoreboard expected = blank();
        c.take(twin, expected);

        Quiz quiz(seed, c.stage, c.options);
        // Stage and number of buttons are saved first, since the blank record written over the
        // score would lose them.
        const int level = quiz.score.stage;
        const int options = quiz.score.option_count;
        quiz.score = blank();
        quiz.score.stage = level;
        quiz.score.option_count = options;
        quiz.play(c.kind);
        const Scoreboard& s = quiz.score;
        EXPECT_EQ(s.right_button, expected.right_button) << c.name;
        EXPECT_EQ(s.answer_vowel, expected.answer_vowel) << c.name;
        EXPECT_EQ(s.answer_consonant, expected.answer_consonant) << c.name;
        EXPECT_EQ(s.wrong1_vowel, expected.wrong1_vowel) << c.name;
        EXPECT_EQ(s.wrong1_consonant, expected.wrong1_consonant) << c.name;
        // For "vowels only" this stays at 99: with two buttons a second distractor vowel must be
        // neither drawn nor written.
        EXPECT_EQ(s.wrong2_vowel, expected.wrong2_vowel) << c.name;
        EXPECT_EQ(s.wrong2_consonant, expected.wrong2_consonant) << c.name;
        EXPECT_EQ(quiz.random.range(0, 1 << 30), twin.range(0, 1 << 30)) << c.name;
    }
}

TEST(QuizDrawOrder, TheTutorialQuestionTakesNoDraw) {
    Quiz quiz(31, 0, 2);
    // Puts the tutorial back to its start; the Quiz constructor marks it as finished.
    quiz.store.set_int("Teaching", 0);
    eng::Random twin(31);
    quiz.play(kQuizOnlyVowels);
    // The button is still drawn, and first. If the fixed question took a draw as well, the
    // distractor below would be off by one.
    EXPECT_EQ(quiz.score.right_button, twin.range(0, 2));
    // The distractor is the next draw, redrawn while it is ㅏ.
    int w = 0;
    // Of the three vowels of stage 0 only ㅏ itself is in its own sound group, ㅑ not being on the
    // stage, so 0 is the one value drawn again.
    do {
        w = twin.range(0, 3);
    } while (w == 0);
    EXPECT_EQ(quiz.score.wrong1_vowel, w);
    EXPECT_TRUE(quiz.log.contains("母音0"));
}

// ---------------------------------------------------------------------------
// Records the drawing is never given in play: it must still end, and keep
// every index inside the tables.

TEST(QuizDrawGuards, KindsOffTheirStagesAndOutOfRangeRecordsStillDrawSoundQuestions) {
    struct Case {
        const char* name;
        int kind;
        int level;
        int options;
        int stage_read;  // the row the drawing must read
        int buttons;     // the buttons it must fill
    };
    // A stage outside 0 to 15 reads the nearest row, and a number of buttons outside 2 to 3
    // becomes the nearest of the two: -3 reads row 0, 40 reads row 15, 0 buttons become 2 and 9
    // become 3.
    const Case cases[] = {
        // Consonant rows 0..8 are empty: a second consonant must come from elsewhere.
        {"find the consonant on stage 4", kQuizFindConsonant, 4, 3, 4, 3},
        {"find the consonant on stage 0", kQuizFindConsonant, 0, 2, 0, 2},
        // Stage 5's ㅠ ㅒ ㅖ cannot fill three buttons without two alike.
        {"find the vowel on stage 5", kQuizFindVowel, 5, 3, 5, 3},
        {"mixed on stage 5", kQuizMix, 5, 3, 5, 3},
        {"vowels only on stage 5", kQuizOnlyVowels, 5, 3, 5, 3},
        {"stage below 0", kQuizOnlyVowels, -3, 2, 0, 2},
        {"stage past 15", kQuizMix, 40, 3, 15, 3},
        {"no buttons", kQuizMix, 9, 0, 9, 2},
        {"nine buttons", kQuizFindConsonant, 12, 9, 12, 3},
    };
    for (const Case& c : cases) {
        Quiz quiz(11, c.level, c.options);
        // Uses the expected row, because the level itself may be -3 or 40 and cannot index the
        // table.
        const LetterRange vr = QuestionDrawer::kQuizVowel[static_cast<size_t>(c.stage_read)];
        Set slots;
        for (int i = 0; i < 500; ++i) {
            // Returning at all is part of the test: a loop waiting for a letter the stage cannot
            // supply would not come back.
            quiz.play(c.kind);
            const Scoreboard& s = quiz.score;
            slots.insert(s.right_button);
            ASSERT_GE(s.answer_vowel, vr.lo) << c.name;
            ASSERT_LT(s.answer_vowel, vr.hi) << c.name;
            std::vector<std::pair<int, int>> shown = {{s.answer_vowel, s.answer_consonant},
                                                      {s.wrong1_vowel, s.wrong1_consonant}};
            // Follows the corrected number of buttons, not the one in the record, so "nine
            // buttons" is checked with three.
            if (c.buttons == 3) shown.push_back({s.wrong2_vowel, s.wrong2_consonant});
            for (auto [a, b] : shown) {
                ASSERT_GE(a, 0) << c.name;
                ASSERT_LT(a, kVowelCount) << c.name;
                ASSERT_GE(b, 0) << c.name;
                ASSERT_LT(b, kConsonantCount) << c.name;
            }
            if (c.kind == kQuizFindConsonant) {
                Set letters;
                for (auto [a, b] : shown) letters.insert(b);
                // As many different consonants as buttons, even on stages 0 and 4, whose own
                // consonant row is empty.
                ASSERT_EQ(letters.size(), shown.size()) << c.name;
            } else {
                Set letters;
                for (auto [a, b] : shown) letters.insert(a);
                // Mixed questions may repeat a vowel under another consonant; for the other kinds
                // here the vowel is what tells the buttons apart.
                if (c.kind != kQuizMix) {
                    ASSERT_EQ(letters.size(), shown.size()) << c.name;
                }
                const Set group = sound_group(s.answer_vowel);
                // Starts at 1 because entry 0 is the question, which is a member of its own group.
                // On stage 5 with vowels only, a question on ㅒ leaves just ㅠ, so the second
                // distractor has to come from outside the stage's letters.
                for (size_t k = 1; k < shown.size(); ++k) {
                    if (shown[k].second == s.answer_consonant) {
                        ASSERT_EQ(group.count(shown[k].first), 0u) << c.name;
                    }
                }
                if (c.buttons == 3) {
                    // Compares vowel and consonant together, so mixed distractors may share one of
                    // them but not both.
                    ASSERT_NE(shown[1], shown[2]) << c.name;
                }
            }
        }
        Set all_slots;
        for (int slot = 0; slot < c.buttons; ++slot) all_slots.insert(slot);
        // The right answer has to reach each button there really is: 0 and 1 for "no buttons", 0
        // to 2 for "nine buttons".
        EXPECT_EQ(slots, all_slots) << c.name;
    }
}

}  // namespace
}  // namespace jq
