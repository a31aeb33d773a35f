// The start-up check of the game font: each way a font file can fail to show the game's
// texts is named; the game's own font passes.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <string>

#include "engine/sdl/sdl_text.h"
#include "tests/support/harness.h"

namespace {

namespace fs = std::filesystem;

// Each case puts something different at one font path, asks font_problem about it, and compares
// the start of the answer with the expected reason. The cases run in turn on the same path in a
// temporary folder, so the path is cleared before each one. An empty expected reason means that
// the font must pass.
TEST(FontCheck, NamesWhatIsWrongWithTheFile) {
    test::TempDir dir;
    const fs::path font = dir.path() / "Font.otf";
    const std::string name = font.string();
    auto copy_of_real = [&](size_t bytes) {
        std::ifstream in(test::font_file(), std::ios::binary);
        std::string data(bytes, '\0');
        in.read(data.data(), static_cast<std::streamsize>(bytes));
        // Writing gcount() bytes rather than the whole buffer keeps zero padding out of the copy
        // if the real font is shorter than asked.
        std::ofstream(font, std::ios::binary).write(data.data(), in.gcount());
    };
    struct Case {
        const char* what;
        std::function<void()> make;
        std::string problem;  // the reason starts with this ("" for none)
    };
    const Case cases[] = {
        {"missing", [] {}, "the font " + name + " is missing"},
        {"a folder", [&] { fs::create_directory(font); }, "the font " + name + " is not a file"},
        {"empty", [&] { std::ofstream{font}; }, "the font " + name + " is empty"},
        {"text", [&] { std::ofstream(font) << std::string(4000, 'x'); },
         "the font " + name + " cannot be read: "},
        {"cut short", [&] { copy_of_real(4096); }, "the font " + name + " cannot be read: "},
        {"a link to nothing", [&] { fs::create_symlink(dir.path() / "gone.otf", font); },
         "the font " + name + " is missing"},
        {"the real one", [&] { copy_of_real(fs::file_size(test::font_file())); }, ""},
    };
    for (const Case& c : cases) {
        // The last case may have left a folder, a file or a link here. Without this, "missing"
        // would find something and create_symlink would fail on a taken name.
        fs::remove_all(font);
        c.make();
        const std::string got = eng::font_problem(font);
        // An empty reason needs its own exact check, because an empty prefix would match whatever
        // came back.
        if (c.problem.empty()) {
            EXPECT_EQ(got, "") << c.what;
        } else {
            EXPECT_EQ(got.substr(0, c.problem.size()), c.problem) << c.what << ": " << got;
            EXPECT_EQ(got.find('\n'), std::string::npos) << "one line";
        }
    }
}

}  // namespace
