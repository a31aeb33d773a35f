// Song text format
// ----------------
// Comments and blank lines as in effect recipes (a '#' that starts a word).
//
//   tempo BPM                  beats per minute
//   bar N                      beats per bar (default 4)
//   echo delay=BEATS feedback=F mix=M
//                              a feedback echo over the whole mix
//   instrument NAME WAVE key=value ... [pan=P]
//                              adds a layer to instrument NAME (repeat the
//                              line for more layers). Keys as in effect
//                              recipes; a note's pitch replaces f (a slide in
//                              f is kept as a ratio), its length sets the
//                              hold time (times gate), the release follows.
//                              oct= and detune= shift a layer; pan=P places
//                              the instrument (-1 left .. 1 right).
//   drum NAME WAVE key=value ...
//                              adds a layer to drum NAME (a short effect,
//                              its len= and f= used as written)
//   pattern NAME BARS          starts a pattern of that many bars; up to
//   TRACK token token ...      "end", each line adds notes to one track
//   end                        (an instrument, or "drums"); a track may have
//                              several lines, which follow one another
//   order NAME NAME ...        the patterns, in playing order (may repeat;
//                              several order lines follow one another)
//
// Tokens of a pattern line:
//   C5/1                       note C5 for one beat; "/len" may be left out
//                              and then repeats the previous length
//   C4+E4+G4/4                 a chord
//   -/2                        a rest
//   ~/2                        a tie: the previous note lasts 2 beats longer
//   k  k+h/0.5                 on the drums track: the drums struck
//   |                          a bar line; it must fall on a bar boundary
// Every track used in a pattern must fill exactly BARS bars; tracks not
// named in a pattern are silent in it.
#include "tools/audio/music/Song.h"

#include <algorithm>
#include <cmath>
#include <sstream>
#include <stdexcept>

#include "tools/audio/sfx/Recipe.h"

namespace jq::audio {
namespace {

std::runtime_error error_at(const std::string& where, const std::string& what) {
    return std::runtime_error(where + ": " + what);
}

double number(const std::string& where, const std::string& v) {
    try {
        std::size_t used = 0;
        const double d = std::stod(v, &used);
        if (used == v.size()) return d;
    } catch (const std::exception&) {
    }
    throw error_at(where, "bad number \"" + v + "\"");
}

std::vector<std::string> split(const std::string& s, char sep) {
    std::vector<std::string> out;
    std::size_t start = 0;
    for (;;) {
        const auto pos = s.find(sep, start);
        out.push_back(s.substr(start, pos - start));
        if (pos == std::string::npos) return out;
        start = pos + 1;
    }
}

Layer parse_layer_words(std::istringstream& words, const std::string& where, double* pan) {
    std::string wave;
    if (!(words >> wave)) throw error_at(where, "missing wave");
    Layer layer;
    try {
        layer.wave = parse_wave(wave);
        std::string token;
        while (words >> token) {
            const auto eq = token.find('=');
            if (eq == std::string::npos)
                throw std::runtime_error("expected key=value, got \"" + token + "\"");
            const std::string key = token.substr(0, eq), value = token.substr(eq + 1);
            if (pan && key == "pan")
                *pan = number(where, value);
            else
                parse_layer_key(layer, key, value);
        }
    } catch (const std::runtime_error& e) {
        throw error_at(where, e.what());
    }
    return layer;
}

struct PatternTrack {
    std::vector<Note> notes;  // beats relative to the pattern start
    double length = 0;
    double last_len = 1;  // a token without "/len" repeats it, also on the track's next line
};

struct Pattern {
    double beats = 0;
    std::map<std::string, PatternTrack> tracks;
};

void parse_track_line(std::istringstream& words, const std::string& track, const Song& song, PatternTrack& pt,
                      const std::string& where) {
    const bool is_drums = track == "drums";
    if (!is_drums && !song.instruments.count(track))
        throw error_at(where, "unknown instrument \"" + track + "\"");
    double& len = pt.last_len;
    std::string token;
    while (words >> token) {
        if (token == "|") {
            const double pos = pt.length / song.bar;
            if (std::fabs(pos - std::round(pos)) > 1e-6)
                throw error_at(where, "bar line at beat " + std::to_string(pt.length) + " of track " + track);
            continue;
        }
        const auto slash = token.find('/');
        const std::string what = token.substr(0, slash);
        if (slash != std::string::npos) {
            len = number(where, token.substr(slash + 1));
            if (len <= 0) throw error_at(where, "length must be positive in \"" + token + "\"");
        }
        if (what == "~") {
            if (pt.notes.empty()) throw error_at(where, "tie with nothing to tie");
            pt.notes.back().beats += len;
        } else if (what != "-") {
            Note n;
            n.beat = pt.length;
            n.beats = len;
            for (const auto& part : split(what, '+')) {
                if (is_drums) {
                    if (!song.drums.count(part)) throw error_at(where, "unknown drum \"" + part + "\"");
                    n.drums.push_back(part);
                } else {
                    double hz = 0;
                    if (!note_frequency(part, hz)) throw error_at(where, "bad note \"" + part + "\"");
                    n.hz.push_back(hz);
                }
            }
            pt.notes.push_back(std::move(n));
        }
        pt.length += len;
    }
}

}  // namespace

Song parse_song(std::istream& in, const std::string& file) {
    Song song;
    std::map<std::string, Pattern> patterns;
    std::vector<std::string> order;
    std::string line, current;  // current: the pattern being read
    int line_no = 0;
    while (std::getline(in, line)) {
        ++line_no;
        const std::string where = file + ":" + std::to_string(line_no);
        strip_comment(line);
        std::istringstream words(line);
        std::string head;
        if (!(words >> head)) continue;

        if (!current.empty()) {
            Pattern& p = patterns[current];
            if (head == "end") {
                for (const auto& [name, t] : p.tracks)
                    if (std::fabs(t.length - p.beats) > 1e-6)
                        throw error_at(where, "track " + name + " of pattern " + current + " has " +
                                                  std::to_string(t.length) + " beats, not " +
                                                  std::to_string(p.beats));
                current.clear();
            } else {
                parse_track_line(words, head, song, p.tracks[head], where);
            }
            continue;
        }
        if (head == "tempo") {
            std::string v;
            words >> v;
            song.tempo = number(where, v);
            if (song.tempo <= 0) throw error_at(where, "tempo must be positive");
        } else if (head == "bar") {
            std::string v;
            words >> v;
            song.bar = static_cast<int>(number(where, v));
            if (song.bar <= 0) throw error_at(where, "bar must be positive");
        } else if (head == "echo") {
            std::string token;
            while (words >> token) {
                const auto eq = token.find('=');
                const std::string k = token.substr(0, eq),
                                  v = eq == std::string::npos ? "" : token.substr(eq + 1);
                if (k == "delay")
                    song.echo_delay = number(where, v);
                else if (k == "feedback")
                    song.echo_feedback = number(where, v);
                else if (k == "mix")
                    song.echo_mix = number(where, v);
                else
                    throw error_at(where, "unknown echo key \"" + k + "\"");
            }
        } else if (head == "instrument" || head == "drum") {
            std::string name;
            if (!(words >> name)) throw error_at(where, head + " wants a name");
            if (name == "drums") throw error_at(where, "\"drums\" is the name of the drum track");
            if (head == "instrument") {
                Instrument& inst = song.instruments[name];
                inst.layers.push_back(parse_layer_words(words, where, &inst.pan));
            } else {
                song.drums[name].push_back(parse_layer_words(words, where, nullptr));
            }
        } else if (head == "pattern") {
            std::string name, bars;
            if (!(words >> name >> bars)) throw error_at(where, "pattern wants a name and a number of bars");
            if (patterns.count(name)) throw error_at(where, "pattern " + name + " defined twice");
            patterns[name].beats = number(where, bars) * song.bar;
            current = name;
        } else if (head == "order") {
            std::string name;
            while (words >> name) order.push_back(name);
        } else {
            throw error_at(where, "unknown line \"" + head + "\"");
        }
    }
    if (!current.empty()) throw error_at(file, "pattern " + current + " has no end");
    if (order.empty()) throw error_at(file, "no order");
    for (const auto& name : order) {
        const auto it = patterns.find(name);
        if (it == patterns.end()) throw error_at(file, "order names unknown pattern " + name);
        for (const auto& [track, t] : it->second.tracks)
            for (Note n : t.notes) {
                n.beat += song.beats;
                song.tracks[track].push_back(std::move(n));
            }
        song.beats += it->second.beats;
    }
    return song;
}

Buffer render_song(const Song& song, int rate, double target_rms, double peak_ceiling) {
    const double spb = 60.0 / song.tempo;
    const auto frames = static_cast<std::size_t>(std::llround(song.seconds() * rate));
    const std::size_t tail = static_cast<std::size_t>(6.0 * rate);
    Buffer mix;
    mix.rate = rate;
    mix.channels = 2;
    mix.data.assign((frames + tail) * 2, 0.0f);

    std::uint64_t seed = 1;
    auto add_panned = [&](const std::vector<float>& mono, double pan) {
        const double angle = (std::clamp(pan, -1.0, 1.0) + 1.0) * 0.25 * 3.14159265358979;
        const auto left = static_cast<float>(std::cos(angle) * 1.41421356),
                   right = static_cast<float>(std::sin(angle) * 1.41421356);
        for (std::size_t i = 0; i < mono.size() && i < frames + tail; ++i) {
            mix.data[2 * i] += mono[i] * left;
            mix.data[2 * i + 1] += mono[i] * right;
        }
    };
    for (const auto& [name, notes] : song.tracks) {
        std::vector<float> mono(frames + tail, 0.0f);
        Rng rng(++seed);
        if (name == "drums") {
            for (const auto& n : notes)
                for (const auto& d : n.drums)
                    for (Layer l : song.drums.at(d)) {
                        l.at += n.beat * spb;
                        render_layer(l, mono, rate, rng);
                    }
            add_panned(mono, 0);
        } else {
            const Instrument& inst = song.instruments.at(name);
            for (const auto& n : notes)
                for (double hz : n.hz)
                    for (const auto& l : inst.layers)
                        render_note(l, n.beat * spb, n.beats * spb, hz, 1.0, mono, rate, rng);
            add_panned(mono, inst.pan);
        }
    }
    mix.data.resize((frames + tail) * 2);
    if (song.echo_mix > 0) echo(mix.data, rate, 2, song.echo_delay * spb, song.echo_feedback, song.echo_mix);

    // Fold the ringing tail back over the start: the loop then plays as if
    // the piece had been going round already.
    for (std::size_t i = frames * 2; i < mix.data.size(); ++i) mix.data[i - frames * 2] += mix.data[i];
    mix.data.resize(frames * 2);

    // Start the loop on a quiet sample (within the first 20 ms): an encoder
    // pads the stream's ends with silence, and a loud first sample would
    // leave a small coding click at the seam.
    std::size_t best = 0;
    double quietest = 1e9;
    for (std::size_t i = 1; i < static_cast<std::size_t>(0.02 * rate) && i < frames; ++i) {
        const double loud = std::max({std::fabs(mix.data[2 * i]), std::fabs(mix.data[2 * i + 1]),
                                      std::fabs(mix.data[2 * i - 2]), std::fabs(mix.data[2 * i - 1])});
        if (loud < quietest) {
            quietest = loud;
            best = i;
        }
    }
    std::rotate(mix.data.begin(), mix.data.begin() + static_cast<std::ptrdiff_t>(2 * best), mix.data.end());

    const double level = rms(mix), top = peak(mix);
    if (level <= 0) throw std::runtime_error("the song is silent");
    apply_gain(mix, std::min(target_rms / level, peak_ceiling / top));
    return mix;
}

}  // namespace jq::audio
