#pragma once
// A small window with one message and an OK button, for telling a player who started
// the game from the desktop why it cannot start (the terminal, if any, gets the same on
// stderr). Returns when the player presses OK or closes the window; does nothing when
// no window can be opened.
#include <filesystem>
#include <string>

namespace app {

void show_message_window(const std::filesystem::path& resources, const std::string& message);

}  // namespace app
