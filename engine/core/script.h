#pragma once
// Automation scripts: a small line-based language that drives the real game, headless
// or in a window, one frame at a time. One command a line; "#" starts a comment.
//
//   press PATH                 tap the button at PATH (names from the scene root, "/")
//                              as a finger would: at the middle of its part on the
//                              screen, failing when something lies on top there
//                              ("... is covered by OTHER") or it can't be used
//   press-text PARENT TEXT     press, as above, the shown button among the children of
//                              PARENT whose label reads TEXT (an answer by its letter)
//   tap X Y                    pointer down and up at a canvas point
//   key NAME                   a key press ("T", "Escape")
//   wait SECONDS               game seconds
//   frames N                   N frames
//   wait-shown PATH [SECONDS]  until PATH is shown (default limit 10 s of game time)
//   expect-text PATH TEXT      the text shown at PATH, tags removed, equals TEXT
//   expect-shown PATH | expect-hidden PATH
//   expect-interactable PATH yes|no
//   expect-store KEY VALUE     a stored integer
//   set-store KEY VALUE
//   expect-sound NAME          a sound asked for since the script started
//   expect-log TEXT            a log line containing TEXT
//   screenshot FILE            a PNG of the current frame
//   quit
//
// A failing expectation or a bad line stops the script with "FILE:LINE: reason". Numbers
// are checked while parsing: a time is finite and not negative. A script with no command
// at all is an error too.
#include <optional>
#include <string>
#include <vector>

namespace eng {

class Engine;

class ScriptRunner {
public:
    // Parses the whole script first, so a bad line is reported before anything runs.
    ScriptRunner(std::string file_name, const std::string& source);
    static std::optional<ScriptRunner> from_file(const std::string& path, std::string* error);

    bool parse_ok() const { return error_.empty(); }
    // Runs commands until one has to wait for later frames. Call once before each frame.
    void tick(Engine& engine);
    bool finished() const { return pc_ >= lines_.size() || !error_.empty(); }
    bool failed() const { return !error_.empty(); }
    const std::string& error() const { return error_; }
    bool wants_quit() const { return quit_; }
    // "FILE:LINE: why" for the line the script is at, when something else ends the run
    // before the script does (the error instead when it failed; "" when it finished).
    std::string stopped(const std::string& why) const;

private:
    struct Line {
        int number;
        std::string op;
        std::vector<std::string> args;
        std::string rest;  // everything after the first argument (for texts)
    };
    bool fail(const Line& l, const std::string& why);
    // Returns true when the command finished, false when it waits.
    bool run(const Line& l, Engine& e);

    std::string file_;
    std::vector<Line> lines_;
    size_t pc_ = 0;
    std::string error_;
    bool quit_ = false;
    bool waiting_ = false;
    double wait_until_ = 0;
    long frames_left_ = 0;
};

}  // namespace eng
