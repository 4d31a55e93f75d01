#pragma once

#include <vector>

#include "engine/maths/Maths.h"

namespace Stage {

// Bit n allows area n. Ground that no `NavArea` marks is area 0.
using AreaMask = int;
inline constexpr AreaMask allAreas = -1;
inline constexpr int navAreaCount = 16;

enum class NavPathStatus {
    Complete,
    Partial,  // ends as near to the goal as the ground allows
    Invalid,  // the start or the goal is not on the nav mesh
};

struct NavPath {
    NavPathStatus status = NavPathStatus::Invalid;
    std::vector<Vec3> corners;  // the start, every turn, the end

    float Length() const {
        float length = 0;
        for (size_t i = 1; i < corners.size(); ++i) length += glm::distance(corners[i - 1], corners[i]);
        return length;
    }
};

}  // namespace Stage
