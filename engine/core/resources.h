#pragma once
// Resources by path. The game asks for "Character/Jieun" or "SE/Touch"; the build
// made the files under the resource folder: pictures as "<path>.png" (and
// "<path>@2x.png" for dense screens), sounds as "<path>.ogg" or "<path>.wav".
// A missing resource logs one line and gives a placeholder (a visible picture, or
// silence); it never stops the game.
#include <filesystem>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/core/math.h"

namespace eng {

class Log;

class Resources {
public:
    Resources(std::filesystem::path root, Log& log);

    const std::filesystem::path& root() const { return root_; }

    // Picture id for drawing; -1 when the picture is missing (logged once).
    int image(const std::string& path);
    const std::string& image_path(int id) const { return images_[static_cast<size_t>(id)].path; }
    const std::filesystem::path& image_file(int id) const { return images_[static_cast<size_t>(id)].file; }
    std::filesystem::path image_file_2x(int id) const;
    // Size in canvas units (pixels of the 1x picture); a missing picture is 64x64.
    Vec2 image_size(int id) const;
    size_t image_count() const { return images_.size(); }

    // File of a sound; empty when missing (logged once).
    std::filesystem::path sound(const std::string& path);

    const std::vector<std::string>& missing() const { return missing_; }

private:
    struct Image {
        std::string path;
        std::filesystem::path file;
        Vec2 size;
    };
    void report_missing(const std::string& what, const std::string& path);

    std::filesystem::path root_;
    Log& log_;
    std::vector<Image> images_;
    std::unordered_map<std::string, int> image_ids_;
    std::unordered_map<std::string, std::filesystem::path> sounds_;
    std::unordered_set<std::string> missing_set_;
    std::vector<std::string> missing_;
};

// Width and height of a PNG, read from its header; {0,0} when it is not a PNG.
Vec2 png_size(const std::filesystem::path& file);

}  // namespace eng
