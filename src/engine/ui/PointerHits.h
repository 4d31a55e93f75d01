#pragma once

#include "engine/ui/PointerEvent.h"

namespace Stage {

// The topmost graphic that takes the pointer. Failing that, the nearest collider in the main camera's view that has a
// pointer handler on its object or, unless it is a trigger volume, above it: other colliders let the pointer through.
PointerHit HitAt(Vec2 screenPoint);

}  // namespace Stage
