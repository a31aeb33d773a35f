/*
 * Runs a text script of commands that drive the engine and check what it shows, stores, logs and
 * plays. The constructor parses the whole source into lines, checking names, argument counts and
 * values, so the code that runs a line can index its arguments directly. Each tick then runs lines
 * in order until one has to wait, fails or quits; a waiting line is run again on the next tick.
 * The first error is kept, with its file and line number, and later ones do not replace it.
 */
#include "engine/core/script.h"

#include <charconv>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "engine/core/engine.h"
#include "engine/core/recording_audio.h"
#include "engine/core/settings_store.h"
#include "engine/core/widgets.h"

namespace eng {

namespace {

// Commands and their argument counts (min, max; -1 = free text after the first).
const std::map<std::string, std::pair<int, int>>& commands() {
    // A name must be listed here and also have a branch in run(). The minimum must cover each
    // argument that run() reads unconditionally: wait-shown has 1, so its limit is read only after
    // a size check.
    static const std::map<std::string, std::pair<int, int>> k_ = {
        {"press", {1, 1}},
        {"tap", {2, 2}},
        {"press-text", {2, -1}},
        {"key", {1, 1}},
        {"wait", {1, 1}},
        {"frames", {1, 1}},
        {"wait-shown", {1, 2}},
        {"expect-text", {1, -1}},
        {"expect-shown", {1, 1}},
        {"expect-hidden", {1, 1}},
        {"expect-interactable", {2, 2}},
        {"expect-store", {2, 2}},
        {"set-store", {2, 2}},
        {"expect-sound", {1, 1}},
        {"expect-log", {1, -1}},
        {"screenshot", {1, 1}},
        {"quit", {0, 0}},
    };
    return k_;
}

std::optional<double> to_number(const std::string& s) {
    double v = 0;
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    // The whole word must be a number, so "5s" is refused. from_chars does accept "nan" and "inf",
    // which is why callers test for finite values.
    if (ec != std::errc{} || p != s.data() + s.size()) return std::nullopt;
    return v;
}

std::optional<long> to_int(const std::string& s) {
    long v = 0;
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    if (ec != std::errc{} || p != s.data() + s.size()) return std::nullopt;
    return v;
}

// A length of time: a finite number, not below 0 ("nan" or "inf" would wait forever).
std::optional<double> to_seconds(const std::string& s) {
    auto v = to_number(s);
    if (!v || !std::isfinite(*v) || *v < 0) return std::nullopt;
    return v;
}

// What is wrong with the arguments of a line whose count is right; "" when nothing.
// Checked while parsing, so a script with a bad number fails before it runs.
std::string check_arguments(const std::string& op, const std::vector<std::string>& args) {
    if (op == "tap") {
        for (const std::string& a : args) {
            auto v = to_number(a);
            if (!v || !std::isfinite(*v)) return "tap needs two numbers";
        }
    } else if (op == "wait") {
        if (!to_seconds(args[0])) return "wait needs a number of seconds";
    } else if (op == "frames") {
        auto n = to_int(args[0]);
        if (!n || *n < 0) return "frames needs a whole number";
    } else if (op == "wait-shown") {
        if (args.size() > 1 && !to_seconds(args[1])) return "wait-shown limit must be a number of seconds";
    } else if (op == "expect-store" || op == "set-store") {
        auto v = to_int(args[1]);
        // long can be wider than 32 bits, so 3000000000 may parse and has to be refused here,
        // before run() narrows the value.
        if (!v || *v < INT32_MIN || *v > INT32_MAX) return "value must be a 32-bit integer";
    } else if (op == "expect-interactable") {
        if (args[1] != "yes" && args[1] != "true" && args[1] != "no" && args[1] != "false")
            return "expected yes or no";
    }
    return {};
}

}  // namespace

ScriptRunner::ScriptRunner(std::string file_name, const std::string& source) : file_(std::move(file_name)) {
    std::istringstream in(source);
    std::string raw;
    int number = 0;
    while (std::getline(in, raw)) {
        // Blank lines and comments count too, so that error messages give the line number an
        // editor shows.
        ++number;
        // In a file with CRLF line ends, getline leaves the '\r'. It would stay at the end of free
        // text, and make a blank line look like a command.
        if (!raw.empty() && raw.back() == '\r') raw.pop_back();
        const size_t first = raw.find_first_not_of(" \t");
        if (first == std::string::npos || raw[first] == '#') continue;
        // Words split at whitespace and there is no quoting, so an object path or file name with a
        // blank in it becomes two arguments.
        std::istringstream words(raw.substr(first));
        Line l{number, {}, {}, {}};
        words >> l.op;
        std::string w;
        while (words >> w) l.args.push_back(w);
        auto cmd = commands().find(l.op);
        if (cmd == commands().end()) {
            fail(l, "unknown command \"" + l.op + "\"");
            return;
        }
        const auto [min, max] = cmd->second;
        // A negative max means no upper limit.
        if (static_cast<int>(l.args.size()) < min || (max >= 0 && static_cast<int>(l.args.size()) > max)) {
            fail(l, "\"" + l.op + "\" takes " + std::to_string(min) +
                        (max == min ? ""
                         : max < 0  ? " or more"
                                    : " to " + std::to_string(max)) +
                        " argument(s)");
            return;
        }
        if (max < 0 && !l.args.empty()) {
            // Free text: everything after the first argument (or after the command when
            // the command takes only text), spaces kept.
            const std::string body = raw.substr(first + l.op.size());
            // For "expect-text A/B  two  words" the text is first "A/B  two  words"; the step
            // below drops the path and leaves "two  words". Blanks at the end of the line are kept
            // and count in the comparison.
            const size_t s = body.find_first_not_of(" \t");
            std::string text = s == std::string::npos ? "" : body.substr(s);
            if (l.op == "expect-text" || l.op == "press-text") {
                // The text after the path; only blanks after it (or none) expect an empty text.
                const size_t sp = text.find_first_of(" \t");
                // find_first_not_of may only start from a real position, and substr(npos) would
                // throw, so both "no blank after the path" and "only blanks" end as npos and give
                // an empty text.
                const size_t start = sp == std::string::npos ? sp : text.find_first_not_of(" \t", sp);
                text = start == std::string::npos ? "" : text.substr(start);
            }
            l.rest = text;
        }
        // Must follow the count check, because check_arguments() indexes the arguments without
        // looking at their number.
        if (const std::string why = check_arguments(l.op, l.args); !why.empty()) {
            fail(l, why);
            return;
        }
        lines_.push_back(std::move(l));
    }
    // A script of only blanks and comments is an error, so it can't pass without having tested
    // anything.
    if (lines_.empty()) error_ = file_ + ": the script has no commands";
}

std::optional<ScriptRunner> ScriptRunner::from_file(const std::string& path, std::string* error) {
    // With an error code, is_directory() reports a missing path as false instead of throwing; the
    // open below then fails and gives the message.
    std::error_code ec;
    // A folder opens like a file here and reads as nothing.
    const bool folder = std::filesystem::is_directory(path, ec);
    std::ifstream in;
    if (!folder) in.open(path);
    if (folder || !in) {
        if (error) *error = path + (folder ? ": is a folder, not a script" : ": cannot read the script");
        return std::nullopt;
    }
    std::stringstream ss;
    ss << in.rdbuf();
    if (in.bad()) {
        if (error) *error = path + ": cannot read the script";
        return std::nullopt;
    }
    // Parse errors do not give nullopt: the runner comes back holding its error. An empty file
    // also gets this far and fails as having no commands.
    return ScriptRunner(path, ss.str());
}

std::string ScriptRunner::stopped(const std::string& why) const {
    // An earlier error wins over the caller's reason. With no error and no lines left the result
    // is empty, as nothing was cut short.
    if (!error_.empty()) return error_;
    if (pc_ >= lines_.size()) return {};
    return file_ + ":" + std::to_string(lines_[pc_].number) + ": " + why;
}

bool ScriptRunner::fail(const Line& l, const std::string& why) {
    // Returns false in every case, so run() can report and leave in one statement.
    if (error_.empty()) error_ = file_ + ":" + std::to_string(l.number) + ": " + why;
    return false;
}

void ScriptRunner::tick(Engine& e) {
    while (!finished()) {
        // False means the line is still waiting or has failed; either way pc_ stays on it. Lines
        // that finish at once run together in one tick.
        if (!run(lines_[pc_], e)) return;
        // Cleared after each finished line, so that the next wait sets its own deadline instead of
        // using the old one.
        waiting_ = false;
        ++pc_;
        if (quit_) return;
    }
}

// Returns true once the line is done. A waiting line comes through here again on each tick, so
// what it sets up at its start is guarded by waiting_.
bool ScriptRunner::run(const Line& l, Engine& e) {
    auto node_at = [&](const std::string& path) -> Node* { return e.root().find(path); };
    auto need_node = [&](const std::string& path) -> Node* {
        Node* n = node_at(path);
        if (!n) fail(l, "no object at \"" + path + "\"");
        return n;
    };
    const std::string& op = l.op;
    if (op == "press") {
        Node* n = need_node(l.args[0]);
        if (!n) return false;
        std::string why;
        // The reason that click() fills in has to read on from "it ".
        if (!e.click(*n, &why)) return fail(l, "cannot press \"" + l.args[0] + "\": it " + why);
        return true;
    }
    if (op == "press-text") {
        Node* parent = need_node(l.args[0]);
        if (!parent) return false;
        // The shown button among the children of PARENT whose label reads TEXT.
        for (const auto& child : parent->children()) {
            if (!child->active_in_hierarchy() || !child->get<Button>()) continue;
            const Text* t = child->get_in_children<Text>();
            if (!t || t->shown_text() != l.rest) continue;
            std::string why;
            // The first child whose label matches exactly decides: if it can't be clicked the line
            // fails, and later children with the same label are not tried.
            if (!e.click(*child, &why)) return fail(l, "cannot press \"" + child->path() + "\": it " + why);
            return true;
        }
        return fail(l, "no shown button under \"" + l.args[0] + "\" reads \"" + l.rest + "\"");
    }
    if (op == "tap") {
        auto x = to_number(l.args[0]);
        auto y = to_number(l.args[1]);
        if (!x || !y) return fail(l, "tap needs two numbers");
        e.tap({static_cast<float>(*x), static_cast<float>(*y)});
        return true;
    }
    if (op == "key") {
        e.input().push_key(l.args[0]);
        return true;
    }
    if (op == "wait") {
        auto s = to_seconds(l.args[0]);
        if (!s) return fail(l, "wait needs a number of seconds");
        // The deadline is fixed on the first call only; setting it on each tick would push it
        // ahead forever.
        if (!waiting_) {
            waiting_ = true;
            wait_until_ = e.clock().time() + *s;
        }
        // The small margin absorbs rounding in summed frame times. Ten additions of 0.1 give
        // slightly less than 1, which would cost "wait 1" an extra frame.
        return e.clock().time() + 1e-9 >= wait_until_;
    }
    if (op == "frames") {
        auto n = to_int(l.args[0]);
        if (!n || *n < 0) return fail(l, "frames needs a whole number");
        if (!waiting_) {
            waiting_ = true;
            frames_left_ = *n;
        }
        // For "frames 2" the calls see 2, 1 and 0, so the line ends two ticks after it began;
        // "frames 0" ends at once.
        return frames_left_-- <= 0;
    }
    if (op == "wait-shown") {
        double limit = 10.0;
        if (l.args.size() > 1) {
            auto s = to_seconds(l.args[1]);
            if (!s) return fail(l, "wait-shown limit must be a number of seconds");
            limit = *s;
        }
        if (!waiting_) {
            waiting_ = true;
            // The limit is measured on unscaled_time(), unlike the time() that wait uses.
            wait_until_ = e.clock().unscaled_time() + limit;
        }
        // Looked up afresh on each tick, and without need_node(), because the object may not exist
        // yet; until then it just counts as not shown.
        Node* n = node_at(l.args[0]);
        if (n && n->active_in_hierarchy()) return true;
        // Tested after the object itself, so a limit of 0 still passes if it is already shown.
        if (e.clock().unscaled_time() >= wait_until_) {
            return fail(l, "\"" + l.args[0] + "\" was not shown within " + l.args.back() + " s");
        }
        return false;
    }
    if (op == "expect-text") {
        Node* n = need_node(l.args[0]);
        if (!n) return false;
        const Text* t = n->get<Text>();
        // The node's own text comes first; a button, say, has its label in a child.
        if (!t) t = n->get_in_children<Text>();
        if (!t) return fail(l, "\"" + l.args[0] + "\" shows no text");
        const std::string shown = t->shown_text();
        if (shown != l.rest) return fail(l, "text is \"" + shown + "\", expected \"" + l.rest + "\"");
        return true;
    }
    if (op == "expect-shown" || op == "expect-hidden") {
        Node* n = node_at(l.args[0]);
        // A path that finds nothing counts as hidden, so expect-hidden passes for it, even if the
        // path is mistyped.
        const bool shown = n && n->active_in_hierarchy();
        if (op == "expect-shown" && !shown) return fail(l, "\"" + l.args[0] + "\" is not shown");
        if (op == "expect-hidden" && shown) return fail(l, "\"" + l.args[0] + "\" is shown");
        return true;
    }
    if (op == "expect-interactable") {
        Node* n = need_node(l.args[0]);
        if (!n) return false;
        const Button* b = n->get<Button>();
        if (!b) return fail(l, "\"" + l.args[0] + "\" has no button");
        const bool want = l.args[1] == "yes" || l.args[1] == "true";
        // Without this test any other word would be taken as "no".
        if (!want && l.args[1] != "no" && l.args[1] != "false") return fail(l, "expected yes or no");
        if (b->interactable() != want) {
            return fail(l, std::string("\"") + l.args[0] + "\" is " + (b->interactable() ? "" : "not ") +
                               "interactable");
        }
        return true;
    }
    if (op == "expect-store" || op == "set-store") {
        auto v = to_int(l.args[1]);
        if (!v || *v < INT32_MIN || *v > INT32_MAX) return fail(l, "value must be a 32-bit integer");
        if (op == "set-store") {
            e.store().set_int(l.args[0], static_cast<int32_t>(*v));
            return true;
        }
        const int32_t got = e.store().get_int(l.args[0]);
        if (got != *v)
            return fail(l, "\"" + l.args[0] + "\" is " + std::to_string(got) + ", expected " + l.args[1]);
        return true;
    }
    if (op == "expect-sound") {
        auto* rec = dynamic_cast<RecordingAudio*>(&e.audio());
        // A device that does not record fails the check. The record holds requests, including
        // those whose file was missing, and a sound asked for before this line counts too.
        if (!rec || !rec->was_played(l.args[0])) return fail(l, "sound \"" + l.args[0] + "\" was not played");
        return true;
    }
    if (op == "expect-log") {
        if (!e.log().contains(l.rest)) return fail(l, "no log line contains \"" + l.rest + "\"");
        return true;
    }
    if (op == "screenshot") {
        if (!e.platform().screenshot(e.draw_list(), l.args[0])) return fail(l, "screenshot failed");
        return true;
    }
    if (op == "quit") {
        // Returning true lets tick() step past this line before it stops.
        quit_ = true;
        return true;
    }
    // Reached only by a name that is listed in commands() but has no branch above.
    return fail(l, "unknown command");
}

}  // namespace eng
