// The title scene: music level, language label, touch to start after 1.5 s, and the
// loading bar running ten points ahead of the load of the main scene.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/audio_source.h"
#include "engine/core/settings_store.h"
#include "engine/core/widgets.h"
#include "game/scenes/Scenes.h"
#include "game/scenes/TitleFlow.h"
#include "tests/support/harness.h"

namespace {

// The title over a prepared store: the game starts in it, the store is prepared, and
// it is loaded again with only the sounds of the second load recorded.
struct Title {
    test::GameHarness h;
    explicit Title(std::initializer_list<std::pair<const char*, int>> preset = {}) {
        for (const auto& [k, v] : preset) h.store().set_int(k, v);
        h.platform().recorder().clear();
        h.engine().load_scene("Title");
        h.frames(1);
    }
    eng::AudioSource& music() { return *h.find("Canvas/Music")->get<eng::AudioSource>(); }
    bool shown(const char* path) { return h.find(path)->active_in_hierarchy(); }
};

TEST(Title, IsTheFirstScene) { EXPECT_EQ(jq::first_scene(), "Title"); }

TEST(Title, PlaysItsMusicAtTheStoredLevel) {
    struct Case {
        int level;
        float volume;
        bool muted;
    };
    const Case cases[] = {
        {0, 0.6f, false}, {2, 0.2f, false}, {3, 0.0f, true}, {9, 0.6f, false}, {-1, 0.6f, false}};
    for (const Case& c : cases) {
        Title t({{"Music", c.level}});
        EXPECT_EQ(t.music().clip(), "Music/Title");
        EXPECT_TRUE(t.h.sound_played("Music/Title"));
        EXPECT_NEAR(t.music().volume(), c.volume, 1e-6) << c.level;
        EXPECT_EQ(t.music().mute(), c.muted) << c.level;
    }
}

TEST(Title, ShowsTheStoredLanguageWithItsTagsRendered) {
    struct Case {
        int language;
        const char* shown;
    };
    const Case cases[] = {{0, "繁體中文"}, {1, "English\n(Bata)"}, {2, "日本語"}, {5, ""}, {-3, ""}};
    for (const Case& c : cases) {
        Title t({{"Language", c.language}});
        EXPECT_EQ(t.h.text("Canvas/LanguageText/Label"), c.shown) << c.language;
        for (const eng::DrawCmd& cmd : t.h.engine().draw_list().cmds) {
            if (cmd.kind == eng::DrawKind::kText) {
                EXPECT_EQ(cmd.text.find('<'), std::string::npos) << cmd.text;
            }
        }
    }
    // The red line of the English label is drawn in its colour and size.
    Title t({{"Language", 1}});
    bool red = false;
    for (const eng::DrawCmd& cmd : t.h.engine().draw_list().cmds) {
        if (cmd.kind == eng::DrawKind::kText && cmd.text == "(Bata)") {
            red = std::fabs(cmd.color.r - 0xDB / 255.0f) < 1e-3f && cmd.font_size == 15;
        }
    }
    EXPECT_TRUE(red);
}

TEST(Title, TouchToStartAppearsAfterOneAndAHalfSeconds) {
    Title t;
    EXPECT_FALSE(t.shown("Canvas/TouchScenesBtn"));
    EXPECT_EQ(t.h.text("Canvas/TouchScenesBtn/Prompt/Label"), "點擊畫面開始");
    t.h.seconds(1.4);
    EXPECT_FALSE(t.shown("Canvas/TouchScenesBtn"));
    EXPECT_NE(t.h.press("Canvas/TouchScenesBtn"), "");
    t.h.seconds(0.15);
    EXPECT_TRUE(t.shown("Canvas/TouchScenesBtn"));

    Title english({{"Language", 1}});
    EXPECT_EQ(english.h.text("Canvas/TouchScenesBtn/Prompt/Label"), "Touch to Start");
}

TEST(Title, LoadingBarRunsTenPointsAheadOfTheLoadIntoTheLobby) {
    Title t({{"Language", 1}});
    t.h.seconds(1.6);
    ASSERT_EQ(t.h.press("Canvas/TouchScenesBtn"), "");
    t.h.frames(1);
    EXPECT_FALSE(t.shown("Canvas/TouchScenesBtn"));
    EXPECT_TRUE(t.shown("Canvas/LoadingBar"));

    // One preparation step a frame: progress 0.9 k / steps, shown floor(100 p) + 10.
    std::vector<std::string> texts;
    std::vector<float> fills;
    while (t.h.engine().scene_name() == "Title" && texts.size() < 200) {
        texts.push_back(t.h.text("Canvas/LoadingBar/Percent"));
        fills.push_back(t.h.find("Canvas/LoadingBar/Fill")->get<eng::Image>()->fill_amount());
        t.h.frames(1);
    }
    ASSERT_EQ(t.h.engine().scene_name(), "Lobby");
    // The bar waits half a second at 0 %, then moves every frame.
    size_t first = 0;
    while (first < texts.size() && texts[first] == "Loading...0%") ++first;
    ASSERT_GE(first, 25u);  // 0.5 s at 60 frames a second, give or take a frame
    --first;
    // The last step's frame switches to the main scene before it could be looked at.
    ASSERT_EQ(texts.size() - first, static_cast<size_t>(jq::kLobbyPrepareSteps - 1));
    for (int k = 1; k < jq::kLobbyPrepareSteps - 1; ++k) {
        const float progress = 0.9f * static_cast<float>(k) / static_cast<float>(jq::kLobbyPrepareSteps);
        const int percent = std::min(static_cast<int>(std::floor(progress * 100.0f)) + 10, 100);
        EXPECT_EQ(texts[first + static_cast<size_t>(k)], "Loading..." + std::to_string(percent) + "%") << k;
        EXPECT_NEAR(fills[first + static_cast<size_t>(k)], std::min(progress + 0.1f, 1.0f), 1e-5) << k;
        EXPECT_GT(fills[first + static_cast<size_t>(k)], fills[first + static_cast<size_t>(k) - 1]) << k;
    }
    // The main scene writes "Language" 0 when it wakes.
    EXPECT_EQ(t.h.store().get_int("Language"), 0);
}

TEST(Title, LoadingPercentIsCappedAtOneHundred) {
    struct Case {
        float progress;
        int percent;
    };
    const Case cases[] = {{0.0f, 10}, {0.0225f, 12}, {0.5f, 60}, {0.899f, 99}, {0.9f, 100}, {1.0f, 100}};
    for (const Case& c : cases)
        EXPECT_EQ(jq::TitleFlow::loading_percent(c.progress), c.percent) << c.progress;
}

}  // namespace
