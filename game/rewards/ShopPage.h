#pragma once
// The shop page: Korean foods for gold and crystals; its shelves come with the shop.
#include "engine/core/node.h"

namespace jq {

class ShopPage : public eng::Behaviour {};

}  // namespace jq
