/*
 * Stores each pose relative to the parent and derives the world pose on demand. A setter marks the
 * transform and all below it stale; the next read works the pose out again, parents first. The
 * marking stops at a transform that is already stale, which relies on a fresh transform never
 * having a stale one above it.
 */
#include "engine/core/Transform.h"

#include "engine/core/Object.h"
#include "engine/core/RuntimeParts.h"
#include "engine/core/Scene.h"

namespace Stage {
namespace {

// Dividing (6, 4, 5) by (2, 0, 5) gives (3, 0, 1): a flattened axis yields 0 instead of infinity
// or NaN.
Vec3 DivideOrZero(const Vec3& value, const Vec3& divisor) {
    const auto divide = [&](int axis) { return divisor[axis] == 0 ? 0 : value[axis] / divisor[axis]; };
    return {divide(0), divide(1), divide(2)};
}

}  // namespace

// The fields are bound to the members directly, past the setters, so `OnFieldsChanged` has to do
// the invalidating. The `SetParent` wrapper leaves out `keep`, so calls from data keep the world
// pose.
void Transform::Describe(Type<Transform>& type) {
    type.Field("position", &Transform::m_localPosition)
        .Field("rotation", &Transform::m_localRotation)
        .Field("scale", &Transform::m_localScale)
        .Operation("SetPosition", &Transform::SetPosition)
        .Operation("SetLocalPosition", &Transform::SetLocalPosition)
        .Operation("SetLocalRotation", &Transform::SetLocalRotation)
        .Operation("SetLocalScale", &Transform::SetLocalScale)
        .Operation(
            "SetParent", +[](Transform& transform, Ref<Transform> parent) { transform.SetParent(parent); });
}

void Transform::SetRotation(const Quat& rotation) {
    // Takes the parent's rotation out of the wanted one. Normalizing keeps rounding errors from
    // building up.
    SetLocalRotation(glm::normalize(m_parent ? Inverse(m_parent->Rotation()) * rotation : rotation));
}

void Transform::LookAt(const Vec3& point, const Vec3& up) {
    if (const Vec3 direction = point - Position(); !IsZero(direction)) SetRotation(LookRotation(direction, up));
}

// Undoes the parents' poses from the root down, then its own position, rotation and scale in that
// order. Unrotated at (1, 0, 0) with scale 2, the point (5, 0, 0) becomes (2, 0, 0).
Vec3 Transform::PointToLocal(const Vec3& point) const {
    const Vec3 inParent = m_parent ? m_parent->PointToLocal(point) : point;
    return DivideOrZero(Inverse(m_localRotation) * (inParent - m_localPosition), m_localScale);
}

void Transform::WorkOutWorldPose() const {
    m_world.matrix = PoseMatrix(m_localPosition, m_localRotation, m_localScale);
    m_world.rotation = m_localRotation;
    if (m_parent) {
        // `World` refreshes a stale parent first, which keeps the rule that nothing fresh hangs
        // below something stale.
        const WorldPose& above = m_parent->World();
        m_world.matrix = above.matrix * m_world.matrix;
        m_world.rotation = above.rotation * m_localRotation;
    }
    // Counts recalculations, not changes: several setter calls between two reads raise it once.
    ++m_world.version;
    m_stale = false;
}

void Transform::MarkStale() {
    m_stale = true;
    for (Transform* child : m_children) child->Invalidate();
}

void Transform::SetParent(Ref<Transform> parent, Keep keep) {
    if (parent.Get() == m_parent) return;
    // A loop in the hierarchy would leave the recursive walks up and down without an end.
    if (parent && parent->IsWithin(*this)) throw std::invalid_argument("An object cannot be put inside itself");

    if (keep == Keep::WorldPose) {
        // Read while the old parent still applies. The local values are then fitted to the new one
        // before the move: a world scale of 6 under a parent of scale 2 becomes 3.
        const Vec3 position = Position();
        const Quat rotation = Rotation();
        const Vec3 scale = WorldScale();
        SetLocalPosition(parent ? parent->PointToLocal(position) : position);
        SetLocalRotation(parent ? Inverse(parent->Rotation()) * rotation : rotation);
        SetLocalScale(parent ? DivideOrZero(scale, parent->WorldScale()) : scale);
    }
    Scene& scene = (parent ? parent->GetObject() : GetObject()).GetScene();
    RuntimeParts::Current().lifecycle.Move(*this, parent.Get(), scene);
}

bool Transform::IsWithin(const Transform& ancestor) const {
    return this == &ancestor || (m_parent && m_parent->IsWithin(ancestor));
}

Ref<Transform> Transform::Find(std::string_view path) {
    if (path.empty()) return this;
    const std::string_view name = path.substr(0, path.find('/'));
    const std::string_view rest = path.substr(std::min(name.size() + 1, path.size()));
    for (Transform* child : m_children) {
        if (child->Name() != name) continue;
        // Goes on to the next child of the same name when the rest is not found below this one, so
        // "A/B" succeeds even if only the second A holds a B.
        if (const Ref<Transform> found = child->Find(rest)) return found;
    }
    return {};
}

std::vector<Transform*>& Transform::Siblings() const {
    return m_parent ? m_parent->m_children : GetObject().GetScene().m_roots;
}

void Transform::SetSiblingIndex(int index) {
    std::vector<Transform*>& siblings = Siblings();
    if (!std::erase(siblings, this)) return;
    // The index counts among the others, as this one is already taken out: in A, B, C, moving A to
    // 2 gives B, C, A. A negative index puts it first.
    siblings.insert(siblings.begin() + Clamp(index, 0, static_cast<int>(siblings.size())), this);
    Lifecycle::AnnounceChildren(m_parent);
}

}  // namespace Stage
