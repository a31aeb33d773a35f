#pragma once
// Edits of a spoken syllable's opening, between its first sound and the
// start of steady voicing (as measure_onset finds them): cutting part of the
// gap to shorten the lag of a tense stop, and lengthening the aspiration
// noise of an aspirated one with more of its own noise.
#include "tools/audio/dsp/Audio.h"
#include "tools/audio/dsp/Speech.h"

namespace jq::audio {

// Removes up to `cut_s` seconds from the gap, starting 6 ms after the first
// sound (the burst is kept) and ending at the latest 12 ms before the
// voicing as measured (the middle of its first steady frame), joined with a 3 ms cross-fade. Returns the
// seconds removed (0 when the gap is too short to cut).
double shorten_lag(Buffer& buf, const Onset& onset, double cut_s);

// Inserts `add_s` seconds of noise 20 ms before the voicing: 20 ms grains of
// the clip's own aspiration, taken from deterministic places and joined by
// 2 ms cross-fades. Returns false when there is less than 10 ms of
// aspiration to take the grains from.
bool lengthen_aspiration(Buffer& buf, const Onset& onset, double add_s, unsigned seed);

}  // namespace jq::audio
