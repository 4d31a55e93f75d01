#pragma once

namespace Stage {
class TypeRegistry;
}

namespace Wendrake::PublisherLayer {

// Makes this layer's types known to scene files.
void RegisterTypes(Stage::TypeRegistry& types);

}  // namespace Wendrake::PublisherLayer
