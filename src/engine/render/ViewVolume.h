#pragma once

#include <array>

#include "engine/maths/Maths.h"

namespace Stage {

// The part of the world that a camera has in view.
class ViewVolume {
public:
    explicit ViewVolume(const Mat4& viewProjection) {
        const Mat4 rows = glm::transpose(viewProjection);
        for (int axis = 0; axis < 3; ++axis) {
            m_planes[2 * axis] = rows[3] + rows[axis];
            m_planes[2 * axis + 1] = rows[3] - rows[axis];
        }
    }

    // May also be true of a box just beyond an edge; never of one that is not a number.
    bool Touches(const Bounds& box) const {
        const Vec3 center = box.Center(), reach = box.max - center;
        return std::ranges::all_of(m_planes, [&](const Vec4& plane) {
            const Vec3 inwards(plane);
            return Dot(inwards, center) + Dot(glm::abs(inwards), reach) + plane.w >= 0;
        });
    }

private:
    std::array<Vec4, 6> m_planes;
};

}  // namespace Stage
