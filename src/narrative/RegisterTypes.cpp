#include "narrative/RegisterTypes.h"

#include "engine/core/TypeRegistry.h"

namespace Wendrake::NarrativeLayer {

void RegisterTypes([[maybe_unused]] Stage::TypeRegistry& types) {}

}  // namespace Wendrake::NarrativeLayer
