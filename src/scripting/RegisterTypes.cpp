#include "scripting/RegisterTypes.h"

#include "engine/core/TypeRegistry.h"

namespace Wendrake::ScriptingLayer {

void RegisterTypes([[maybe_unused]] Stage::TypeRegistry& types) {}

}  // namespace Wendrake::ScriptingLayer
