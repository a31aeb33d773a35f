/*
 * Tells whether a picture has no transparent pixel by decoding its file once and remembering the
 * answer by id.
 */
#include "engine/sdl/sdl_opacity.h"

#include <SDL_image.h>

#include "engine/sdl/sdl_prefetch.h"

namespace eng {

bool PictureOpacity::opaque(int id) {
    if (id < 0 || static_cast<size_t>(id) >= res_.image_count()) return false;
    if (auto it = known_.find(id); it != known_.end()) return it->second;
    bool solid = false;
    if (SDL_Surface* s = IMG_Load(res_.image_file(id).c_str())) {
        solid = surface_fully_opaque(s);
        SDL_FreeSurface(s);
    }
    // Files that can't be read are remembered as not opaque.
    known_[id] = solid;
    return solid;
}

}  // namespace eng
