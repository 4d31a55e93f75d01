#pragma once

#include "engine/core/Component.h"

namespace Helper::Animation {

// Keeps the tweens and widgets on and below its object going while game time is stopped, as a pause menu must.
class RealTime : public Stage::Component {
public:
    static bool Covers(const Stage::Component& component);
    // The length of this frame on the clock that the component runs by.
    static float DeltaFor(const Stage::Component& component);
};

}  // namespace Helper::Animation
