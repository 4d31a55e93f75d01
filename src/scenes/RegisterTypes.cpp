#include "scenes/RegisterTypes.h"

#include "engine/core/TypeRegistry.h"

namespace Wendrake::ScenesLayer {

void RegisterTypes([[maybe_unused]] Stage::TypeRegistry& types) {}

}  // namespace Wendrake::ScenesLayer
