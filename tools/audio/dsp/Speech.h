#pragma once
// Phonetic measurements of a spoken syllable, used to check that the voices
// carry the cues that tell consonants apart:
//
// - voicing onset: the first moment the vowel's voicing is steady (periodic
//   and loud enough), and the aspiration lag from the first sound of the
//   clip to it;
// - onset pitch: the median fundamental of the first 50 ms of voicing;
// - a spectral picture (log band energies every 10 ms) and the distance of
//   two pictures from a given time on, to find clips that sound the same.
#include <array>
#include <vector>

#include "tools/audio/dsp/Audio.h"

namespace jq::audio {

struct Onset {
    bool voiced = false;   // false when no steady voicing was found
    double sound_s = 0;    // first sound of the clip
    double voicing_s = 0;  // start of steady voicing
    double f0 = 0;         // median fundamental over the first 50 ms of voicing, Hz
    double lag_ms() const { return (voicing_s - sound_s) * 1000.0; }
};

// Measures a mono clip.
Onset measure_onset(const Buffer& buf);

inline constexpr int kSpectrumBands = 20;
inline constexpr double kSpectrumHop = 0.01;  // seconds between frames
using SpectrumFrame = std::array<float, kSpectrumBands>;

// Energy in kSpectrumBands log-spaced bands from 100 Hz to 8 kHz, in dB
// relative to full scale and floored at -80 dB, every 10 ms.
std::vector<SpectrumFrame> spectrum(const Buffer& buf);

// Mean distance in dB (root mean square over the bands) between the frames
// of a and b from `from_s` on, frame by frame from the start of each clip;
// the shorter clip counts as silence where it has ended. Two clips that
// differ only in their first `from_s` seconds score 0.
double spectral_distance(const std::vector<SpectrumFrame>& a, const std::vector<SpectrumFrame>& b,
                         double from_s);

// The same from `from_s` on, but with the frames of b matched to those of a
// by dynamic time warping (each step moves a, b or both by one frame), so
// that a clip and the same clip spoken a little faster score close to 0;
// the mean is taken over the matched path.
double warped_distance(const std::vector<SpectrumFrame>& a, const std::vector<SpectrumFrame>& b,
                       double from_s);

}  // namespace jq::audio
