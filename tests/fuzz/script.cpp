// Fuzz target: the automation script parser. Any text parses or fails with
// "FILE:LINE: reason" (or "FILE: reason" for a script with no command) and never
// crashes.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "engine/core/script.h"

// NOLINTNEXTLINE(readability-identifier-naming): the name libFuzzer calls
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string source(reinterpret_cast<const char*>(data), size);
    const eng::ScriptRunner runner("fuzz.jqs", source);
    if (runner.parse_ok() != runner.error().empty()) std::abort();
    if (!runner.parse_ok() && runner.error().rfind("fuzz.jqs:", 0) != 0) std::abort();
    if (runner.parse_ok() && runner.finished()) std::abort();  // a parsed script has a command
    const std::string at = runner.stopped("stopped");
    if (runner.parse_ok() && at.rfind("fuzz.jqs:", 0) != 0) std::abort();
    return 0;
}
