#pragma once
// Sample buffers, WAV files and the measurements every generator records
// about the clips it writes (length, peak, loudness, a hash of the samples).
#include <cstdint>
#include <string>
#include <vector>

namespace jq::audio {

// Interleaved float samples in [-1, 1].
struct Buffer {
    int rate = 22050;
    int channels = 1;
    std::vector<float> data;

    std::size_t frames() const { return channels ? data.size() / static_cast<std::size_t>(channels) : 0; }
    double seconds() const { return static_cast<double>(frames()) / rate; }
};

// 16-bit PCM WAV. read_wav accepts 8/16-bit PCM and 32-bit float files;
// both throw std::runtime_error on failure.
void write_wav(const std::string& path, const Buffer& buf);
Buffer read_wav(const std::string& path);

double peak(const Buffer& buf);
double rms(const Buffer& buf);
// RMS over the loudest 50 ms window: a loudness figure that ignores the
// quiet start and end of a short clip.
double loud_rms(const Buffer& buf);
// Median fundamental of the voiced part (autocorrelation per 40 ms frame),
// 0 when nothing voiced is found. Used to tell voices apart.
double median_pitch(const Buffer& buf);

// FNV-1a, 64 bit.
std::uint64_t fnv1a(const void* data, std::size_t size, std::uint64_t h = 14695981039346656037ull);
// Hash of the samples as 16-bit integers: the same for two clips exactly
// when they decode to the same PCM.
std::uint64_t pcm_hash(const Buffer& buf);

// Scales the buffer by gain in place.
void apply_gain(Buffer& buf, double gain);
// Linear fades at both ends (seconds); keeps a clip from starting or ending with a click.
void fade_edges(Buffer& buf, double in_s, double out_s);

}  // namespace jq::audio
