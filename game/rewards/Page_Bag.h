#pragma once
// The bag page: the items the player holds; its slots come with the bag.
#include "engine/core/node.h"

namespace jq {

class Page_Bag : public eng::Behaviour {};

}  // namespace jq
