#pragma once
// The adventure page: the stage map; its stage entries come with the stage map.
#include "engine/core/node.h"

namespace jq {

class Page_Battle : public eng::Behaviour {};

}  // namespace jq
