/*
 * Turns whatever language value comes in into index 0 or 1, so even a negative one stays inside
 * the array; the reference returned points into this object.
 */
#include "game/presentation/Localization.h"

namespace jq {

const std::string& Localization::text_for(int language) const { return by_language[language == 1 ? 1 : 0]; }

}  // namespace jq
