#include "world/RegisterTypes.h"

#include "engine/core/TypeRegistry.h"

namespace Wendrake::WorldLayer {

void RegisterTypes([[maybe_unused]] Stage::TypeRegistry& types) {}

}  // namespace Wendrake::WorldLayer
