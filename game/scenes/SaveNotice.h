#pragma once
// What the player is told about the save: a banner at the top of the screen (object
// "SaveNotice") when saving fails and when it works again, when the save file was
// replaced while the game ran, when the save found at start could not be read and was
// moved aside, and when the last progress of a save replaced while the game was closed
// was set aside (the start-up news, which the first scene, the title, says). Each is said once, in
// whichever scene is showing; the banner goes after kShowSeconds or when it is touched. The texts of the
// start-up refusals (another copy running, no save folder) are here too, for the message window the
// application shows.
#include <filesystem>
#include <functional>
#include <string>

#include "engine/core/engine.h"
#include "engine/core/node.h"

namespace eng {
class Text;
}

namespace jq {

namespace save_texts {
// Another copy of the game has the save open.
std::string in_use();
// The save could not be opened; `detail` is the store's own reason (English).
std::string cannot_open(const std::string& detail);
// The banner for `status` as it is now; `was_failing` says whether saving was failing
// before this change. Empty when there is nothing to say.
std::string for_status(const eng::SaveStatus& status, bool was_failing);
// The save found at start was moved to `moved_to`.
std::string moved_aside(const std::filesystem::path& moved_to);
// The last progress of a save that was replaced while the game was closed was kept in
// `stale_log` instead of being written into the new file.
std::string stale_log(const std::filesystem::path& stale_log);
}  // namespace save_texts

class SaveNotice : public eng::Behaviour {
public:
    static constexpr double kShowSeconds = 8.0;
    static constexpr double kMinShowSeconds = 3.0;

    // Set by the builder.
    eng::Node* banner = nullptr;
    eng::Text* label = nullptr;

    void hide();

protected:
    void awake() override;
    void start() override;
    void update() override;

private:
    void show(const std::string& text);
    double left_ = 0.0;
};

// Adds the banner under `root` (hidden until there is something to say).
SaveNotice& add_save_notice(eng::Node& root);

// A scene of one message and an OK button (object "Message", button "Message/OK"), for
// the small window the application shows when it cannot start; `on_close` runs when OK
// is pressed.
void build_message_scene(eng::Node& root, const std::string& message, std::function<void()> on_close);

}  // namespace jq
