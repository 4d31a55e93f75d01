#pragma once

#include "engine/core/TypeRegistry.h"

namespace Wendrake {

// Every layer's types: all that the game's content may name.
Stage::TypeRegistry GameTypes();

}  // namespace Wendrake
