/*
 * Turns the command line into an Options value, or into one error text at the first thing that is
 * wrong. parse_options walks the arguments once, checks values as it meets them through to_num and
 * parse_date, and leaves rules that join two options until after the loop, so their order on the
 * line does not matter. Nothing is printed here: the caller shows the error together with usage,
 * whose scene list is built by name_list.
 */
#include "app/options.h"

#include <charconv>
#include <stdexcept>
#include <string>
#include <vector>

namespace app {

std::string name_list(const std::vector<std::string>& names) {
    std::string out;
    // The separator goes in front of every name but the first, so an empty list gives "" and one
    // name gives no comma.
    for (const std::string& n : names) out += (out.empty() ? "" : ", ") + n;
    return out;
}

std::string usage(const std::vector<std::string>& scene_names) {
    return "Usage: jamoquest [options]\n"
           "  --help                 show this help and exit\n"
           "  --version              show the version and exit\n"
           "  --data-dir DIR         keep the saved game in DIR instead of the user's data folder\n"
           "  --windowed             play in a window (the default)\n"
           "  --fullscreen           play full screen\n"
           "  --size WxH             window size in pixels (default 1280x720)\n"
           "  --log                  write the game's log lines to stderr\n"
           "  --seed N               seed of the random source\n"
           "  --date YYYY-MM-DD      the date the game sees as today\n"
           "  --headless             no window and no sound device (tests, automation)\n"
           "  --script FILE          run an automation script\n"
           "  --frames N             stop after N frames\n"
           "  --scene NAME           start in scene NAME instead of the first one\n"
           "                         (" +
           name_list(scene_names) +
           ")\n"
           "  --dump-store           print every stored key and value when the run ends\n"
           "                         (given alone: print and exit)\n"
           "  --debug                show the debugging controls\n"
           "  --report-startup       print the time from start to the first frame\n"
           "  --autoplay N           let the bot play N battles (with --headless: as fast as it can)\n"
           "  --accuracy P           the bot answers right with probability P (default 0.9)\n"
           "  --policy NAME          the bot's policy: balanced (default) or attack\n"
           "  --report FILE          write one CSV line per autoplay battle\n"
           "  --battles-per-day N    the bot's calendar moves a day forward every N battles (default 20)\n"
           "  --until-cleared        the bot stops early once the last stage is won\n"
           "  --no-collect           the bot leaves the rewards of missions and chests uncollected\n"
           "  --skip-tutorial        the bot skips the tutorial of a fresh save instead of playing it\n";
}

namespace {

// Accepts a string only if all of it is a number that fits T: "12" passes, while "", "12x", " 12",
// "+12" and an overflowing value fail. On failure out may still have been written, as "12x" stores
// 12, so callers must go by the result.
template <class T>
bool to_num(const std::string& s, T& out) {
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc{} && p == s.data() + s.size();
}

}  // namespace

std::optional<eng::Date> parse_date(const std::string& s) {
    // The fixed length and dash positions make the substr calls below stay in range and refuse
    // short forms such as 2024-2-9.
    if (s.size() != 10 || s[4] != '-' || s[7] != '-') return std::nullopt;
    eng::Date d;
    if (!to_num(s.substr(0, 4), d.year) || !to_num(s.substr(5, 2), d.month) ||
        !to_num(s.substr(8, 2), d.day)) {
        return std::nullopt;
    }
    // February has 29 here so that the table lets a leap day through; the leap test below then
    // refuses it in other years.
    static constexpr int kDays[] = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // The month is tested before it is used as an index, and the order of these tests keeps kDays
    // from being read out of range.
    if (d.year < 1 || d.month < 1 || d.month > 12 || d.day < 1 || d.day > kDays[d.month - 1])
        return std::nullopt;
    // So 2024 and 2000 are leap years, while 2023 and 1900 are not.
    const bool leap = (d.year % 4 == 0 && d.year % 100 != 0) || d.year % 400 == 0;
    if (d.month == 2 && d.day == 29 && !leap) return std::nullopt;
    return d;
}

ParseResult parse_options(int argc, const char* const* argv) {
    Options o;
    // Counts the options that ask for a run of the game. It matters only for only_dump at the end,
    // so a new option that should start the game must raise it too.
    int actions = 0;
    auto err = [](std::string m) { return ParseResult{std::nullopt, std::move(m)}; };
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        // Takes the next argument and moves i past it, so the loop does not read the value as an
        // option. It returns false, leaving out alone, when the line ends first.
        auto value = [&](std::string& out) {
            if (i + 1 >= argc) return false;
            out = argv[++i];
            return true;
        };
        std::string v;
        if (a == "--help" || a == "-h") {
            o.help = true;
        } else if (a == "--version") {
            o.version = true;
        } else if (a == "--data-dir") {
            if (!value(o.data_dir) || o.data_dir.empty()) return err("--data-dir needs a folder");
        } else if (a == "--windowed") {
            // Both window options write the same field, so the later one on the line wins.
            o.fullscreen = false;
            ++actions;
        } else if (a == "--fullscreen") {
            o.fullscreen = true;
            ++actions;
        } else if (a == "--size") {
            if (!value(v)) return err("--size needs WxH");
            // The split is at the first x: "1280x720" gives 1280 and 720. "1280" has none and
            // fails, and "800x600x2" fails because "600x2" is not a whole number. Each side must
            // lie between 64 and 16384.
            const size_t x = v.find('x');
            if (x == std::string::npos || !to_num(v.substr(0, x), o.width) ||
                !to_num(v.substr(x + 1), o.height) || o.width < 64 || o.height < 64 || o.width > 16384 ||
                o.height > 16384) {
                return err("--size needs WxH, for example 1280x720");
            }
            ++actions;
        } else if (a == "--log") {
            o.log = true;
        } else if (a == "--seed") {
            // An unsigned type makes to_num refuse "-1" instead of wrapping it to a huge seed.
            uint64_t s = 0;
            if (!value(v) || !to_num(v, s)) return err("--seed needs a whole number");
            o.seed = s;
            ++actions;
        } else if (a == "--date") {
            if (!value(v)) return err("--date needs YYYY-MM-DD");
            // parse_date gives nothing for a bad date, so 2023-02-29 ends in the error and never
            // reaches the game as a missing date.
            o.date = parse_date(v);
            if (!o.date) return err("--date needs a real date as YYYY-MM-DD, not \"" + v + "\"");
            ++actions;
        } else if (a == "--headless") {
            o.headless = true;
            ++actions;
        } else if (a == "--script") {
            if (!value(o.script) || o.script.empty()) return err("--script needs a file");
            ++actions;
        } else if (a == "--frames") {
            long n = 0;
            if (!value(v) || !to_num(v, n) || n < 0) return err("--frames needs a whole number");
            o.frames = n;
            ++actions;
        } else if (a == "--scene") {
            if (!value(o.scene) || o.scene.empty()) return err("--scene needs a name");
            ++actions;
        } else if (a == "--dump-store") {
            o.dump_store = true;
        } else if (a == "--debug") {
            o.debug = true;
            ++actions;
        } else if (a == "--autoplay") {
            // At least one battle is required because 0 in Options means that autoplay is off; the
            // checks after the loop rely on that.
            if (!value(v) || !to_num(v, o.autoplay) || o.autoplay < 1)
                return err("--autoplay needs a number of battles");
            ++actions;
        } else if (a == "--battles-per-day") {
            if (!value(v) || !to_num(v, o.battles_per_day) || o.battles_per_day < 1)
                return err("--battles-per-day needs a number of battles");
        } else if (a == "--accuracy") {
            if (!value(v)) return err("--accuracy needs a number from 0 to 1");
            try {
                size_t used = 0;
                // stof stops at the first character it cannot use and reports how many it read:
                // for "0.5x" that is 3 of 4, which the size test refuses. Text with no number, or
                // one out of range, makes it throw, and the catch gives the same error.
                o.accuracy = std::stof(v, &used);
                // Written so that "nan" fails too.
                if (used != v.size() || !(o.accuracy >= 0.0f && o.accuracy <= 1.0f))
                    return err("--accuracy needs a number from 0 to 1");
            } catch (const std::exception&) {
                return err("--accuracy needs a number from 0 to 1");
            }
        } else if (a == "--policy") {
            if (!value(o.policy) || (o.policy != "balanced" && o.policy != "attack")) {
                return err("--policy is balanced or attack");
            }
        } else if (a == "--until-cleared") {
            o.until_cleared = true;
        } else if (a == "--no-collect") {
            o.no_collect = true;
        } else if (a == "--skip-tutorial") {
            o.skip_tutorial = true;
        } else if (a == "--report") {
            if (!value(o.report) || o.report.empty()) return err("--report needs a file");
        } else if (a == "--report-startup") {
            o.report_startup = true;
            ++actions;
        } else {
            return err("unknown option \"" + a + "\"");
        }
    }
    // Zero can only mean "not given" for both fields, since the loop refuses values below 1.
    if (o.battles_per_day > 0 && o.autoplay == 0) return err("--battles-per-day needs --autoplay");
    if (!o.report.empty() && o.autoplay == 0)
        return err("--report needs --autoplay: only the bot writes one");
    // "--data-dir D --dump-store" leaves actions at 0, so the program prints and exits.
    // "--dump-store --headless" makes it 1, so the game runs and the dump comes at its end.
    // Options that do not count, such as --log, leave a dump alone.
    o.only_dump = o.dump_store && actions == 0;
    return {o, {}};
}

}  // namespace app
