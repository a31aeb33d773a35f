// Jamo Quest: command line, choice of backend, and the frame loop.
#include <SDL.h>
#include <sys/resource.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <thread>

#include "app/data_folder.h"
#include "app/message_window.h"
#include "app/options.h"
#include "engine/core/engine.h"
#include "engine/core/script.h"
#include "engine/core/settings_store.h"
#include "engine/headless/headless_platform.h"
#include "engine/sdl/sdl_platform.h"
#include "engine/sdl/sdl_scene_pictures.h"
#include "engine/sdl/sdl_text.h"
#include "game/autoplay/Autoplay.h"
#include "game/scenes/SaveNotice.h"
#include "game/scenes/Scenes.h"

#ifndef JQ_RES_DIR
#define JQ_RES_DIR "res"
#endif
#ifndef JQ_VERSION
#define JQ_VERSION "0.0.0"
#endif

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

namespace {

// Set during static initialization, before main runs, so the first-frame time covers option
// parsing, opening the save and making the window.
const Clock::time_point kProcessStart = Clock::now();

// Resources sit next to the binary when installed ("res" beside it), else in the
// build tree; JAMOQUEST_RES overrides both.
fs::path resource_root(const char* argv0) {
    // An empty variable counts as unset; any other value is returned as it stands, without
    // checking that the folder exists.
    if (const char* env = std::getenv("JAMOQUEST_RES"); env && *env) return env;
    std::error_code ec;
    const fs::path exe = fs::weakly_canonical(fs::path(argv0), ec);
    if (!ec) {
        // For a binary at /opt/game/jamoquest this tries /opt/game/res and then /opt/res.
        for (const fs::path& p : {exe.parent_path() / "res", exe.parent_path().parent_path() / "res"}) {
            // Looking for the Font folder inside keeps an unrelated folder named "res" from being
            // taken.
            if (fs::is_directory(p / "Font", ec)) return p;
        }
    }
    return JQ_RES_DIR;
}

app::DataFolder data_folder(const app::Options& o) {
    // A folder named on the command line is used as given: no search of old places, and no
    // creation or change of permissions here.
    if (!o.data_dir.empty()) return {o.data_dir, {}, {}};
    app::DataFolder f = app::choose_data_folder(app::process_environment());
    std::error_code ec;
    // An existing folder keeps its permissions. An empty path passes through untouched, and main
    // reports the error that came with it.
    if (!f.path.empty() && !fs::exists(f.path, ec)) {
        // The player's own folder: only they may read it.
        fs::create_directories(f.path, ec);
        // This sets the mode of the last folder to 0700 whatever the umask; parents created on the
        // way are not touched. Errors in these two calls are not reported here, so a folder that
        // could not be made shows up when the store is opened in it.
        fs::permissions(f.path, fs::perms::owner_all, ec);
    }
    return f;
}

// Says on stderr what changed in how saving goes (the game shows it in the window).
void report_save_status(const eng::SaveStatus& status, bool& was_failing) {
    // Only a change of state prints. With the states failing, failing, fine, the first message
    // appears once and the second once. The caller keeps was_failing between calls.
    const bool failing = status.trouble != eng::SaveStatus::Trouble::kNone;
    if (failing && !was_failing) {
        std::fprintf(stderr, "jamoquest: cannot save; the game goes on and tries again every second: %s\n",
                     status.error.c_str());
    } else if (!failing && was_failing) {
        std::fprintf(stderr, "jamoquest: saving again; nothing was lost\n");
    }
    was_failing = failing;
}

// Writes to stdout alone, while notices and errors go to stderr, so the key=value lines can be
// piped. It serves both the immediate dump and the one at the end of a run.
void dump_store(const eng::SettingsStore& store) {
    for (const auto& [k, v] : store.entries()) std::printf("%s=%d\n", k.c_str(), v);
    std::fflush(stdout);
}

}  // namespace

// Works in stages, each of which may end the program: options, save folder, store, script, font,
// platform, then the engine and its frame loop. Exit codes are 2 for a wrong command line or
// unknown scene, 3 when the save is in use by another copy, 1 for other reported failures and 0
// otherwise.
int main(int argc, char** argv) {
    const app::ParseResult parsed = app::parse_options(argc, argv);
    if (!parsed.options) {
        std::fprintf(stderr, "jamoquest: %s\n%s", parsed.error.c_str(),
                     app::usage(jq::scene_names()).c_str());
        return 2;
    }
    const app::Options& opt = *parsed.options;
    // Help and version are answered before any folder is created or store opened. The whole line
    // has been parsed by now, so a wrong option beside --help still gives the error.
    if (opt.help) {
        std::printf("%s", app::usage(jq::scene_names()).c_str());
        return 0;
    }
    if (opt.version) {
        std::printf("jamoquest %s\n", JQ_VERSION);
        return 0;
    }

    const fs::path res = resource_root(argv[0]);
    // Why the game cannot start: on stderr, and in a small window for a player who
    // started it from the desktop.
    auto refuse = [&](const std::string& english, const std::string& shown, int code) {
        std::fprintf(stderr, "jamoquest: %s\n", english.c_str());
        // Headless and dump-only runs get the stderr line alone, since nobody is expected at a
        // window.
        if (!opt.headless && !opt.only_dump) app::show_message_window(res, shown);
        return code;
    };
    const app::DataFolder folder = data_folder(opt);
    if (folder.path.empty()) return refuse(folder.error, jq::save_texts::cannot_open(folder.error), 1);
    if (!folder.note.empty()) std::fprintf(stderr, "jamoquest: %s\n", folder.note.c_str());
    const fs::path data = folder.path;
    // The first screen's pictures start decoding now, while the save opens and the window
    // is made; the list is what the last launch's first frame drew.
    eng::ScenePictures pictures(data, res, opt.scene.empty() ? jq::first_scene() : opt.scene);
    // Stays null for headless and dump-only runs, which make no window to hand it to.
    std::unique_ptr<eng::PicturePrefetch> prefetch;
    if (!opt.headless && !opt.only_dump) prefetch = pictures.start_first();

    std::unique_ptr<eng::SettingsStore> store;
    try {
        store = std::make_unique<eng::SettingsStore>(data / app::kSaveFileName);
    } catch (const eng::StoreError& e) {
        // A save held by another copy gets its own exit code and its own text, as the player can
        // solve it by closing that copy.
        if (e.kind() == eng::StoreError::Kind::kInUse) {
            std::fprintf(stderr, "jamoquest: 遊戲已在另一個視窗開啟\n");
            return refuse("the game is already running with the save in " + data.string() +
                              "; close the other copy first (" + e.what() + ")",
                          jq::save_texts::in_use(), 3);
        }
        const std::string why = "cannot use the save folder " + data.string() + ": " + e.what();
        return refuse(why, jq::save_texts::cannot_open(why), 1);
    }
    if (!store->notice().empty()) std::fprintf(stderr, "jamoquest: %s\n", store->notice().c_str());
    // A dump alone needs just the open store, so it ends before the script, the font and SDL are
    // touched.
    if (opt.only_dump) {
        dump_store(*store);
        return 0;
    }

    std::optional<eng::ScriptRunner> script;
    if (!opt.script.empty()) {
        std::string error;
        // Loading can fail in two ways: no runner at all, with the reason in error, or a runner
        // whose parse failed and which carries its own reason. Both end the run before a window
        // appears.
        script = eng::ScriptRunner::from_file(opt.script, &error);
        if (!script) {
            std::fprintf(stderr, "%s\n", error.c_str());
            return 1;
        }
        if (!script->parse_ok()) {
            std::fprintf(stderr, "%s\n", script->error().c_str());
            return 1;
        }
    }

    const fs::path font = res / "Font" / "JamoQuest.otf";
    // Without its font the game would run with every text blank.
    if (const std::string why = eng::font_problem(font); !why.empty()) {
        std::fprintf(stderr, "jamoquest: cannot start: %s\n", why.c_str());
        return 1;
    }
    std::unique_ptr<eng::Platform> platform;
    eng::SdlPlatform* sdl_platform = nullptr;
    try {
        if (opt.headless) {
            // With no flags SDL starts no video or event subsystem, so this path needs no display.
            // The throw reaches the catch below, which reports it like a failure of a platform
            // constructor.
            if (SDL_Init(0) != 0) throw std::runtime_error(SDL_GetError());
            platform = std::make_unique<eng::HeadlessPlatform>(
                font, eng::Vec2{static_cast<float>(opt.width), static_cast<float>(opt.height)});
        } else {
            if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) throw std::runtime_error(SDL_GetError());
            eng::WindowOptions w;
            w.title = "Jamo Quest — 韓語40音";
            w.width = opt.width;
            w.height = opt.height;
            w.fullscreen = opt.fullscreen;
            w.icon = res / "Image" / "AppIcon.png";
            auto sdl = std::make_unique<eng::SdlPlatform>(w, font);
            sdl->add_prefetch(std::move(prefetch));
            // The raw pointer is taken before ownership moves to platform. It stays null in
            // headless runs, and the frame loop uses it as the test for a real window.
            sdl_platform = sdl.get();
            platform = std::move(sdl);
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "jamoquest: %s\n", e.what());
        return 1;
    }

    // One seed feeds both the engine and the bot. Without --seed it comes from the clock and so
    // differs between runs.
    const uint64_t seed =
        opt.seed ? *opt.seed
                 : static_cast<uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
    int exit_code = 0;
    {
        // The engine uses the platform and the store by reference, so this block ends its life
        // before both are reset below.
        eng::Engine engine(*platform, res, *store, seed);
        if (opt.log) {
            // Lines logged while the engine was being built came before echo was switched on, so
            // they are printed here once; later ones are echoed as they come.
            for (const auto& l : engine.log().lines()) std::fprintf(stderr, "%s\n", l.c_str());
        }
        engine.log().set_echo(opt.log);
        if (opt.date) engine.set_date_override(opt.date);
        jq::GameOptions game;
        game.debug = opt.debug;
        jq::register_scenes(engine, game);
        const std::string first = opt.scene.empty() ? jq::first_scene() : opt.scene;
        // The name can only be checked once register_scenes has run, which is why a wrong --scene
        // is found this late and not in parse_options.
        if (!engine.has_scene(first)) {
            std::fprintf(stderr, "jamoquest: unknown scene \"%s\" (scenes: %s)\n", first.c_str(),
                         app::name_list(jq::scene_names()).c_str());
            return 2;
        }
        engine.load_scene(first);
        std::optional<jq::Autoplay> bot;
        if (opt.autoplay > 0) {
            jq::AutoplayOptions a;
            a.battles = opt.autoplay;
            a.accuracy = opt.accuracy;
            a.policy = opt.policy;
            a.until_cleared = opt.until_cleared;
            a.collect = !opt.no_collect;
            // Zero means the option was not given, and the bot's own default then stays in force.
            if (opt.battles_per_day > 0) a.battles_per_day = opt.battles_per_day;
            a.skip_tutorial = opt.skip_tutorial;
            a.seed = seed;
            a.report = opt.report;
            bot.emplace(engine, a);
            if (opt.headless) engine.set_drawing(false);  // nothing looks at the frames
            // The bot starts in the lobby: the title only waits for a touch.
            if (opt.scene.empty()) engine.load_scene("Lobby");
        }

        constexpr double kFrame = 1.0 / 60.0;
        long frame = 0;
        bool reported = false;
        int save_changes = 0;
        bool was_failing = false;
        fs::path kept_in;
        // What ended the loop when neither the script nor the bot did.
        std::string ended_by = "the game quit";
        auto last = Clock::now();
        // Each pass goes in a fixed order: poll input, react to lifecycle events, let the script
        // and then the bot act, step the engine, report saving, present. The script and bot act
        // before the step, so what they do can count in the same frame.
        while (!engine.quit_requested()) {
            const auto frame_start = Clock::now();
            if (!platform->poll(engine.input())) {
                ended_by = "the window was closed";
                break;
            }
            for (const auto& ev : engine.input().lifecycle_events()) {
                // Progress is saved when the window merely loses focus too, but sound pauses only
                // for the background.
                if (ev == "background" || ev == "focus_lost") engine.save_now();
                if (ev == "background") engine.audio().pause_all(true);
                if (ev == "foreground") engine.audio().pause_all(false);
            }
            if (script) {
                script->tick(engine);
                if (script->failed()) {
                    std::fprintf(stderr, "%s\n", script->error().c_str());
                    exit_code = 1;
                    break;
                }
                // A script that ends or asks to quit stops the run before another step; exit_code
                // stays as it is.
                if (script->wants_quit() || script->finished()) break;
            }
            if (bot) {
                bot->tick();
                if (bot->finished()) {
                    ended_by = "the autoplay run ended";
                    std::printf("%s\n", bot->summary().c_str());
                    if (!bot->error().empty()) {
                        std::fprintf(stderr, "autoplay: %s\n", bot->error().c_str());
                        exit_code = 1;
                    }
                    break;
                }
            }
            // Headless frames last exactly 1/60 s of game time however fast they run, so results
            // do not depend on the machine's speed. With a window the real time between frame
            // starts counts.
            const double dt =
                opt.headless ? kFrame : std::chrono::duration<double>(frame_start - last).count();
            last = frame_start;
            // The first frame has no earlier one to measure from, so it gets the nominal length.
            engine.step(frame == 0 ? kFrame : dt);
            // The change counter spares the comparison work on frames where nothing about saving
            // changed. The replaced-file message also needs a new kept_in, so it prints once for
            // each new file.
            if (engine.save_status().changes != save_changes) {
                save_changes = engine.save_status().changes;
                report_save_status(engine.save_status(), was_failing);
                if (engine.save_status().kept_in != kept_in) {
                    kept_in = engine.save_status().kept_in;
                    std::fprintf(stderr,
                                 "jamoquest: the save file %s was replaced while the game ran; it is left as "
                                 "found, and this session's progress is saved to %s\n",
                                 engine.save_status().replaced.c_str(), kept_in.c_str());
                }
            }
            if (sdl_platform) pictures.before_present(*sdl_platform, engine.scene_name());
            platform->present(engine.draw_list());
            ++frame;
            if (!reported && opt.report_startup) {
                reported = true;
                const double ms =
                    std::chrono::duration<double, std::milli>(Clock::now() - kProcessStart).count();
                std::fprintf(stderr, "first frame: %.1f ms\n", ms);
            }
            if (sdl_platform) pictures.after_present(*sdl_platform);
            // The count has already gone up for the frame just shown: with --frames 3 the loop
            // ends after the third present.
            if (opt.frames && frame >= *opt.frames) {
                ended_by = "--frames " + std::to_string(*opt.frames) + " ended the run";
                break;
            }
            // Headless and bot runs skip the wait and go as fast as they can.
            if (!opt.headless && !bot) {
                // Our own pacing at 60 frames per second; an idle frame sleeps the same.
                const auto deadline = frame_start + std::chrono::duration_cast<Clock::duration>(
                                                        std::chrono::duration<double>(kFrame));
                // The deadline counts from the frame's start, so work is part of the 16.7 ms: a
                // frame that took 5 ms sleeps about 11.7, and one that took longer does not sleep.
                std::this_thread::sleep_until(deadline);
            }
        }
        // A script that did not reach its end did not check what it was asked to.
        if (script && exit_code == 0 && !script->finished() && !script->wants_quit()) {
            // Reached when something else ended the loop, such as the closed window, the frame
            // limit or the bot. The exit code becomes 1 so that a test cut short does not pass; a
            // script that failed has set it already.
            std::fprintf(stderr, "%s\n",
                         script->stopped(ended_by + " here; the script did not finish").c_str());
            exit_code = 1;
        }
        if (opt.dump_store) {
            // Saving first brings the store up to date with the running game before it is printed.
            engine.save_now();
            dump_store(engine.store());
        }
    }
    // The order matters: the platform must release its SDL objects while SDL is still running, so
    // SDL_Quit comes last.
    platform.reset();
    store.reset();
    SDL_Quit();
    if (opt.report_startup) {
        rusage ru{};
        getrusage(RUSAGE_SELF, &ru);
        // On Linux ru_maxrss is in kilobytes, so dividing by 1024 gives megabytes.
        std::fprintf(stderr, "peak resident: %.1f MB\n", static_cast<double>(ru.ru_maxrss) / 1024.0);
    }
    return exit_code;
}
