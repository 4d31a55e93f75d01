#include "toolkit/RegisterTypes.h"

#include "engine/core/TypeRegistry.h"
#include "toolkit/utilities/Social.h"

namespace Wendrake::ToolkitLayer {

void RegisterTypes([[maybe_unused]] Stage::TypeRegistry& types) {
    types.Add<Helper::Social::Social>();
}

}  // namespace Wendrake::ToolkitLayer
