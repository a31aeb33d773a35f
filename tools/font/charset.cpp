// Lists every character the game can show, for cutting the font down to them:
// every non-ASCII character found in the given source files (the game's texts live in
// its sources), the 399 open syllables, the 40 letters, printable ASCII and the usual
// CJK punctuation. Writes one hexadecimal code point or range per line.
#include <cstdio>
#include <fstream>
#include <iterator>
#include <set>
#include <sstream>
#include <string>

#include "engine/core/rich_text.h"
#include "game/hangul/Hangul.h"

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: jq_charset OUT [SOURCE...]\n");
        return 2;
    }
    std::set<char32_t> cps;
    for (int i = 2; i < argc; ++i) {
        std::ifstream in(argv[i], std::ios::binary);
        if (!in) {
            std::fprintf(stderr, "jq_charset: cannot read %s\n", argv[i]);
            return 1;
        }
        const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        for (char32_t cp : eng::utf8_decode(text)) {
            if (cp >= 0x80 && cp != 0xFFFD) cps.insert(cp);
        }
    }
    const jq::Hangul k;
    auto add = [&](const std::string& s) {
        for (char32_t cp : eng::utf8_decode(s)) cps.insert(cp);
    };
    for (const auto& row : k.syllables) {
        for (const auto& s : row) add(s);
    }
    for (const auto& s : k.vowel) add(s);
    for (const auto& s : k.consonant) add(s);

    std::ostringstream out;
    out << "20-7E\n";      // printable ASCII
    out << "A0-FF\n";      // Latin-1 signs (×, ·, é)
    out << "2010-2027\n";  // dashes, quotes, ellipsis
    out << "2030-203B\n";
    out << "2190-2193\n";  // arrows
    out << "2460-2473\n";  // circled numbers
    out << "25A0-25CF\n";  // shapes
    out << "2605-2606\n";  // stars
    out << "3000-301F\n";  // CJK punctuation and brackets
    out << "FF01-FF5E\n";  // full-width forms
    for (char32_t cp : cps) out << std::hex << std::uppercase << static_cast<unsigned>(cp) << "\n";
    std::ofstream f(argv[1]);
    f << out.str();
    return f ? 0 : 1;
}
