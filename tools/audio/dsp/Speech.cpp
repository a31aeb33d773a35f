/*
 * Finds where a clip begins to sound and to be voiced, and compares clips by their short-time
 * spectra. The onset search works on mono samples, stepping overlapping frames through an
 * autocorrelation pitch estimate until voicing holds. The spectral side turns a buffer into frames
 * of band levels in decibels, which both distance functions take as input. One distance compares
 * frames at equal times, the other along the cheapest alignment, and the second falls back on the
 * first when either clip has no frames after the skipped start.
 */
#include "tools/audio/dsp/Speech.h"

#include <algorithm>
#include <cmath>
#include <complex>
#include <numbers>

namespace jq::audio {

namespace {

// Mono copy; above 16 kHz the rate is halved by averaging pairs (the pitch
// search needs no more than 500 Hz).
std::vector<float> mono_for_pitch(const Buffer& buf, int& rate) {
    std::vector<float> x(buf.frames());
    const auto ch = static_cast<std::size_t>(buf.channels);
    for (std::size_t i = 0; i < x.size(); ++i) {
        float s = 0;
        for (std::size_t c = 0; c < ch; ++c) s += buf.data[i * ch + c];
        x[i] = s / static_cast<float>(ch);
    }
    // Callers must convert times with this returned rate, not buf.rate. The halving happens once:
    // 22050 becomes 11025, and 44100 becomes 22050. An odd last sample is dropped.
    rate = buf.rate;
    if (rate <= 16000) return x;
    std::vector<float> half(x.size() / 2);
    for (std::size_t i = 0; i < half.size(); ++i) half[i] = 0.5f * (x[2 * i] + x[2 * i + 1]);
    rate /= 2;
    return half;
}

// Best normalised autocorrelation of one frame over 60..500 Hz, and the pitch
// at the shortest lag that comes within 10 % of it (which keeps a clear voice
// from being read an octave low).
struct FramePitch {
    // 1 means the frame repeats exactly at some lag; negative correlations count as 0.
    double clarity = 0;
    // Stays 0 when no lag qualifies as a peak.
    double hz = 0;
};

// The caller must ensure that start + frame + rate / 60 is a valid index, because the last lag
// tried is one beyond max_lag. A silent frame can still receive a pitch, with clarity 0, so both
// fields need checking.
FramePitch frame_pitch(const std::vector<float>& x, std::size_t start, std::size_t frame, int rate) {
    const auto min_lag = static_cast<std::size_t>(rate / 500), max_lag = static_cast<std::size_t>(rate / 60);
    double energy = 0;
    for (std::size_t i = 0; i < frame; ++i) energy += static_cast<double>(x[start + i]) * x[start + i];
    // The extra lag gives max_lag a right-hand neighbour for the peak test; it does not count
    // towards best.
    std::vector<double> norm(max_lag + 2, 0.0);
    double best = 0;
    for (std::size_t lag = min_lag; lag <= max_lag + 1; ++lag) {
        double c = 0, e = 0;
        for (std::size_t i = 0; i < frame; ++i) {
            c += static_cast<double>(x[start + i]) * x[start + i + lag];
            e += static_cast<double>(x[start + i + lag]) * x[start + i + lag];
        }
        norm[lag] = c / std::sqrt(energy * e + 1e-12);
        if (lag <= max_lag) best = std::max(best, norm[lag]);
    }
    FramePitch out;
    out.clarity = best;
    // A periodic signal also matches at multiples of its period. For 200 Hz at a rate of 11025,
    // lags near 55 and 110 both score high; taking the first peak within 10 % gives 200 Hz even if
    // the second is slightly higher.
    for (std::size_t lag = min_lag + 1; lag <= max_lag; ++lag)
        if (norm[lag] >= 0.9 * best && norm[lag] >= norm[lag - 1] && norm[lag] >= norm[lag + 1]) {
            // Parabolic interpolation of the peak for a finer reading.
            const double a = norm[lag - 1], b = norm[lag], c = norm[lag + 1];
            // Negative for a true peak; a flat top gives 0 and no shift. With scores 0.80, 0.90
            // and 0.86 around lag 55, den is -0.14 and shift about 0.21, so a rate of 11025 reads
            // about 199.7 Hz instead of 200.5.
            const double den = a - 2 * b + c;
            const double shift = den < 0 ? 0.5 * (a - c) / den : 0.0;
            out.hz = static_cast<double>(rate) / (static_cast<double>(lag) + shift);
            break;
        }
    return out;
}

// len must be above zero and the window must lie inside x.
double window_rms(const std::vector<float>& x, std::size_t start, std::size_t len) {
    double sum = 0;
    for (std::size_t i = start; i < start + len; ++i) sum += static_cast<double>(x[i]) * x[i];
    return std::sqrt(sum / static_cast<double>(len));
}

// In-place radix-2 transform without scaling; the size must be a power of two.
void fft(std::vector<std::complex<double>>& a) {
    const std::size_t n = a.size();
    // Reorders the input by reversed index bits, with j counting from the top bit down. For n = 8,
    // index 1 (001) swaps with 4 (100); the i < j test keeps a pair from being swapped back.
    for (std::size_t i = 1, j = 0; i < n; ++i) {
        std::size_t bit = n >> 1;
        for (; j & bit; bit >>= 1) j ^= bit;
        j ^= bit;
        if (i < j) std::swap(a[i], a[j]);
    }
    // Merges neighbouring transforms of half the length until one spans the array. wk is the
    // rotation for bin k, advanced by one multiplication per step.
    for (std::size_t len = 2; len <= n; len <<= 1) {
        const double ang = -2 * std::numbers::pi / static_cast<double>(len);
        const std::complex<double> w(std::cos(ang), std::sin(ang));
        for (std::size_t i = 0; i < n; i += len) {
            std::complex<double> wk(1);
            for (std::size_t k = 0; k < len / 2; ++k) {
                const auto u = a[i + k], v = a[i + k + len / 2] * wk;
                a[i + k] = u + v;
                a[i + k + len / 2] = u - v;
                wk *= w;
            }
        }
    }
}

// Both the lowest level spectrum reports and the level that stands in for absent frames in
// spectral_distance, so trailing silence and a missing tail compare as equal.
constexpr float kFloorDb = -80.0f;

}  // namespace

Onset measure_onset(const Buffer& buf) {
    Onset out;
    int rate = 0;
    const std::vector<float> x = mono_for_pitch(buf, rate);
    const auto frame = static_cast<std::size_t>(rate * 3 / 100);  // 30 ms
    const auto hop = static_cast<std::size_t>(rate / 400);        // 2.5 ms
    const auto max_lag = static_cast<std::size_t>(rate / 60) + 1;
    // A clip too short for one frame plus its lags keeps the default result. At a rate of 11025
    // the limit is 330 + 184 + 27 = 541 samples, about 49 ms.
    if (x.size() < frame + max_lag + hop) return out;
    Buffer down;
    down.rate = rate;
    down.data = x;
    const double loud = loud_rms(down);
    // The thresholds below are fractions of this level, so a silent clip has nothing to measure.
    if (loud <= 0) return out;

    // First sound: the first 2 ms window above 3 % of the loudness.
    const auto small = static_cast<std::size_t>(std::max(1, rate / 500));
    std::size_t sound = 0;
    while (sound + small < x.size() && window_rms(x, sound, small) < 0.03 * loud) sound += small;
    // Set before the voicing search, so it is filled in even when no voicing is found.
    out.sound_s = static_cast<double>(sound) / rate;

    // Steady voicing: three frames in a row that are periodic (clarity 0.65)
    // and at least 15 % of the loudness. A frame's time is its centre.
    std::vector<FramePitch> pitches;
    std::size_t run = 0, onset = 0;
    bool found = false;
    for (std::size_t start = sound; start + frame + max_lag < x.size(); start += hop) {
        const FramePitch p = frame_pitch(x, start, frame, rate);
        const bool voiced = p.clarity >= 0.65 && p.hz > 0 && window_rms(x, start, frame) >= 0.15 * loud;
        if (!found) {
            if (!voiced) {
                // Only the count restarts; pitches of the broken run stay in the list until the
                // erase below.
                run = 0;
                continue;
            }
            // Remembers the first frame of the run, since voicing is dated from there and not from
            // the third frame that confirms it. A run starting at 0.100 s gives voicing_s of about
            // 0.115.
            if (run++ == 0) onset = start;
            pitches.push_back(p);
            if (run < 3) continue;
            found = true;
            out.voicing_s = (static_cast<double>(onset) + static_cast<double>(frame) / 2) / rate;
            // Only the pitches of the current run count.
            pitches.erase(pitches.begin(), pitches.end() - 3);
            continue;
        }
        // Pitches are gathered for 50 ms from the onset, so f0 describes the start of the voice.
        // Unvoiced frames in that span are skipped without ending it.
        if (static_cast<double>(start - onset) / rate > 0.05) break;
        if (voiced) pitches.push_back(p);
    }
    if (!found) return out;
    out.voiced = true;
    std::vector<double> hz;
    for (const auto& p : pitches) hz.push_back(p.hz);
    // At least three pitches are present here, so the middle element exists.
    std::nth_element(hz.begin(), hz.begin() + static_cast<std::ptrdiff_t>(hz.size() / 2), hz.end());
    out.f0 = hz[hz.size() / 2];
    return out;
}

std::vector<SpectrumFrame> spectrum(const Buffer& buf) {
    // The rate is not halved here because the bands reach up to 8 kHz.
    int rate = buf.rate;
    std::vector<float> x(buf.frames());
    const auto ch = static_cast<std::size_t>(buf.channels);
    for (std::size_t i = 0; i < x.size(); ++i) {
        float s = 0;
        for (std::size_t c = 0; c < ch; ++c) s += buf.data[i * ch + c];
        x[i] = s / static_cast<float>(ch);
    }
    constexpr std::size_t kSize = 512;
    // Must round to at least one sample, or the frame loop would not advance.
    const auto hop = static_cast<std::size_t>(std::lround(kSpectrumHop * rate));
    // Band edges in FFT bins, log-spaced from 100 Hz to 8 kHz.
    std::array<std::size_t, kSpectrumBands + 1> edge{};
    // At 22050 Hz the outer edges fall on bins 2 and 186. At low rates the cap holds edges at bin
    // 256, half the sampling rate, beyond which the spectrum only mirrors itself.
    for (int b = 0; b <= kSpectrumBands; ++b) {
        const double hz = 100.0 * std::pow(80.0, static_cast<double>(b) / kSpectrumBands);
        edge[static_cast<std::size_t>(b)] = std::min<std::size_t>(
            kSize / 2, static_cast<std::size_t>(std::lround(hz * kSize / static_cast<double>(rate))));
    }
    std::vector<double> window(kSize);
    double wsum = 0;
    for (std::size_t i = 0; i < kSize; ++i) {
        // Hann window, tapering each frame to limit leakage between bins. Its sum, 256 here, later
        // divides out the window's gain.
        window[i] = 0.5 - 0.5 * std::cos(2 * std::numbers::pi * static_cast<double>(i) / kSize);
        wsum += window[i];
    }
    std::vector<SpectrumFrame> frames;
    std::vector<std::complex<double>> a(kSize);
    for (std::size_t start = 0; start < x.size(); start += hop) {
        // Positions past the end are filled with zeros, so the tail still gets frames; an empty
        // buffer gives none.
        for (std::size_t i = 0; i < kSize; ++i) a[i] = start + i < x.size() ? x[start + i] * window[i] : 0.0;
        fft(a);
        SpectrumFrame f{};
        for (std::size_t b = 0; b < kSpectrumBands; ++b) {
            double e = 0;
            // Takes at least one bin even when two rounded edges coincide, so a narrow low band is
            // never empty, though it may share a bin with its neighbour.
            for (std::size_t k = edge[b]; k < std::max(edge[b] + 1, edge[b + 1]); ++k) e += std::norm(a[k]);
            // The factor 2 accounts for the mirrored half of the spectrum, which is not summed.
            e = 2 * e / (wsum * wsum);
            // The small constant keeps the logarithm finite: zero energy gives -200 dB, which is
            // then raised to the floor.
            f[b] = std::max(kFloorDb, static_cast<float>(10 * std::log10(e + 1e-20)));
        }
        frames.push_back(f);
    }
    return frames;
}

double spectral_distance(const std::vector<SpectrumFrame>& a, const std::vector<SpectrumFrame>& b,
                         double from_s) {
    const auto first = static_cast<std::size_t>(std::lround(from_s / kSpectrumHop));
    // The longer clip sets the count, so extra length is charged as a difference from silence. A
    // result of 0 can also mean that neither clip reaches past from_s.
    const std::size_t n = std::max(a.size(), b.size());
    if (n <= first) return 0;
    SpectrumFrame silence;
    silence.fill(kFloorDb);
    double total = 0;
    for (std::size_t i = first; i < n; ++i) {
        const SpectrumFrame& fa = i < a.size() ? a[i] : silence;
        const SpectrumFrame& fb = i < b.size() ? b[i] : silence;
        double sum = 0;
        for (std::size_t k = 0; k < kSpectrumBands; ++k) {
            const double d = static_cast<double>(fa[k]) - fb[k];
            sum += d * d;
        }
        // Root mean square over the bands: a 6 dB difference in every band contributes 6.
        total += std::sqrt(sum / kSpectrumBands);
    }
    return total / static_cast<double>(n - first);
}

double warped_distance(const std::vector<SpectrumFrame>& a, const std::vector<SpectrumFrame>& b,
                       double from_s) {
    const auto first = static_cast<std::size_t>(std::lround(from_s / kSpectrumHop));
    if (a.size() <= first || b.size() <= first) return spectral_distance(a, b, from_s);
    const std::size_t n = a.size() - first, m = b.size() - first;
    // Indices are relative to the first compared frame, not to the clip's start.
    auto frame_distance = [&](std::size_t i, std::size_t j) {
        double sum = 0;
        for (std::size_t k = 0; k < kSpectrumBands; ++k) {
            const double d = static_cast<double>(a[first + i][k]) - b[first + j][k];
            sum += d * d;
        }
        return std::sqrt(sum / kSpectrumBands);
    };
    // cost and length of the cheapest path to each cell, one row at a time
    struct Cell {
        double cost = 0;
        std::size_t steps = 0;
    };
    // Each cell depends only on its own row and the one before, so two rows replace the full n by
    // m table.
    std::vector<Cell> prev(m), row(m);
    for (std::size_t i = 0; i < n; ++i) {
        for (std::size_t j = 0; j < m; ++j) {
            const double d = frame_distance(i, j);
            Cell best;
            if (i == 0 && j == 0) {
                best = {0, 0};
            } else {
                // Larger than any realistic path cost, so the first neighbour offered replaces it.
                best.cost = 1e300;
                auto take = [&best](const Cell& c) {
                    if (c.cost < best.cost) best = c;
                };
                // A path may advance in a, in b or in both. The strict comparison lets the earlier
                // candidate win a tie: with 4 above, 3 to the left and 3 diagonally, the left cell
                // is taken, and d = 2 makes the new cost 5.
                if (i > 0) take(prev[j]);
                if (j > 0) take(row[j - 1]);
                if (i > 0 && j > 0) take(prev[j - 1]);
            }
            row[j] = {best.cost + d, best.steps + 1};
        }
        // After the swap prev holds the row just finished, which is why the result is read from
        // prev.
        std::swap(prev, row);
    }
    // Averages over the steps of the chosen path, so long alignments are not penalised for length.
    // The path itself minimises total cost, not this average.
    return prev[m - 1].cost / static_cast<double>(prev[m - 1].steps);
}

}  // namespace jq::audio
