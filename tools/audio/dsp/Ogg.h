#pragma once
// Running helper programs, Ogg Vorbis encoding (oggenc) and decoding
// (libvorbisfile), and the index of generated clips that the tests read.
#include <cstdint>
#include <string>
#include <vector>

#include "tools/audio/dsp/Audio.h"

namespace jq::audio {

// Runs a program found on PATH with the given argument vector (argv[0] is the
// program) and waits for it; no shell is involved. Returns the exit status,
// or -1 when it could not be started or was killed. stdout/stderr of the
// child are sent to /dev/null when quiet is set.
int run_program(const std::vector<std::string>& argv, bool quiet = true);

// Writes buf as Ogg Vorbis at path: a temporary WAV beside it is encoded by
// `oggenc -Q -q <quality>` into a temporary file that is then renamed, so a
// half-written clip never carries the final name. Throws on failure.
// The stream serial number is derived from path so that a rebuild writes the
// same bytes.
void encode_ogg(const std::string& path, const Buffer& buf, int quality);

// Decodes a whole Ogg Vorbis file. Throws on failure.
Buffer decode_ogg(const std::string& path);

// One generated clip as the index records it. The file fields let a reader
// confirm that the entry describes the file on disk.
struct ClipInfo {
    std::string name;       // resource name, e.g. "Jieun/Jieun_Skill_1" or "Vos/kaga"
    double seconds = 0;     // decoded length
    double peak = 0;        // decoded peak, 1.0 = full scale
    double rms = 0;         // decoded RMS of the whole clip
    double pitch = 0;       // median fundamental in Hz (voices only; 0 elsewhere)
    double edge = 0;        // larger of |first sample| and |last sample|
    double seam = 0;        // largest jump from the last frame back to the first (a loop's seam)
    double step = 0;        // 99th percentile of the jumps between neighbouring frames
    std::uint64_t pcm = 0;  // pcm_hash of the decoded samples
    std::uint64_t file_size = 0;
    std::uint64_t file_hash = 0;  // fnv1a of the file's bytes
};

// Decodes the Ogg file just written and measures it.
ClipInfo measure_ogg(const std::string& name, const std::string& path, bool with_pitch);

// The index is a text file, one clip a line, tab-separated in the field order
// of ClipInfo, hashes in hex; lines starting with '#' are comments.
void write_index(const std::string& path, const std::vector<ClipInfo>& clips);

// mkdir -p for the directory part of a file path.
void make_parent_dirs(const std::string& file_path);

}  // namespace jq::audio
