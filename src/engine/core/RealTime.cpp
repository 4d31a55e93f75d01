/*
 * Picks real or game time for a component by whether a RealTime stands on its object or above.
 */
#include "engine/core/RealTime.h"

#include "engine/Stage.h"

namespace Stage {

bool RealTime::Covers(const Component& component) {
    return static_cast<bool>(component.GetComponentInParents<RealTime>());
}

float RealTime::DeltaFor(const Component& component) {
    return Covers(component) ? Time::RealDelta() : Time::Delta();
}

}  // namespace Stage
