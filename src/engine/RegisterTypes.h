#pragma once

namespace Stage {

class TypeRegistry;

// Makes the engine's components and stock actions known to scene files.
void RegisterTypes(TypeRegistry& types);

}  // namespace Stage
