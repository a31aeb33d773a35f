#pragma once
// Remembers, for each scene, the pictures its first frame drew (a list file per scene
// beside the save) and decodes them ahead of time on the next launch: the first scene's
// while the window opens, the other scenes' in the background once the first frame is
// up, so entering them later only uploads their pictures.
#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/sdl/sdl_platform.h"
#include "engine/sdl/sdl_prefetch.h"

namespace eng {

class ScenePictures {
public:
    ScenePictures(std::filesystem::path data, std::filesystem::path res, std::string first_scene);

    // The first scene's pictures, decoding from now on (hand them to the platform).
    std::unique_ptr<PicturePrefetch> start_first() const;
    // Around each presented frame, with the scene it shows.
    void before_present(SdlPlatform& platform, const std::string& scene);
    void after_present(SdlPlatform& platform);

    // The list file of a scene: "first-frame-<name>.txt", the name kept to letters,
    // digits and '_'.
    std::filesystem::path list_file(const std::string& scene) const;

private:
    // After the first scene's first frame: the other scenes' pictures, on one worker.
    void start_background(SdlPlatform& platform, const std::filesystem::path& first_list,
                          const std::vector<std::filesystem::path>& first_drawn);

    std::filesystem::path data_, res_;
    std::string first_;
    std::string shown_;               // the scene of the last presented frame
    std::string recording_;           // the scene whose first frame is being recorded
    std::set<std::string> recorded_;  // scenes recorded in this run (a second visit finds
                                      // its pictures cached and would record too few)
    bool background_started_ = false;
};

}  // namespace eng
