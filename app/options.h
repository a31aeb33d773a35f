#pragma once
// Command line of the game.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/platform.h"

namespace app {

struct Options {
    bool help = false;
    bool version = false;
    std::string data_dir;
    bool fullscreen = false;
    int width = 1280;
    int height = 720;
    bool log = false;
    std::optional<uint64_t> seed;
    std::optional<eng::Date> date;
    bool headless = false;
    std::string script;
    std::optional<long> frames;
    std::string scene;
    bool dump_store = false;
    bool debug = false;
    bool report_startup = false;
    // Autoplay: battles to play (0: off), chance of a right answer, policy, CSV report.
    int autoplay = 0;
    float accuracy = 0.9f;
    std::string policy = "balanced";
    bool until_cleared = false;  // stop once the last stage is won
    bool no_collect = false;     // the bot leaves the reward windows alone
    int battles_per_day = 0;     // the bot's calendar: a day forward every N battles (0: its default)
    bool skip_tutorial = false;  // the bot presses 跳過教學 instead of playing it
    std::string report;
    // Whether anything but --dump-store (and --data-dir) was asked for.
    bool only_dump = false;
};

struct ParseResult {
    std::optional<Options> options;
    std::string error;  // set when the command line is wrong
};

ParseResult parse_options(int argc, const char* const* argv);
// The help text; the --scene line lists `scene_names`.
std::string usage(const std::vector<std::string>& scene_names);
// "a, b, c".
std::string name_list(const std::vector<std::string>& names);
// "YYYY-MM-DD" with a real calendar date.
std::optional<eng::Date> parse_date(const std::string& s);

}  // namespace app
