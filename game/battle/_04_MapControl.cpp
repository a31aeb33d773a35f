/*
 * Swaps the battle background's sprite to suit a stage: MapOf gives picture 0 outside stages 4 to
 * 16 and picture 1 to 6 inside, so stage 7 loads "Image/Map/Map_2".
 */
#include "game/battle/_04_MapControl.h"

#include <array>
#include <string>

#include "engine/core/required.h"
#include "engine/core/widgets.h"

namespace jq {

int _04_MapControl::MapOf(int stage) {
    static constexpr std::array<int, 13> kRegion = {1, 1, 1, 2, 2, 3, 3, 3, 4, 4, 5, 5, 6};
    if (stage < 4 || stage > 16) return 0;
    return kRegion[static_cast<size_t>(stage - 4)];
}

void _04_MapControl::awake() { eng::required(m_Map, "MapControl", "the map object"); }

void _04_MapControl::ChangeMap(int x) {
    if (auto* img = m_Map->get<eng::Image>()) img->set_sprite("Image/Map/Map_" + std::to_string(MapOf(x)));
}

}  // namespace jq
