#pragma once

namespace Stage {
class TypeRegistry;
}

namespace Wendrake::WorldLayer {

// Makes this layer's types known to scene files.
void RegisterTypes(Stage::TypeRegistry& types);

}  // namespace Wendrake::WorldLayer
