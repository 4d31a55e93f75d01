#include "engine/RegisterTypes.h"

#include "engine/core/TypeRegistry.h"

namespace Stage {

void RegisterTypes([[maybe_unused]] TypeRegistry& types) {}

}  // namespace Stage
