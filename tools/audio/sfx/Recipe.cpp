// Recipe text format
// ------------------
// A recipe file holds any number of effects. A '#' at the start of a word
// begins a comment that runs to the end of the line (a '#' inside a word is a
// sharp: f=C#5); blank lines are ignored.
//
//   [Name]                 starts the effect called Name, exactly as the game
//                          asks for it ("Touch", "Enemy_8/Enemy_8_Boom").
//   <wave> key=value ...   one layer, mixed into the effect. <wave> is sine,
//                          square, saw, triangle or noise.
//   echo delay=S feedback=F mix=M
//                          a feedback echo over the whole effect.
//   peak P                 scale the finished effect so its peak is P
//                          (0 < P < 1; default 0.7).
//
// Layer keys (seconds for times, Hz for frequencies; a frequency may be a
// note name such as A5, and "a:b" slides from a to b over the layer):
//   at len                 start and total length (the release ends at len)
//   f                      pitch, e.g. f=880 or f=1200:300
//   notes step             an arpeggio: notes=C6,E6,G6 step=0.07 plays the
//                          layer once per note, step apart; f's slide ratio
//                          is kept for each note
//   a d s r                envelope: attack, decay, sustain level, release
//   vol                    amplitude of the layer
//   lp hp bp q             biquad low/high/band pass (sweepable), resonance
//   smooth                 one-pole low-pass cut-off
//   vib trem fm            RATE:DEPTH vibrato (fraction of pitch), tremolo
//                          (0..1), RATIO:INDEX sine frequency modulation
//   drive duty             soft clipping amount; square duty cycle
//   crackle                noise only: random clicks per second
//   repeat every rstep rdecay jitter
//                          N copies, S apart, each rstep semitones higher and
//                          rdecay times as loud as the one before, with a
//                          random pitch wobble of +-jitter semitones
//
// Example:
//   [OOO]
//   sine notes=C6,E6,G6 step=0.07 len=0.5 a=0.002 d=0.3 s=0 r=0.1 vol=0.5
//   echo delay=0.09 feedback=0.3 mix=0.25
#include "tools/audio/sfx/Recipe.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <sstream>
#include <stdexcept>

namespace jq::audio {
namespace {

std::runtime_error error_at(const std::string& where, const std::string& what) {
    return std::runtime_error(where + ": " + what);
}

double number(const std::string& where, const std::string& key, const std::string& v) {
    try {
        std::size_t used = 0;
        const double d = std::stod(v, &used);
        if (used == v.size()) return d;
    } catch (const std::exception&) {
    }
    throw error_at(where, "bad number \"" + v + "\" for " + key);
}

}  // namespace

void strip_comment(std::string& line) {
    for (std::size_t i = 0; i < line.size(); ++i)
        if (line[i] == '#' && (i == 0 || std::isspace(static_cast<unsigned char>(line[i - 1])))) {
            line.erase(i);
            return;
        }
}

namespace {

std::uint64_t seed_of(const std::string& name) { return fnv1a(name.data(), name.size()); }

}  // namespace

std::vector<Recipe> parse_recipes(std::istream& in, const std::string& file) {
    std::vector<Recipe> out;
    std::string line;
    int line_no = 0;
    while (std::getline(in, line)) {
        ++line_no;
        const std::string where = file + ":" + std::to_string(line_no);
        strip_comment(line);
        std::istringstream words(line);
        std::string head;
        if (!(words >> head)) continue;

        if (head.front() == '[') {
            if (head.back() != ']' || head.size() < 3) throw error_at(where, "bad header \"" + head + "\"");
            std::string rest;
            if (words >> rest) throw error_at(where, "text after the header");
            out.push_back(Recipe{head.substr(1, head.size() - 2), where, {}, 0, 0, 0, 0.7});
            continue;
        }
        if (out.empty()) throw error_at(where, "\"" + head + "\" before the first [Name]");
        Recipe& r = out.back();

        if (head == "peak") {
            std::string v;
            if (!(words >> v)) throw error_at(where, "peak wants a value");
            r.peak = number(where, "peak", v);
            if (r.peak <= 0 || r.peak >= 1) throw error_at(where, "peak must lie between 0 and 1");
            continue;
        }

        std::string token;
        std::vector<std::pair<std::string, std::string>> kv;
        while (words >> token) {
            const auto eq = token.find('=');
            if (eq == std::string::npos || eq == 0)
                throw error_at(where, "expected key=value, got \"" + token + "\"");
            kv.emplace_back(token.substr(0, eq), token.substr(eq + 1));
        }
        if (head == "echo") {
            for (const auto& [k, v] : kv) {
                if (k == "delay")
                    r.echo_delay = number(where, k, v);
                else if (k == "feedback")
                    r.echo_feedback = number(where, k, v);
                else if (k == "mix")
                    r.echo_mix = number(where, k, v);
                else
                    throw error_at(where, "unknown echo key \"" + k + "\"");
            }
            if (r.echo_delay <= 0 || r.echo_feedback < 0 || r.echo_feedback >= 1)
                throw error_at(where, "echo wants delay > 0 and 0 <= feedback < 1");
            continue;
        }
        Layer layer;
        try {
            layer.wave = parse_wave(head);
            for (const auto& [k, v] : kv) parse_layer_key(layer, k, v);
        } catch (const std::runtime_error& e) {
            throw error_at(where, e.what());
        }
        if (layer.len <= 0) throw error_at(where, "len must be positive");
        r.layers.push_back(layer);
    }
    for (const auto& r : out)
        if (r.layers.empty()) throw error_at(r.source, "effect \"" + r.name + "\" has no layers");
    return out;
}

Buffer render_recipe(const Recipe& recipe, int rate) {
    Buffer buf;
    buf.rate = rate;
    Rng rng(seed_of(recipe.name));
    for (const auto& layer : recipe.layers) render_layer(layer, buf.data, rate, rng);
    if (recipe.echo_mix > 0) {
        // Room for the repeats until they have faded below 1 %.
        const double repeats = std::ceil(std::log(0.01) / std::log(std::max(recipe.echo_feedback, 0.01)));
        const double tail = std::min(1.5, recipe.echo_delay * (repeats + 1));
        buf.data.resize(buf.data.size() + static_cast<std::size_t>(tail * rate), 0.0f);
        echo(buf.data, rate, 1, recipe.echo_delay, recipe.echo_feedback, recipe.echo_mix);
    }
    // Drop a silent tail (below -60 dB of the peak), then fade the very ends.
    const double p = peak(buf);
    if (p <= 0) throw std::runtime_error(recipe.source + ": effect \"" + recipe.name + "\" is silent");
    std::size_t end = buf.data.size();
    while (end > 1 && std::fabs(buf.data[end - 1]) < p * 0.001) --end;
    buf.data.resize(std::min(buf.data.size(), end + static_cast<std::size_t>(0.01 * rate)));
    fade_edges(buf, 0.001, 0.005);
    apply_gain(buf, recipe.peak / peak(buf));
    return buf;
}

}  // namespace jq::audio
