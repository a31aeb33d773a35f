#pragma once
// Where the saved game lives when --data-dir does not say: the platform's data folder,
// by the XDG rules (an absolute $XDG_DATA_HOME, else $HOME/.local/share, else the home
// folder of the user's account), under "JamoQuest/jamoquest". Earlier builds asked SDL,
// which took $XDG_DATA_HOME and $HOME as they were (relative or empty ones too) and fell
// back to ".jamoquest" in the current folder: a save found only at such an old place is
// still used, so no player's progress seems lost. With no place at all, there is no
// folder and the reason says why.
#include <filesystem>
#include <string>

namespace app {

struct Environment {
    const char* xdg_data_home = nullptr;  // as getenv gives them (nullptr: unset)
    const char* home = nullptr;
    std::string account_home;  // the user's home folder in the account database, or ""
    std::filesystem::path current_folder;
};

struct DataFolder {
    std::filesystem::path path;  // empty when there is none
    std::string note;            // set when an old place is used, for stderr
    std::string error;           // set when there is none
};

// The file the save is kept in, inside the folder.
inline constexpr const char* kSaveFileName = "settings.sqlite3";

DataFolder choose_data_folder(const Environment& env);
// The environment of this process.
Environment process_environment();

}  // namespace app
