#pragma once
// Which pictures of a resource set have no transparent pixel, decoded once each: what
// the overdraw checks need without a renderer.
#include <unordered_map>

#include "engine/core/resources.h"

namespace eng {

class PictureOpacity {
public:
    explicit PictureOpacity(const Resources& resources) : res_(resources) {}
    // Whether picture `id` (a resource id) is fully opaque; false when it can't be read.
    bool opaque(int id);

private:
    const Resources& res_;
    std::unordered_map<int, bool> known_;
};

}  // namespace eng
