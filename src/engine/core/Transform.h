#pragma once

#include <span>

#include "engine/core/Component.h"
#include "engine/maths/Rotations.h"

namespace Stage {

// What a new parent leaves as it was.
enum class Keep { WorldPose, LocalPose };

// An object's place in space and in the hierarchy. Every object has exactly one, its first component.
// World values are worked out when they are asked for.
class Transform final : public Component {
public:
    static void Describe(Type<Transform>& type);

    const Vec3& LocalPosition() const { return m_localPosition; }
    const Quat& LocalRotation() const { return m_localRotation; }
    const Vec3& LocalScale() const { return m_localScale; }
    Vec3 LocalEulerAngles() const { return Stage::EulerAngles(m_localRotation); }
    void SetLocalPosition(const Vec3& position) {
        m_localPosition = position;
        Invalidate();
    }
    void SetLocalRotation(const Quat& rotation) {
        m_localRotation = rotation;
        Invalidate();
    }
    void SetLocalScale(const Vec3& scale) {
        m_localScale = scale;
        Invalidate();
    }
    void SetLocalEulerAngles(const Vec3& angles) { SetLocalRotation(Euler(angles)); }

    Vec3 Position() const { return m_parent ? PositionOf(Matrix()) : m_localPosition; }
    Quat Rotation() const { return m_parent ? World().rotation : m_localRotation; }
    // Exact unless a rotated object stands under an unevenly scaled one.
    Vec3 WorldScale() const { return m_parent ? m_parent->WorldScale() * m_localScale : m_localScale; }
    Vec3 EulerAngles() const { return Stage::EulerAngles(Rotation()); }
    void SetPosition(const Vec3& position) { SetLocalPosition(m_parent ? m_parent->PointToLocal(position) : position); }
    void SetRotation(const Quat& rotation);
    void SetEulerAngles(const Vec3& angles) { SetRotation(Euler(angles)); }

    Vec3 Right() const { return Rotation() * Axis::right; }
    Vec3 Up() const { return Rotation() * Axis::up; }
    Vec3 Forward() const { return Rotation() * Axis::forward; }
    // Does nothing for a point at its own position.
    void LookAt(const Vec3& point, const Vec3& up = Axis::up);

    // From local to world space.
    const Mat4& Matrix() const { return World().matrix; }
    Vec3 PointToWorld(const Vec3& point) const { return Matrix() * Vec4(point, 1); }
    // An axis that is scaled to nothing gives 0.
    Vec3 PointToLocal(const Vec3& point) const;
    Vec3 DirectionToWorld(const Vec3& direction) const { return Rotation() * direction; }
    Vec3 DirectionToLocal(const Vec3& direction) const { return Inverse(Rotation()) * direction; }
    // Differs from its last answer whenever the world pose was set in between, here or above.
    std::uint32_t PoseVersion() const { return World().version; }

    Ref<Transform> Parent() const { return m_parent; }
    // An empty parent makes it a root of its scene. It becomes the last child, and moves to the parent's scene.
    void SetParent(Ref<Transform> parent, Keep keep = Keep::WorldPose);
    Transform& Root() { return m_parent ? m_parent->Root() : *this; }
    // Also true of `ancestor` itself.
    bool IsWithin(const Transform& ancestor) const;

    // The list itself: copy it first when the loop may add, move or destroy children.
    std::span<Transform* const> Children() const { return m_children; }
    int ChildCount() const { return static_cast<int>(m_children.size()); }
    // Throws for an index outside the children.
    Transform& Child(int index) const { return *m_children.at(index); }
    // By a path of names, such as "Buttons/Force Button"; inactive objects are found too.
    Ref<Transform> Find(std::string_view path);
    // An index past the end makes it the last.
    void SetSiblingIndex(int index);

    void OnFieldsChanged() override { Invalidate(); }

private:
    friend class Lifecycle;
    friend class Object;
    friend class Scene;

    struct WorldPose {
        Mat4 matrix;
        Quat rotation;
        std::uint32_t version = 0;
    };

    const WorldPose& World() const {
        if (m_stale) WorkOutWorldPose();
        return m_world;
    }
    // Everything below a stale transform is stale already.
    void Invalidate() {
        if (!m_stale) MarkStale();
    }
    void WorkOutWorldPose() const;
    void MarkStale();
    std::vector<Transform*>& Siblings() const;

    mutable bool m_stale = true;
    Transform* m_parent = nullptr;
    Vec3 m_localPosition;
    Quat m_localRotation;
    Vec3 m_localScale{1};
    std::vector<Transform*> m_children;
    mutable WorldPose m_world;
};

}  // namespace Stage
