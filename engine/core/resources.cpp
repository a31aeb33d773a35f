/*
 * Turns resource paths into files under the root folder and remembers each answer, found or not. A
 * picture becomes an id, its index in a list that only grows, so ids stay valid; its size comes
 * from the PNG header without decoding pixels. Sounds map straight to a file. Both lookups report
 * failures through one function, which keeps repeats out of the log.
 */
#include "engine/core/resources.h"

#include <array>
#include <fstream>

#include "engine/core/log.h"

namespace eng {

Vec2 png_size(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::array<unsigned char, 24> h{};
    if (!in.read(reinterpret_cast<char*>(h.data()), h.size())) return {0, 0};
    static constexpr std::array<unsigned char, 8> kSig = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};
    for (size_t i = 0; i < kSig.size(); ++i) {
        if (h[i] != kSig[i]) return {0, 0};
    }
    // PNG stores numbers highest byte first: 00 00 01 00 is 256. The casts come before the shifts
    // because a byte of 0x80 or more, shifted by 24, would overflow a signed int.
    auto be32 = [&](size_t at) {
        return static_cast<uint32_t>(h[at]) << 24 | static_cast<uint32_t>(h[at + 1]) << 16 |
               static_cast<uint32_t>(h[at + 2]) << 8 | static_cast<uint32_t>(h[at + 3]);
    };
    return {static_cast<float>(be32(16)), static_cast<float>(be32(20))};
}

Resources::Resources(std::filesystem::path root, Log& log) : root_(std::move(root)), log_(log) {}

void Resources::report_missing(const std::string& what, const std::string& path) {
    // The kind is part of the key, so a path missing both as picture and as sound is reported
    // twice.
    if (missing_set_.insert(what + ":" + path).second) {
        missing_.push_back(path);
        log_.line("missing " + what + ": " + path);
    }
}

int Resources::image(const std::string& path) {
    if (auto it = image_ids_.find(path); it != image_ids_.end()) return it->second;
    std::filesystem::path file = root_ / (path + ".png");
    std::error_code ec;
    int id = -1;
    if (!path.empty() && path.find("..") == std::string::npos && std::filesystem::is_regular_file(file, ec)) {
        const Vec2 sz = png_size(file);
        if (sz.x > 0 && sz.y > 0) {
            id = static_cast<int>(images_.size());
            images_.push_back({path, file, sz});
        }
    }
    if (id < 0) report_missing("picture", path);
    // Failures are stored too, so a file added later is not noticed.
    image_ids_[path] = id;
    return id;
}

std::filesystem::path Resources::image_file_2x(int id) const {
    // The id must be one that image() found; -1 would index outside the list.
    const auto& img = images_[static_cast<size_t>(id)];
    std::filesystem::path f = root_ / (img.path + "@2x.png");
    std::error_code ec;
    return std::filesystem::is_regular_file(f, ec) ? f : img.file;
}

Vec2 Resources::image_size(int id) const {
    if (id < 0 || static_cast<size_t>(id) >= images_.size()) return {64, 64};
    return images_[static_cast<size_t>(id)].size;
}

std::filesystem::path Resources::sound(const std::string& path) {
    if (auto it = sounds_.find(path); it != sounds_.end()) return it->second;
    std::filesystem::path found;
    if (!path.empty() && path.find("..") == std::string::npos) {
        for (const char* ext : {".ogg", ".wav"}) {
            std::filesystem::path f = root_ / (path + ext);
            std::error_code ec;
            if (std::filesystem::is_regular_file(f, ec)) {
                found = f;
                break;
            }
        }
    }
    if (found.empty()) report_missing("sound", path);
    sounds_[path] = found;
    return found;
}

}  // namespace eng
