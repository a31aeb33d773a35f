/*
 * Encodes buffers as Ogg Vorbis through an external program, decodes them with libvorbisfile and
 * records measurements in a text index. encode_ogg goes through a temporary WAV and leaves
 * launching and waiting to run_program, which reports failure by return value. measure_ogg reads
 * the finished file back, so its figures describe the clip after lossy coding, not the source
 * samples. Both the encoder and the index writer create the target directory first and rename a
 * temporary file last.
 */
#include "tools/audio/dsp/Ogg.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cinttypes>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <stdexcept>

// POSIX leaves this declaration to the program; it hands the parent's environment to the child.
extern char** environ;

namespace jq::audio {

// argv must hold at least the program name. The pointer list borrows the strings' storage, which
// outlives the spawn call, and ends in the null pointer that the call requires.
int run_program(const std::vector<std::string>& argv, bool quiet) {
    std::vector<char*> args;
    args.reserve(argv.size() + 1);
    for (const auto& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    if (quiet) {
        // These redirections take effect in the child only; the parent's own output is untouched.
        posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    }
    pid_t pid = 0;
    const int err = posix_spawnp(&pid, args[0], &actions, nullptr, args.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // posix_spawnp returns its error instead of setting errno. Some systems report a program that
    // cannot be executed as exit status 127 instead, so callers should treat every nonzero result
    // as failure.
    if (err != 0) return -1;
    int status = 0;
    // A signal can interrupt the wait before the child ends, so that case is retried.
    while (waitpid(pid, &status, 0) < 0) {
        if (errno != EINTR) return -1;
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

void encode_ogg(const std::string& path, const Buffer& buf, int quality) {
    make_parent_dirs(path);
    const std::string wav = path + ".tmp.wav", tmp = path + ".tmp.ogg";
    write_wav(wav, buf);
    // Keeping 31 bits makes the number fit a signed 32-bit integer as well. The path is hashed as
    // spelled, so a relative and an absolute form give different serials.
    const auto serial = static_cast<std::uint32_t>(fnv1a(path.data(), path.size()) & 0x7fffffff);
    const int rc = run_program(
        {"oggenc", "-Q", "-q", std::to_string(quality), "-s", std::to_string(serial), "-o", tmp, wav});
    // Removed before the result is examined, so the WAV goes away on success and on failure.
    std::filesystem::remove(wav);
    if (rc != 0) {
        std::filesystem::remove(tmp);
        throw std::runtime_error("oggenc failed for " + path);
    }
    std::filesystem::rename(tmp, path);
}

Buffer decode_ogg(const std::string& path) {
    OggVorbis_File vf;
    if (ov_fopen(path.c_str(), &vf) != 0) throw std::runtime_error("cannot decode " + path);
    const vorbis_info* info = ov_info(&vf, -1);
    Buffer buf;
    // Rate and channel count are copied because info belongs to the decoder state that ov_clear
    // releases.
    buf.rate = static_cast<int>(info->rate);
    buf.channels = info->channels;
    int section = 0;
    for (;;) {
        float** pcm = nullptr;
        // Returns the number of frames, 0 at the end and a negative value on error. The samples
        // arrive as one array per channel and are interleaved below.
        const long n = ov_read_float(&vf, &pcm, 4096, &section);
        if (n < 0) {
            ov_clear(&vf);
            throw std::runtime_error("corrupt Ogg stream in " + path);
        }
        if (n == 0) break;
        for (long i = 0; i < n; ++i)
            for (int c = 0; c < buf.channels; ++c) buf.data.push_back(pcm[c][i]);
    }
    ov_clear(&vf);
    return buf;
}

ClipInfo measure_ogg(const std::string& name, const std::string& path, bool with_pitch) {
    const Buffer buf = decode_ogg(path);
    ClipInfo c;
    c.name = name;
    c.seconds = buf.seconds();
    c.peak = peak(buf);
    c.rms = rms(buf);
    c.pitch = with_pitch ? median_pitch(buf) : 0.0;
    c.pcm = pcm_hash(buf);
    const std::size_t ch = static_cast<std::size_t>(buf.channels), n = buf.frames();
    // With fewer than two frames, edge, seam and step stay 0.
    if (n > 1) {
        std::vector<float> steps;
        steps.reserve((n - 1) * ch);
        // Channels are handled separately so that a jump is never measured between left and right.
        // A last sample of 0.30 and a first of 0.05 give a seam of 0.25.
        for (std::size_t c2 = 0; c2 < ch; ++c2) {
            const float first = buf.data[c2], last = buf.data[(n - 1) * ch + c2];
            c.edge = std::max(
                {c.edge, static_cast<double>(std::fabs(first)), static_cast<double>(std::fabs(last))});
            c.seam = std::max(c.seam, static_cast<double>(std::fabs(last - first)));
            for (std::size_t i = 0; i + 1 < n; ++i)
                steps.push_back(std::fabs(buf.data[(i + 1) * ch + c2] - buf.data[i * ch + c2]));
        }
        // At least one step exists here, so k stays inside the list: 150 steps give index 148,
        // with one entry ranked above it.
        const auto k = static_cast<std::ptrdiff_t>(static_cast<double>(steps.size()) * 0.99);
        std::nth_element(steps.begin(), steps.begin() + k, steps.end());
        c.step = steps[static_cast<std::size_t>(k)];
    }
    // Size and hash come from the compressed bytes, unlike pcm, which depends on the decoded
    // samples.
    std::ifstream f(path, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
    c.file_size = bytes.size();
    c.file_hash = fnv1a(bytes.data(), bytes.size());
    return c;
}

void write_index(const std::string& path, const std::vector<ClipInfo>& clips) {
    make_parent_dirs(path);
    const std::string tmp = path + ".tmp";
    FILE* f = std::fopen(tmp.c_str(), "w");
    if (!f) throw std::runtime_error("cannot write " + path);
    std::fprintf(f,
                 "# name\tseconds\tpeak\trms\tpitch_hz\tedge\tseam\tstep\tpcm_hash\tfile_size\tfile_hash\n");
    // The argument order must match both the format and the heading line above.
    for (const auto& c : clips)
        std::fprintf(
            f, "%s\t%.4f\t%.4f\t%.4f\t%.1f\t%.4f\t%.4f\t%.4f\t%016" PRIx64 "\t%" PRIu64 "\t%016" PRIx64 "\n",
            c.name.c_str(), c.seconds, c.peak, c.rms, c.pitch, c.edge, c.seam, c.step, c.pcm, c.file_size,
            c.file_hash);
    // Closing first flushes the buffered text before the file takes its final name.
    std::fclose(f);
    std::filesystem::rename(tmp, path);
}

void make_parent_dirs(const std::string& file_path) {
    const auto dir = std::filesystem::path(file_path).parent_path();
    // A bare file name has an empty parent, which leaves nothing to create. Directories that
    // already exist are not an error.
    if (!dir.empty()) std::filesystem::create_directories(dir);
}

}  // namespace jq::audio
