// The sound player and the settings window: volume steps, the music change with its
// fade, effects and voices by resource path, and the options of the settings window.
#include <gtest/gtest.h>

#include "engine/core/audio_source.h"
#include "engine/core/widgets.h"
#include "game/presentation/SoundPlayer.h"
#include "tests/scenario/lobby_fixture.h"

namespace {

using lobby::Lobby;
using lobby::Preset;

// Every use appends a child path directly, so the slash at the end must stay; wrapping it in
// std::string is what lets + join it to a literal.
constexpr const char* kSettings = "Windows/System_Page/Card/Body/";

// The extras go in after the veteran entries and nothing is replaced: a key present in both stands
// twice, the extra one later.
Preset with(Preset extra) {
    Preset p = lobby::veteran();
    p.insert(p.end(), extra.begin(), extra.end());
    return p;
}

// Both the node and its component must exist, since the results are dereferenced unchecked; a
// renamed node crashes the test instead of failing an expectation.
eng::AudioSource& source(Lobby& l, const char* name) {
    return *l.h.find(std::string("GameControl/MusicControl/") + name)->get<eng::AudioSource>();
}

jq::SoundPlayer& player(Lobby& l) { return *l.h.find("GameControl/MusicControl")->get<jq::SoundPlayer>(); }

// Scans to the end without stopping, so the latest request for the resource wins; null when there
// was none. The pointer refers to the recorder's own entry, so read it before more sound is played
// or the recorder is cleared.
const eng::AudioRequest* last_request(Lobby& l, const std::string& resource) {
    const eng::AudioRequest* found = nullptr;
    for (const auto& r : l.h.platform().recorder().requests()) {
        if (r.resource == resource) found = &r;
    }
    return found;
}

TEST(VolumeSteps, MusicButtonCyclesFourLevels) {
    Lobby l(lobby::veteran());
    ASSERT_EQ(l.h.press("Canvas/FunctionBtn/Settings"), "");
    struct Step {
        int level;
        float volume;
        bool muted;
        const char* icon;
    };
    // The rows are in press order and share one lobby, so each depends on the one before: level 0
    // steps to 1 first, and the fourth press wraps 3 back to 0. The volume is 0.6 less 0.2 per
    // level, for example 0.6 - 2 * 0.2 = 0.2 at level 2.
    const Step steps[] = {{1, 0.4f, false, "Image/UI/Music_1"},
                          {2, 0.2f, false, "Image/UI/Music_2"},
                          {3, 0.0f, true, "Image/UI/Music_3"},
                          {0, 0.6f, false, "Image/UI/Music_0"}};
    for (const Step& s : steps) {
        ASSERT_EQ(l.h.press(std::string(kSettings) + "SoundChoose/Music"), "");
        EXPECT_EQ(l.get("Music"), s.level);
        EXPECT_NEAR(source(l, "Music").volume(), s.volume, 1e-6) << s.level;
        EXPECT_EQ(source(l, "Music").mute(), s.muted) << s.level;
        EXPECT_EQ(l.h.find(std::string(kSettings) + "SoundChoose/Music")->get<eng::Image>()->sprite(),
                  s.icon);
    }
}

TEST(VolumeSteps, EffectsPlayAtTheirLevelsVolume) {
    struct Case {
        int stored;
        float volume;
        bool muted;
    };
    const Case cases[] = {{0, 0.75f, false}, {1, 0.5f, false}, {2, 0.25f, false}, {3, 0.0f, true}};
    for (const Case& c : cases) {
        // A new lobby for each case, so the level is taken from the stored value and not reached
        // by pressing the button.
        Lobby l(with({{"SE", c.stored}}));
        EXPECT_NEAR(source(l, "SE").volume(), c.volume, 1e-6);
        EXPECT_EQ(source(l, "SE").mute(), c.muted);
        ASSERT_EQ(l.h.press("Canvas/HomeBtn/Tabs/Tab_0"), "");
        const eng::AudioRequest* touch = last_request(l, "SE/Touch");
        ASSERT_NE(touch, nullptr);
        // The request carries the volume the effect was played at, so this checks the sound itself
        // and not just the source's setting.
        EXPECT_NEAR(touch->volume, c.muted ? 0.0f : c.volume, 1e-6) << c.stored;
    }
    // The effect button steps the same way and plays its click at the new level.
    Lobby l(with({{"SE", 1}}));
    ASSERT_EQ(l.h.press("Canvas/FunctionBtn/Settings"), "");
    ASSERT_EQ(l.h.press(std::string(kSettings) + "SoundChoose/SE"), "");
    EXPECT_EQ(l.get("SE"), 2);
    // Level 2 gives 0.75 - 2 * 0.25 = 0.25; a click played before the step would have carried
    // level 1's 0.5.
    EXPECT_NEAR(last_request(l, "SE/Touch1")->volume, 0.25f, 1e-6);
    EXPECT_EQ(l.h.find(std::string(kSettings) + "SoundChoose/SE")->get<eng::Image>()->sprite(),
              "Image/UI/SE_2");
}

TEST(MusicPlay, LobbyMusicStartsAfterHalfASecond) {
    Lobby l(with({{"Music", 1}}));
    EXPECT_FALSE(l.h.sound_played("Music/Lobby"));
    // Past the half-second wait with 0.2 s to spare.
    l.h.seconds(0.7);
    EXPECT_TRUE(l.h.sound_played("Music/Lobby"));
    EXPECT_EQ(source(l, "Music").clip(), "Music/Lobby");
    EXPECT_NEAR(source(l, "Music").volume(), 0.4f, 1e-6);
}

TEST(MusicPlay, EmptyNameFadesToSilenceInOneSecondAndStaysPaused) {
    Lobby l(lobby::veteran());
    // Long enough for the lobby music to have started, so that there is something to fade.
    l.h.seconds(1.0);
    ASSERT_TRUE(source(l, "Music").is_playing());
    player(l).play_music("", 0.0f);
    // Ten steps a tenth of a second apart: 0.9 v, 0.8 v, ... 0; sampled between steps.
    l.h.seconds(0.05);
    EXPECT_NEAR(source(l, "Music").volume(), 0.6f, 1e-5);
    // Sampling halfway between steps keeps each check 0.05 s clear of a volume change. Each step
    // takes a tenth of the starting 0.6: k = 1 reads 0.54 at 0.15 s, k = 10 reads 0 at 1.05 s.
    for (int k = 1; k <= 10; ++k) {
        l.h.seconds(0.1);
        EXPECT_NEAR(source(l, "Music").volume(), 0.6f - 0.06f * static_cast<float>(k), 1e-5) << k;
    }
    EXPECT_FALSE(source(l, "Music").is_playing());
    l.h.seconds(1.0);
    EXPECT_FALSE(source(l, "Music").is_playing());
    EXPECT_NEAR(source(l, "Music").volume(), 0.6f, 1e-6);  // the level is back for the next piece
}

TEST(MusicPlay, ANewPieceStartsAfterTheFadeAndTheWait) {
    Lobby l(lobby::veteran());
    l.h.seconds(1.0);
    // The 0.2 passed here is not the whole gap after the fade: 1.25 s is already past 1.0 + 0.2,
    // yet the old clip is still expected then. The change must fall between 1.25 s and 1.35 s.
    player(l).play_music("Battle", 0.2f);
    l.h.seconds(1.25);  // fade 1 s + wait 0.3 s not over yet
    EXPECT_EQ(source(l, "Music").clip(), "Music/Lobby");
    l.h.seconds(0.1);
    EXPECT_EQ(source(l, "Music").clip(), "Music/Battle");
    EXPECT_TRUE(source(l, "Music").is_playing());
}

TEST(VoicePlay, LoadsTheClipWithoutSlashesFromTheActorsFolder) {
    struct Case {
        int cv;
        const char* name;
        const char* clip;  // "" when nothing plays
    };
    // Actors 0 to 2 each have a folder; 3 and -1 lie just outside that range and must play
    // nothing. Slashes in the name are dropped, so "pa/ba" loads "paba".
    const Case cases[] = {{0, "a", "Voice/Vos/a"},
                          {1, "pa/ba", "Voice/Ilu/paba"},
                          {2, "k/ga", "Voice/Marn/kga"},
                          {3, "a", ""},
                          {-1, "a", ""}};
    for (const Case& c : cases) {
        Lobby l(lobby::veteran());
        // Drops whatever the lobby's start requested. No frame runs between here and the count
        // below, so the delayed lobby music cannot add a request and the voice is the only one
        // possible.
        l.h.platform().recorder().clear();
        player(l).play_voice(c.cv, c.name);
        const auto& requests = l.h.platform().recorder().requests();
        if (*c.clip) {
            ASSERT_EQ(requests.size(), 1u) << c.cv;
            EXPECT_EQ(requests[0].resource, c.clip);
        } else {
            EXPECT_TRUE(requests.empty()) << c.cv;
        }
    }
}

TEST(SettingsPage, VoiceActorsPlayASampleAndQuestionKindsAreStored) {
    // Stored before the window opens, so the first tint checks show that it marks the saved
    // choices before any option is pressed.
    Lobby l(with({{"CV", 2}, {"Questions", 1}}));
    ASSERT_EQ(l.h.press("Canvas/FunctionBtn/Settings"), "");
    // Looks the option up again on each call, so it gives the colour after the latest press.
    auto tint = [&](const char* group, int i) {
        return l.h.find(std::string(kSettings) + group + "/Option_" + std::to_string(i))
            ->get<eng::Image>()
            ->color();
    };
    const eng::Color dim{0, 0, 0, 0.1f};
    EXPECT_EQ(tint("VoiceChoose", 2), eng::kWhite);
    EXPECT_EQ(tint("VoiceChoose", 0), dim);
    EXPECT_EQ(tint("ExamQuestions", 1), eng::kWhite);
    EXPECT_EQ(tint("ExamQuestions", 2), dim);

    const char* const clips[] = {"Voice/Vos/a", "Voice/Ilu/a", "Voice/Marn/a"};
    for (int i = 0; i < 3; ++i) {
        ASSERT_EQ(l.h.press(std::string(kSettings) + "VoiceChoose/Option_" + std::to_string(i)), "");
        EXPECT_EQ(l.get("CV"), i);
        EXPECT_EQ(source(l, "Voice").clip(), clips[i]);
        EXPECT_TRUE(l.h.sound_played(clips[i]));
        // Compares two truth values: the pressed option must be white and the other two must not,
        // so a choice left lit from the previous round fails.
        for (int j = 0; j < 3; ++j) EXPECT_EQ(tint("VoiceChoose", j) == eng::kWhite, j == i);
    }
    for (int i = 0; i < 3; ++i) {
        // The question kinds follow the same one-lit rule, and the option's index is the stored
        // value.
        ASSERT_EQ(l.h.press(std::string(kSettings) + "ExamQuestions/Option_" + std::to_string(i)), "");
        EXPECT_EQ(l.get("Questions"), i);
        for (int j = 0; j < 3; ++j) EXPECT_EQ(tint("ExamQuestions", j) == eng::kWhite, j == i);
    }
}

}  // namespace
