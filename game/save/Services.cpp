/*
 * Binds references into the engine, which must outlive the bundle.
 */
#include "game/save/Services.h"

#include "engine/core/engine.h"

namespace jq {

Services Services::of(eng::Engine& engine) { return {Save(engine.store()), engine.random(), engine.log()}; }

}  // namespace jq
