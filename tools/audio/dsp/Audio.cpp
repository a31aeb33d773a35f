/*
 * Moves samples between WAV files and interleaved float buffers, and derives levels, pitch and
 * hashes from those buffers. Writing and hashing share one float-to-16-bit conversion, so a clip
 * is hashed by the same integers it would be stored as. The measurements only read the buffer,
 * while gain and fades change its samples in place. rms is also the fallback of loud_rms for short
 * clips and the reference level for the frame gate in median_pitch.
 */
#include "tools/audio/dsp/Audio.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <fstream>
#include <stdexcept>

namespace jq::audio {
namespace {

// Emits the least significant byte first whatever the host's byte order, as RIFF requires: 16
// becomes 10 00 00 00 in hex.
void put_u32(std::vector<char>& out, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>((v >> (8 * i)) & 0xff));
}
void put_u16(std::vector<char>& out, std::uint16_t v) {
    out.push_back(static_cast<char>(v & 0xff));
    out.push_back(static_cast<char>(v >> 8));
}
// The caller must guarantee four readable bytes. The top byte is widened to unsigned before the
// shift because a value of 0x80 or more would otherwise reach the sign bit of an int.
std::uint32_t get_u32(const unsigned char* p) {
    return p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
}
std::uint16_t get_u16(const unsigned char* p) { return static_cast<std::uint16_t>(p[0] | (p[1] << 8)); }

// Clamping comes before scaling, since a sample beyond full scale would not fit 16 bits. The scale
// is symmetric: 1.0 gives 32767, -1.0 gives -32767 and 0.5 rounds to 16384.
std::int16_t to_i16(float s) {
    const float c = std::clamp(s, -1.0f, 1.0f);
    return static_cast<std::int16_t>(std::lround(c * 32767.0f));
}

}  // namespace

void write_wav(const std::string& path, const Buffer& buf) {
    // Counts samples over all channels, not frames: three stereo frames give n = 6, hence 12 data
    // bytes and a RIFF size of 48.
    const auto n = static_cast<std::uint32_t>(buf.data.size());
    std::vector<char> out;
    out.reserve(44 + n * 2);
    out.insert(out.end(), {'R', 'I', 'F', 'F'});
    // The RIFF size leaves out the first 8 bytes, so the 44-byte header contributes 36.
    put_u32(out, 36 + n * 2);
    out.insert(out.end(), {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '});
    put_u32(out, 16);
    put_u16(out, 1);
    put_u16(out, static_cast<std::uint16_t>(buf.channels));
    put_u32(out, static_cast<std::uint32_t>(buf.rate));
    // Bytes per second, then bytes per frame: 22050 Hz mono gives 44100 and 2.
    put_u32(out, static_cast<std::uint32_t>(buf.rate * buf.channels * 2));
    put_u16(out, static_cast<std::uint16_t>(buf.channels * 2));
    put_u16(out, 16);
    out.insert(out.end(), {'d', 'a', 't', 'a'});
    put_u32(out, n * 2);
    for (float s : buf.data) put_u16(out, static_cast<std::uint16_t>(to_i16(s)));
    std::ofstream f(path, std::ios::binary);
    f.write(out.data(), static_cast<std::streamsize>(out.size()));
    // A failed open leaves the stream in a failed state, so this test reports that case too.
    if (!f) throw std::runtime_error("cannot write " + path);
}

Buffer read_wav(const std::string& path) {
    std::ifstream f(path, std::ios::binary);
    if (!f) throw std::runtime_error("cannot open " + path);
    std::vector<unsigned char> b((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
    if (b.size() < 12 || std::memcmp(b.data(), "RIFF", 4) != 0 || std::memcmp(b.data() + 8, "WAVE", 4) != 0)
        throw std::runtime_error(path + ": not a WAV file");
    Buffer buf;
    int format = 0, bits = 0;
    std::size_t pos = 12;
    // Each pass needs a complete 8-byte chunk header. The format chunk has to precede the data
    // chunk: until it is seen, format and bits are 0 and the data branch throws.
    while (pos + 8 <= b.size()) {
        const std::uint32_t size = get_u32(&b[pos + 4]);
        const std::size_t body = pos + 8;
        // espeak-ng streams its WAV and leaves the data size at 0x7ffff000 or so;
        // take whatever is actually there.
        const std::size_t avail = std::min<std::size_t>(size, b.size() - body);
        if (std::memcmp(&b[pos], "fmt ", 4) == 0 && avail >= 16) {
            format = get_u16(&b[body]);
            buf.channels = get_u16(&b[body + 2]);
            buf.rate = static_cast<int>(get_u32(&b[body + 4]));
            bits = get_u16(&b[body + 14]);
        } else if (std::memcmp(&b[pos], "data", 4) == 0) {
            if (format == 1 && bits == 16) {
                // The bound drops an odd trailing byte. Dividing by 32768 maps -32768 to exactly
                // -1 and 32767 to just below 1.
                for (std::size_t i = 0; i + 1 < avail; i += 2)
                    buf.data.push_back(static_cast<std::int16_t>(get_u16(&b[body + i])) / 32768.0f);
            } else if (format == 1 && bits == 8) {
                // 8-bit WAV samples are unsigned around 128, so 0 becomes -1 and 128 becomes 0.
                for (std::size_t i = 0; i < avail; ++i) buf.data.push_back((b[body + i] - 128) / 128.0f);
            } else if (format == 3 && bits == 32) {
                for (std::size_t i = 0; i + 3 < avail; i += 4) {
                    float v;
                    // The bytes are copied because the position need not be aligned for a float.
                    // Values are kept as stored, so they may lie outside [-1, 1].
                    std::memcpy(&v, &b[body + i], 4);
                    buf.data.push_back(v);
                }
            } else {
                throw std::runtime_error(path + ": unsupported sample format");
            }
            return buf;
        }
        // Chunks are padded to an even length: a 5-byte body advances by 6. Unknown chunks, and
        // format chunks under 16 bytes, are skipped this way.
        pos = body + avail + (avail & 1);
    }
    throw std::runtime_error(path + ": no data chunk");
}

double peak(const Buffer& buf) {
    double p = 0;
    for (float s : buf.data) p = std::max(p, static_cast<double>(std::fabs(s)));
    return p;
}

double rms(const Buffer& buf) {
    if (buf.data.empty()) return 0;
    double sum = 0;
    for (float s : buf.data) sum += static_cast<double>(s) * s;
    return std::sqrt(sum / static_cast<double>(buf.data.size()));
}

double loud_rms(const Buffer& buf) {
    // Whole frames times channels, so the window never splits a frame: 1102 samples for 22050 Hz
    // mono, 2204 for stereo.
    const std::size_t win = static_cast<std::size_t>(buf.rate / 20) * static_cast<std::size_t>(buf.channels);
    if (buf.data.size() <= win) return rms(buf);
    double sum = 0, best = 0;
    // Keeps a running sum of squares: the newest sample enters, the one that left the window is
    // subtracted, and only full windows compete for best. The cost per sample therefore does not
    // grow with the window.
    for (std::size_t i = 0; i < buf.data.size(); ++i) {
        sum += static_cast<double>(buf.data[i]) * buf.data[i];
        if (i >= win) sum -= static_cast<double>(buf.data[i - win]) * buf.data[i - win];
        if (i + 1 >= win) best = std::max(best, sum);
    }
    return std::sqrt(std::max(0.0, best) / static_cast<double>(win));
}

double median_pitch(const Buffer& buf) {
    // Mono mix-down for stereo buffers.
    std::vector<float> x(buf.frames());
    for (std::size_t i = 0; i < x.size(); ++i) {
        float s = 0;
        for (int c = 0; c < buf.channels; ++c)
            s += buf.data[i * static_cast<std::size_t>(buf.channels) + static_cast<std::size_t>(c)];
        x[i] = s / static_cast<float>(buf.channels);
    }
    // At 22050 Hz this gives frames of 882 samples, a hop of 441 and lags 44 to 367, which span
    // roughly 500 down to 60 Hz.
    const int frame = buf.rate / 25, hop = frame / 2;
    const int min_lag = buf.rate / 500, max_lag = buf.rate / 60;
    const double level = rms(buf);
    std::vector<double> found;
    // The bound leaves room to read a frame shifted by max_lag. At 22050 Hz a clip of 1249 frames
    // or fewer is never searched and yields 0.
    for (int start = 0; start + frame + max_lag < static_cast<int>(x.size()); start += hop) {
        double energy = 0;
        for (int i = 0; i < frame; ++i)
            energy += static_cast<double>(x[static_cast<std::size_t>(start + i)]) *
                      x[static_cast<std::size_t>(start + i)];
        if (std::sqrt(energy / frame) < level * 0.5) continue;  // only the loud, voiced frames
        int best_lag = 0;
        double best = 0;
        for (int lag = min_lag; lag <= max_lag; ++lag) {
            double c = 0, e = 0;
            for (int i = 0; i < frame; ++i) {
                const double a = x[static_cast<std::size_t>(start + i)],
                             b = x[static_cast<std::size_t>(start + i + lag)];
                c += a * b;
                e += b * b;
            }
            // Dividing by both energies makes the score independent of volume, with 1 for an exact
            // repeat; the small constant avoids dividing by zero in silence. The strict comparison
            // keeps the shortest lag on a tie.
            const double norm = c / std::sqrt(energy * e + 1e-12);
            if (norm > best) {
                best = norm;
                best_lag = lag;
            }
        }
        if (best > 0.6 && best_lag > 0) found.push_back(static_cast<double>(buf.rate) / best_lag);
    }
    if (found.empty()) return 0;
    // Partial sorting is enough for the middle element. With an even count the upper middle is
    // taken: 100, 120, 200, 210 gives 200.
    std::nth_element(found.begin(), found.begin() + static_cast<std::ptrdiff_t>(found.size() / 2),
                     found.end());
    return found[found.size() / 2];
}

// The multiplication wraps modulo 2^64 by design. Passing an earlier result as h continues that
// hash, so hashing pieces in order equals hashing them joined.
std::uint64_t fnv1a(const void* data, std::size_t size, std::uint64_t h) {
    const auto* p = static_cast<const unsigned char*>(data);
    for (std::size_t i = 0; i < size; ++i) {
        h ^= p[i];
        h *= 1099511628211ull;
    }
    return h;
}

// Chains the samples through fnv1a in the host's byte order. Rate and channel count do not enter
// the hash.
std::uint64_t pcm_hash(const Buffer& buf) {
    std::uint64_t h = 14695981039346656037ull;
    for (float s : buf.data) {
        const std::int16_t v = to_i16(s);
        h = fnv1a(&v, sizeof v, h);
    }
    return h;
}

// Results are not limited to [-1, 1]; to_i16 clamps them when the buffer is written or hashed.
void apply_gain(Buffer& buf, double gain) {
    for (float& s : buf.data) s = static_cast<float>(s * gain);
}

void fade_edges(Buffer& buf, double in_s, double out_s) {
    const std::size_t n = buf.frames(), ch = static_cast<std::size_t>(buf.channels);
    // Each fade is capped at the clip's length, and where the two overlap their factors multiply.
    // The outermost frame at each end becomes 0, and in a 100-frame fade the frame at index 50 is
    // halved. A fade of zero frames skips its loop, so nothing is divided by zero.
    const std::size_t fin = std::min(n, static_cast<std::size_t>(in_s * buf.rate));
    const std::size_t fout = std::min(n, static_cast<std::size_t>(out_s * buf.rate));
    for (std::size_t i = 0; i < fin; ++i)
        for (std::size_t c = 0; c < ch; ++c)
            buf.data[i * ch + c] *= static_cast<float>(i) / static_cast<float>(fin);
    for (std::size_t i = 0; i < fout; ++i)
        for (std::size_t c = 0; c < ch; ++c)
            buf.data[(n - 1 - i) * ch + c] *= static_cast<float>(i) / static_cast<float>(fout);
}

}  // namespace jq::audio
