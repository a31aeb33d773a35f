#include "game/presentation/Localization.h"

namespace jq {

const std::string& Localization::text_for(int language) const { return Local[language == 1 ? 1 : 0]; }

}  // namespace jq
