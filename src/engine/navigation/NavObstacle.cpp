/*
 * Turns a component's box or cylinder into a world-space hole and tells the nav world when that
 * hole has changed enough to be carved again. The hole last accepted is kept and serves as the
 * yardstick for the next check.
 */
#include "engine/navigation/NavObstacle.h"

#include "engine/core/Type.h"
#include "engine/navigation/NavWorld.h"

namespace Stage {

void NavObstacle::Describe(Type<NavObstacle>& type) {
    type.Field("shape", &NavObstacle::shape).Field("center", &NavObstacle::center).Field("size", &NavObstacle::size);
}

void NavObstacle::OnEnable() {
    // Set before registering, because the world carves from `m_hole` and not from the live
    // transform.
    m_hole = WorldHole();
    NavWorld::Get().Add(*this);
}

void NavObstacle::OnDisable() {
    NavWorld::Get().Remove(*this);
}

NavHole NavObstacle::WorldHole() const {
    const NavBox box = NavBox::On(GetTransform(), center, size);
    if (shape == Form::Box) return {box, false};
    const float radius = std::max(box.halfExtents.x, box.halfExtents.z);
    return {{box.center, {radius, box.halfExtents.y, radius}}, true};
}

bool NavObstacle::Track() {
    constexpr float slack = 0.1f;
    const NavHole hole = WorldHole();
    const NavBox &now = hole.box, &before = m_hole.box;
    // An upper bound on how far a corner moved. It is measured from the last accepted hole, so
    // slow drift adds up.
    const float farthestShift = Distance(now.center, before.center) + Distance(now.halfExtents, before.halfExtents) +
                                Distance(now.right, before.right) * Length(now.halfExtents);
    if (hole.round == m_hole.round && !(farthestShift > slack)) return false;
    m_hole = hole;
    return true;
}

}  // namespace Stage
