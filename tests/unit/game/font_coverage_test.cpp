// Every character the game's text tables can show is in the font the build cuts from
// the game's sources, and the check itself reports a character the font lacks. The
// tables' rich-text tags are all ones the text widgets render, so none reaches the
// screen as literal text.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/core/rich_text.h"
#include "game/hangul/Hangul.h"
#include "game/quiz/TextTables.h"
#include "game/scenes/TitleFlow.h"
#include "tests/support/harness.h"
#include "tests/support/texts.h"

namespace {

void for_each_text(const std::function<void(const std::string&, const std::string&)>& visit) {
    const jq::TextTables l;
    test::for_each_table_text(l, visit);
    for (int i = 0; i < 3; ++i)
        visit("Home::Lang(" + std::to_string(i) + ")", jq::TitleFlow::language_name(i));
    const jq::Hangul k;
    for (const auto& row : k.syllables)
        for (const auto& s : row) visit("Korean_Forty", s);
    for (const auto& s : k.vowel) visit("Vowel", s);
    for (const auto& s : k.consonant) visit("Consonant", s);
}

TEST(FontCoverage, EveryCharacterOfTheTextsIsInTheBuiltFont) {
    test::EngineFixture f;
    eng::TextMeasurer& font = f.engine().text_measurer();
    int checked = 0;
    for_each_text([&](const std::string& where, const std::string& text) {
        for (char32_t cp : eng::utf8_decode(eng::plain_text(text))) {
            if (cp == U'\n') continue;
            ++checked;
            EXPECT_TRUE(font.has_glyph(cp)) << where << " U+" << std::hex << static_cast<unsigned>(cp);
        }
    });
    EXPECT_GT(checked, 5000);
}

TEST(FontCoverage, ACharacterTheFontLacksIsReported) {
    test::EngineFixture f;
    eng::TextMeasurer& font = f.engine().text_measurer();
    EXPECT_FALSE(font.has_glyph(U'\U0001F600'));  // an emoji: no game text uses one
    EXPECT_FALSE(font.has_glyph(U'\u0E01'));      // Thai ก
    EXPECT_TRUE(font.has_glyph(U'가'));
}

TEST(RichText, NoTextOfTheTablesShowsATagLiterally) {
    for_each_text([](const std::string& where, const std::string& text) {
        const std::string shown = eng::plain_text(text);
        EXPECT_EQ(shown.find('<'), std::string::npos) << where << ": " << shown;
        EXPECT_EQ(shown.find('>'), std::string::npos) << where << ": " << shown;
    });
}

}  // namespace
