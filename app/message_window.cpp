/*
 * Shows one message in a window of its own, run by a small engine with a single scene and an
 * in-memory store, so it works even when the real save cannot be opened. The call blocks in its
 * own frame loop until the button, a key or the window's close ends it.
 */
#include "app/message_window.h"

#include <SDL.h>

#include <chrono>
#include <memory>
#include <thread>

#include "engine/core/engine.h"
#include "engine/core/settings_store.h"
#include "engine/sdl/sdl_platform.h"
#include "game/scenes/SaveNotice.h"

namespace app {

void show_message_window(const std::filesystem::path& resources, const std::string& message) {
    // SDL counts subsystem starts, so this pairs with the quit at the end; a failed start returns
    // without one.
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) return;
    try {
        eng::WindowOptions w;
        w.title = "Jamo Quest";
        w.width = 800;
        w.height = 450;
        w.icon = resources / "Image" / "AppIcon.png";
        eng::SdlPlatform platform(w, resources / "Font" / "JamoQuest.otf");
        eng::SettingsStore nothing_kept;  // in memory: this window keeps nothing
        eng::Engine engine(platform, resources, nothing_kept, 1);
        bool closed = false;
        engine.register_scene("Message", [&](eng::Engine&, eng::Node& root) {
            // The button only sets the flag, and the loop sees it at its next test. The captured
            // locals outlive the scene's use of them because the loop runs in this same scope.
            jq::build_message_scene(root, message, [&closed] { closed = true; });
        });
        engine.load_scene("Message");
        constexpr double kFrame = 1.0 / 60.0;
        while (!closed && platform.poll(engine.input())) {
            const eng::Input& in = engine.input();
            if (in.key_pressed("Return") || in.key_pressed("Escape") || in.key_pressed("Space"))
                closed = true;
            engine.step(kFrame);
            platform.present(engine.draw_list());
            std::this_thread::sleep_for(std::chrono::duration<double>(kFrame));
        }
    } catch (const std::exception&) {
        // No window here (no display): the message went to stderr already.
    }
    // The platform was destroyed at the end of the try block, before its subsystems stop here.
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

}  // namespace app
