#pragma once

#include "engine/navigation/NavPath.h"

namespace Stage {

// How an agent walks. A change takes effect in the next frame.
struct NavGait {
    float radius = 0.4f;  // kept clear of other agents; the distance from walls is the surface's
    float speed = 3.5f;
    float acceleration = 8;
    float stoppingDistance = 0;
    bool autoBraking = true;  // slows down towards the end of its path
    bool avoidance = true;    // steps round other agents, and gives way when they press
    AreaMask areaMask = allAreas;
};

}  // namespace Stage
