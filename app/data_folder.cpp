/*
 * Picks the folder that holds the saved game, without creating or changing anything on disk.
 * process_environment gathers the variables, the account's home and the current folder into a
 * plain struct, and choose_data_folder decides from that struct plus checks for the save file. An
 * existing save decides first: the one in the preferred folder, then one at an older place.
 * Without any, the preferred folder is returned, or an error if there is none.
 */
#include "app/data_folder.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <system_error>
#include <vector>

namespace app {

namespace fs = std::filesystem;

namespace {

constexpr const char* kApp = "JamoQuest/jamoquest";

// An environment value the XDG rules accept: set, not empty, absolute.
bool usable(const char* v) { return v != nullptr && v[0] == '/'; }

bool has_save(const fs::path& folder) {
    // With the error_code overload a folder that cannot be looked into counts as having no save
    // instead of throwing.
    std::error_code ec;
    return fs::exists(folder / kSaveFileName, ec);
}

}  // namespace

DataFolder choose_data_folder(const Environment& env) {
    fs::path primary;
    if (usable(env.xdg_data_home)) {
        primary = fs::path(env.xdg_data_home) / kApp;
    } else if (usable(env.home)) {
        primary = fs::path(env.home) / ".local/share" / kApp;
    } else if (!env.account_home.empty() && env.account_home[0] == '/') {
        primary = fs::path(env.account_home) / ".local/share" / kApp;
    }

    // The places earlier builds used, in their order: SDL's folder, then its fallback.
    std::vector<fs::path> old_places;
    // Strings are joined here, and only nullptr counts as unset: an empty XDG_DATA_HOME gives the
    // absolute /JamoQuest/jamoquest, which replaces current_folder, while "data" gives
    // data/JamoQuest/jamoquest below it.
    if (env.xdg_data_home) {
        old_places.push_back(env.current_folder / (std::string(env.xdg_data_home) + "/" + kApp));
    } else if (env.home) {
        old_places.push_back(env.current_folder / (std::string(env.home) + "/.local/share/" + kApp));
    }
    old_places.push_back(env.current_folder / (env.home ? fs::path(env.home) : fs::path(".")) / ".jamoquest");

    DataFolder out;
    if (!primary.empty() && has_save(primary)) {
        out.path = primary;
        return out;
    }
    for (const fs::path& old : old_places) {
        // Normalized forms let an old place spelled differently match the primary folder, which
        // was checked above.
        const fs::path place = old.lexically_normal();
        if (place == primary.lexically_normal() || !has_save(place)) continue;
        out.path = place;
        out.note = "using the saved game found at " + place.string() +
                   (primary.empty() ? std::string() : " (a new one would go to " + primary.string() + ")");
        return out;
    }
    if (primary.empty()) {
        out.error =
            "no folder for the saved game: XDG_DATA_HOME and HOME are not set (or not absolute) and the "
            "user account has no home folder; give one with --data-dir DIR";
        return out;
    }
    out.path = primary;
    return out;
}

Environment process_environment() {
    Environment env;
    env.xdg_data_home = std::getenv("XDG_DATA_HOME");
    env.home = std::getenv("HOME");
    // The passwd record is static storage that a later call may overwrite, so the folder is copied
    // at once.
    if (const passwd* pw = getpwuid(getuid()); pw != nullptr && pw->pw_dir != nullptr) {
        env.account_home = pw->pw_dir;
    }
    std::error_code ec;
    env.current_folder = fs::current_path(ec);
    return env;
}

}  // namespace app
