#pragma once

#include "engine/physics/Collider.h"

namespace Stage {

// A sheet of any outline, for ground that boxes do not fit. As a trigger volume, or on a body that is not kinematic,
// it stands for its convex hull.
class MeshCollider : public Collider {
public:
    // Data gives the corners in order, each as [x, z] or [x, y, z].
    struct Outline {
        MeshShape filled;
    };

    static void Describe(Type<MeshCollider>& type);

    Shape WorldShape() const override;

private:
    Outline m_outline;
};

}  // namespace Stage
