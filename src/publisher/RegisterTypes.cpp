#include "publisher/RegisterTypes.h"

#include "engine/core/TypeRegistry.h"

namespace Wendrake::PublisherLayer {

void RegisterTypes([[maybe_unused]] Stage::TypeRegistry& types) {}

}  // namespace Wendrake::PublisherLayer
