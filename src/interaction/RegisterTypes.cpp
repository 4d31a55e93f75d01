#include "interaction/RegisterTypes.h"

#include "engine/core/TypeRegistry.h"

namespace Wendrake::InteractionLayer {

void RegisterTypes([[maybe_unused]] Stage::TypeRegistry& types) {}

}  // namespace Wendrake::InteractionLayer
