#pragma once

#include "engine/core/Component.h"

namespace Stage {

// Puts what stands on and below its object on the real clock, so that it keeps going while game time is stopped, as
// a pause menu must.
class RealTime : public Component {
public:
    static bool Covers(const Component& component);
    // The length of this frame on the clock that the component runs by.
    static float DeltaFor(const Component& component);
};

}  // namespace Stage
