/*
 * Decodes picture files on worker threads and hands each finished surface to one caller. The
 * constructor fills the entry map and starts the workers. A worker picks the next file under the
 * mutex, decodes it with the mutex released, then stores the result and wakes the waiters, while
 * take() blocks until its entry is marked decoded. The map gains no keys once workers run, so
 * iterators into it hold across a wait. The static functions turn a list file into checked paths
 * and write such a list back.
 */
#include "engine/sdl/sdl_prefetch.h"

#include <SDL_image.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <fstream>
#include <set>
#include <string>

namespace eng {

bool surface_fully_opaque(SDL_Surface* s) {
    if (!s->format->Amask) return true;
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
    // A failed conversion counts as not opaque: the picture is then blended, which costs time but
    // keeps its transparency.
    if (!rgba) return false;
    bool opaque = true;
    for (int y = 0; y < rgba->h && opaque; ++y) {
        const auto* row = static_cast<const Uint8*>(rgba->pixels) + y * rgba->pitch;
        for (int x = 0; x < rgba->w; ++x) {
            // RGBA32 fixes the byte order in memory, so alpha is the fourth byte on any machine:
            // for x = 2 it is byte 11 of the row.
            if (row[x * 4 + 3] != 255) {
                opaque = false;
                break;
            }
        }
    }
    SDL_FreeSurface(rgba);
    return opaque;
}

PicturePrefetch::PicturePrefetch(std::vector<std::filesystem::path> files, int threads, size_t max_files)
    : files_(std::move(files)) {
    // Each picture once: a repeated file would be decoded again into the same entry.
    std::vector<std::filesystem::path> unique;
    for (auto& f : files_) {
        if (unique.size() >= max_files) break;
        // The map copies the path as its key before the path is moved away. The limit counts
        // different paths: a, a, b, c with a limit of 2 keeps a and b, and take(c) later returns
        // an empty picture.
        if (entries_.try_emplace(f).second) unique.push_back(std::move(f));
    }
    files_ = std::move(unique);
    if (files_.empty()) return;
    IMG_Init(IMG_INIT_PNG);  // once, here, before the workers start
    for (int i = 0; i < threads; ++i) workers_.emplace_back([this] { work(); });
}

PicturePrefetch::~PicturePrefetch() {
    {
        std::lock_guard lock(mutex_);
        next_ = files_.size();  // nothing more is started
    }
    // A worker in the middle of a picture still finishes it, so joining can last one decode. After
    // the joins the entries can be read without the lock.
    for (auto& w : workers_) w.join();
    for (auto& [file, e] : entries_) {
        if (!e.taken && e.picture.surface) SDL_FreeSurface(e.picture.surface);
    }
}

void PicturePrefetch::work() {
    for (;;) {
        std::filesystem::path file;
        {
            std::lock_guard lock(mutex_);
            if (next_ < files_.size()) file = files_[next_++];
        }
        if (file.empty()) {
            SDL_TLSCleanup();  // SDL keeps an error text per thread; ours ends here
            return;
        }
        Picture p;
        p.surface = IMG_Load(file.c_str());
        if (p.surface) p.opaque = surface_fully_opaque(p.surface);
        {
            std::lock_guard lock(mutex_);
            Entry& e = entries_[file];
            e.picture = p;
            // Set after a failed load too; otherwise take() would wait forever for a broken file.
            e.decoded = true;
        }
        ready_.notify_all();
    }
}

PicturePrefetch::Picture PicturePrefetch::take(const std::filesystem::path& file) {
    std::unique_lock lock(mutex_);
    auto it = entries_.find(file);
    if (it == entries_.end() || it->second.taken) return {};
    // Waiting releases the mutex, which the worker needs to store its result.
    ready_.wait(lock, [&] { return it->second.decoded; });
    it->second.taken = true;
    return it->second.picture;
}

std::vector<std::filesystem::path> PicturePrefetch::parse_list(std::string_view text,
                                                               const std::filesystem::path& root) {
    std::vector<std::filesystem::path> out;
    std::set<std::filesystem::path> seen;
    while (out.size() < kMaxFiles && !text.empty()) {
        const size_t end = text.find('\n');
        const std::string line(text.substr(0, end));
        text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
        const std::filesystem::path rel(line);
        // A NUL would cut the path short where it is passed on as a C string, so the file opened
        // would not be the one checked.
        if (line.empty() || line.find('\0') != std::string::npos || rel.is_absolute() ||
            rel.extension() != ".png") {
            continue;
        }
        bool climbs = false;
        // Compared part by part: "a..b.png" passes, while "art/../b.png" is refused although it
        // stays under the root.
        for (const auto& part : rel) climbs = climbs || part == "..";
        if (climbs) continue;
        std::error_code ec;
        if (!std::filesystem::is_regular_file(root / rel, ec)) continue;
        if (seen.insert(root / rel).second) out.push_back(root / rel);
    }
    return out;
}

std::vector<std::filesystem::path> PicturePrefetch::read_list(const std::filesystem::path& list,
                                                              const std::filesystem::path& root) {
    // Not blocking on open, so a FIFO in the list's place cannot hold up the start; then
    // only a regular file is read, and only its first kMaxListBytes.
    const int fd = ::open(list.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) return {};
    std::string text;
    struct stat st {};
    if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode)) {
        text.resize(kMaxListBytes);
        size_t got = 0;
        // One read may return less than asked, so reading goes on until the buffer is full, the
        // file ends or an error other than EINTR comes; what was read by then is kept.
        while (got < text.size()) {
            const ssize_t n = ::read(fd, text.data() + got, text.size() - got);
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) break;
            got += static_cast<size_t>(n);
        }
        text.resize(got);
    }
    ::close(fd);
    return parse_list(text, root);
}

bool PicturePrefetch::write_list(const std::filesystem::path& list, const std::filesystem::path& root,
                                 const std::vector<std::filesystem::path>& files) {
    const std::filesystem::path tmp = list.string() + ".new";
    {
        std::ofstream out(tmp, std::ios::trunc);
        if (!out) return false;
        for (const auto& f : files) {
            // With root /a, /a/b/c.png becomes b/c.png, while /d/e.png becomes ../d/e.png and is
            // left out.
            const std::filesystem::path rel = f.lexically_relative(root);
            if (rel.empty() || *rel.begin() == "..") continue;
            out << rel.generic_string() << '\n';
        }
        // Flushed and closed before the rename, so a failed write leaves the old list in place.
        if (!out.flush()) return false;
    }
    std::error_code ec;
    std::filesystem::rename(tmp, list, ec);  // a whole list or the old one, never half
    return !ec;
}

}  // namespace eng
