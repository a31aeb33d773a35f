/*
 * Keeps each scene's list of first-frame pictures up to date and feeds the lists to prefetches.
 * When a scene not yet recorded in this run comes up, before_present asks the platform to record
 * the next frame; after_present, called once that frame is out, collects the paths and stores
 * them. The first recording to finish also starts the background prefetch.
 */
#include "engine/sdl/sdl_scene_pictures.h"

#include <cctype>
#include <vector>

namespace eng {

namespace {
constexpr const char* kPrefix = "first-frame-";
constexpr const char* kSuffix = ".txt";
}  // namespace

ScenePictures::ScenePictures(std::filesystem::path data, std::filesystem::path res, std::string first_scene)
    : data_(std::move(data)), res_(std::move(res)), first_(std::move(first_scene)) {}

std::filesystem::path ScenePictures::list_file(const std::string& scene) const {
    std::string name;
    // Each other byte turns into '_': "map 2-1" gives "first-frame-map_2_1.txt". The cast matters
    // because isalnum is undefined for negative char values.
    for (char c : scene) name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
    return data_ / (kPrefix + name + kSuffix);
}

std::unique_ptr<PicturePrefetch> ScenePictures::start_first() const {
    return std::make_unique<PicturePrefetch>(PicturePrefetch::read_list(list_file(first_), res_));
}

void ScenePictures::before_present(SdlPlatform& platform, const std::string& scene) {
    if (scene == shown_) return;
    shown_ = scene;
    if (recorded_.count(scene)) return;
    recording_ = scene;
    platform.record_next_frame();
}

void ScenePictures::after_present(SdlPlatform& platform) {
    if (recording_.empty()) return;
    const std::vector<std::filesystem::path> drawn = platform.recorded_pictures();
    const std::filesystem::path list = list_file(recording_);
    // The comparison includes order, so the same pictures drawn in another order rewrite the list.
    if (drawn != PicturePrefetch::read_list(list, res_)) PicturePrefetch::write_list(list, res_, drawn);
    recorded_.insert(recording_);
    recording_.clear();
    if (!background_started_) start_background(platform, list, drawn);
}

void ScenePictures::start_background(SdlPlatform& platform, const std::filesystem::path& first_list,
                                     const std::vector<std::filesystem::path>& first_drawn) {
    background_started_ = true;
    // Every other scene's list, on one worker so the first scene's frames keep their pace;
    // pictures the first scene already drew are left out.
    std::set<std::filesystem::path> seen(first_drawn.begin(), first_drawn.end());
    std::vector<std::filesystem::path> files;
    std::error_code ec;
    // With ec given, a directory that cannot be opened yields no entries instead of throwing.
    for (const auto& entry : std::filesystem::directory_iterator(data_, ec)) {
        const std::string name = entry.path().filename().string();
        const bool a_list = name.rfind(kPrefix, 0) == 0 && entry.path().extension() == kSuffix;
        if (!a_list || entry.path() == first_list) continue;
        for (const auto& f : PicturePrefetch::read_list(entry.path(), res_)) {
            // Size is tested first, so a full batch adds nothing more to seen; insert().second is
            // false for a picture already listed.
            if (files.size() < PicturePrefetch::kMaxFiles * 4 && seen.insert(f).second) files.push_back(f);
        }
    }
    const size_t most = files.size();
    if (!files.empty()) platform.add_prefetch(std::make_unique<PicturePrefetch>(std::move(files), 1, most));
}

}  // namespace eng
