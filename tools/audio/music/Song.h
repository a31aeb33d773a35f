#pragma once
// Songs: note data for a loopable piece of music, and its rendering.
#include <istream>
#include <map>
#include <string>
#include <vector>

#include "tools/audio/dsp/Audio.h"
#include "tools/audio/dsp/Synth.h"

namespace jq::audio {

struct Note {
    double beat = 0;                 // start, in beats from the start of the piece
    double beats = 1;                // length in beats
    std::vector<double> hz;          // pitched tracks: one entry per chord note
    std::vector<std::string> drums;  // drum track: the drums struck
};

struct Instrument {
    std::vector<Layer> layers;
    double pan = 0;  // -1 left .. 1 right
};

struct Song {
    double tempo = 100;                                      // beats per minute
    int bar = 4;                                             // beats per bar
    double echo_delay = 0, echo_feedback = 0, echo_mix = 0;  // delay in beats
    std::map<std::string, Instrument> instruments;
    std::map<std::string, std::vector<Layer>> drums;
    std::map<std::string, std::vector<Note>> tracks;  // by instrument name, or "drums"
    double beats = 0;                                 // length of the whole piece

    double seconds() const { return beats * 60.0 / tempo; }
};

// Throws std::runtime_error with file:line on any error.
Song parse_song(std::istream& in, const std::string& file);

// Renders a seamless loop: stereo at the given rate, exactly seconds() long.
// Whatever rings on past the end (releases, echoes) is mixed back into the
// start, so the last bar flows into the first without a click. The result
// is scaled to an RMS of target_rms unless that would push the peak above
// peak_ceiling.
Buffer render_song(const Song& song, int rate, double target_rms, double peak_ceiling);

}  // namespace jq::audio
