#include "toolkit/RegisterTypes.h"

#include "engine/core/TypeRegistry.h"

namespace Wendrake::ToolkitLayer {

void RegisterTypes([[maybe_unused]] Stage::TypeRegistry& types) {}

}  // namespace Wendrake::ToolkitLayer
