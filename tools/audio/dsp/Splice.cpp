/*
 * Both edits work on a mono clip and build a fresh sample vector: the head is copied, the rest is
 * joined on through append_faded, and the result replaces buf.data at the end. When an edit
 * declines, the buffer is left as it was. Positions come from the Onset, so it must have been
 * measured on the buffer's present contents; after an edit the voicing sits elsewhere and needs
 * measuring again.
 */
#include "tools/audio/dsp/Splice.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace jq::audio {

namespace {

std::size_t to_samples(double s, int rate) {
    return static_cast<std::size_t>(std::lround(std::max(0.0, s) * rate));
}

// Appends `piece` to `out`, cross-fading the last `fade` samples of out with
// the first `fade` of piece (equal power, since both sides are noise or the
// same signal).
void append_faded(std::vector<float>& out, const float* piece, std::size_t len, std::size_t fade) {
    // Limiting the fade to both lengths keeps the overlap inside out and piece; a fade of 0
    // becomes a plain append.
    fade = std::min({fade, len, out.size()});
    const std::size_t base = out.size() - fade;
    for (std::size_t i = 0; i < fade; ++i) {
        const double t = (static_cast<double>(i) + 0.5) / static_cast<double>(fade);
        const double a = std::cos(t * 1.5707963267948966), b = std::sin(t * 1.5707963267948966);
        out[base + i] = static_cast<float>(out[base + i] * a + piece[i] * b);
    }
    out.insert(out.end(), piece + fade, piece + len);
}

}  // namespace

double shorten_lag(Buffer& buf, const Onset& onset, double cut_s) {
    if (buf.channels != 1 || !onset.voiced || cut_s <= 0) return 0;
    const std::size_t from = to_samples(onset.sound_s + 0.006, buf.rate);
    const std::size_t limit = to_samples(onset.voicing_s - 0.012, buf.rate);
    const std::size_t fade = to_samples(0.003, buf.rate);
    if (from + fade >= limit || limit > buf.data.size()) return 0;
    // The cross-fade must finish by limit. At 1000 Hz with sound at 0.1 s and voicing at 0.16 s,
    // from is 106, limit 148 and fade 3, so at most 39 samples go.
    const std::size_t cut = std::min(to_samples(cut_s, buf.rate), limit - from - fade);
    std::vector<float> out(buf.data.begin(), buf.data.begin() + static_cast<std::ptrdiff_t>(from + fade));
    append_faded(out, buf.data.data() + from + cut, buf.data.size() - from - cut, fade);
    buf.data = std::move(out);
    return static_cast<double>(cut) / buf.rate;
}

bool lengthen_aspiration(Buffer& buf, const Onset& onset, double add_s, unsigned seed) {
    if (buf.channels != 1 || !onset.voiced || add_s <= 0) return false;
    const std::size_t lo = to_samples(onset.sound_s + 0.01, buf.rate);
    const std::size_t at = to_samples(onset.voicing_s - 0.02, buf.rate);
    const std::size_t grain = to_samples(0.02, buf.rate), fade = to_samples(0.002, buf.rate);
    // This also guarantees at >= lo before the unsigned subtraction below.
    if (at > buf.data.size() || at < lo + to_samples(0.01, buf.rate)) return false;
    const std::size_t span = at - lo, len = std::min(grain, span);
    const std::size_t add = to_samples(add_s, buf.rate);
    std::vector<float> out(buf.data.begin(), buf.data.begin() + static_cast<std::ptrdiff_t>(at));
    std::uint32_t state = seed * 2654435761u + 1;
    const std::size_t target = at + add;
    while (out.size() < target + fade) {
        state = state * 1664525u + 1013904223u;
        const std::size_t start = lo + (span > len ? (state >> 8) % (span - len + 1) : 0);
        append_faded(out, buf.data.data() + start, len, fade);
    }
    // The surplus fade samples are overlapped by the rest of the clip, so the net growth is add.
    out.resize(target + fade);
    append_faded(out, buf.data.data() + at, buf.data.size() - at, fade);
    buf.data = std::move(out);
    return true;
}

}  // namespace jq::audio
