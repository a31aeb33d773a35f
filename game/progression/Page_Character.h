#pragma once
// The heroes page: the roster of the six heroes, their values and skills; its cards come with the roster.
#include "engine/core/node.h"

namespace jq {

class Page_Character : public eng::Behaviour {};

}  // namespace jq
