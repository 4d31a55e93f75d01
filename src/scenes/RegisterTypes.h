#pragma once

namespace Stage {
class TypeRegistry;
}

namespace Wendrake::ScenesLayer {

// Makes this layer's types known to scene files.
void RegisterTypes(Stage::TypeRegistry& types);

}  // namespace Wendrake::ScenesLayer
