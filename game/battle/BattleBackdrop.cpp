/*
 * Picks the battle's map picture: the stage number becomes a region number, which completes the
 * sprite's name.
 */
#include "game/battle/BattleBackdrop.h"

#include <array>
#include <string>

#include "engine/core/required.h"
#include "engine/core/widgets.h"

namespace jq {

int BattleBackdrop::map_of(int stage) {
    static constexpr std::array<int, 13> kRegion = {1, 1, 1, 2, 2, 3, 3, 3, 4, 4, 5, 5, 6};
    if (stage < 4 || stage > 16) return 0;
    // The table starts at stage 4, so stage 9 reads index 5, region 3.
    return kRegion[static_cast<size_t>(stage - 4)];
}

void BattleBackdrop::awake() { eng::required(map_node, "MapControl", "the map object"); }

void BattleBackdrop::show_map_for(int x) {
    if (auto* img = map_node->get<eng::Image>())
        img->set_sprite("Image/Map/Map_" + std::to_string(map_of(x)));
}

}  // namespace jq
