#pragma once
// Decodes pictures on worker threads while the window and its renderer are being made,
// so the first frame only has to upload them. Which pictures: the ones the previous
// launch's first frame drew, kept in a small list file beside the save, so the list
// follows the first screen without anybody maintaining it. A first launch (or a list
// that no longer matches) simply decodes on the spot as before.
#include <SDL.h>

#include <condition_variable>
#include <filesystem>
#include <map>
#include <mutex>
#include <string_view>
#include <thread>
#include <vector>

namespace eng {

// Whether every pixel of a surface is fully opaque (such pictures are drawn without
// blending).
bool surface_fully_opaque(SDL_Surface* s);

class PicturePrefetch {
public:
    struct Picture {
        SDL_Surface* surface = nullptr;  // owned by the caller once taken
        bool opaque = false;
    };

    // Starts decoding `files` (absolute paths, at most `max_files` different ones; a
    // repeated path is decoded once) on `threads` workers.
    explicit PicturePrefetch(std::vector<std::filesystem::path> files, int threads = 2,
                             size_t max_files = kMaxFiles);
    ~PicturePrefetch();
    PicturePrefetch(const PicturePrefetch&) = delete;
    PicturePrefetch& operator=(const PicturePrefetch&) = delete;

    // The decoded picture of a listed file, waiting for its worker if need be; an empty
    // picture for a file not in the list, one already taken, or one that failed to load.
    Picture take(const std::filesystem::path& file);

    // The list file: one path per line, relative to `root`. Lines that are absolute,
    // climb out of `root` with "..", do not name a .png, name no file or repeat an earlier
    // line are skipped, so a damaged or edited list can only make the prefetch smaller.
    // Only a regular file is read (a FIFO or a device in its place reads as no list), and
    // only its first kMaxListBytes.
    static std::vector<std::filesystem::path> read_list(const std::filesystem::path& list,
                                                        const std::filesystem::path& root);
    // The same from the list's text.
    static std::vector<std::filesystem::path> parse_list(std::string_view text,
                                                         const std::filesystem::path& root);
    // Writes the list (files outside `root` are left out); false when it cannot.
    static bool write_list(const std::filesystem::path& list, const std::filesystem::path& root,
                           const std::vector<std::filesystem::path>& files);

    static constexpr size_t kMaxFiles = 64;
    // 64 lines of well over 100 characters each.
    static constexpr size_t kMaxListBytes = size_t{16} * 1024;

private:
    void work();

    std::vector<std::filesystem::path> files_;
    std::mutex mutex_;
    std::condition_variable ready_;
    size_t next_ = 0;  // next file a worker takes up
    struct Entry {
        bool decoded = false;
        bool taken = false;
        Picture picture;
    };
    std::map<std::filesystem::path, Entry> entries_;
    std::vector<std::thread> workers_;
};

}  // namespace eng
