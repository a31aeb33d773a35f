#include "game/presentation/Localization.h"

namespace jq {

const std::string& Localization::text_for(int language) const { return local[language == 1 ? 1 : 0]; }

}  // namespace jq
