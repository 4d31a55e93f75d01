/*
 * Places objects in the scene by three independent components. One follows a target late in each
 * frame, optionally easing towards it; one fills its object with copies of a prefab when created;
 * one moves its object under another parent when created.
 */
#include "toolkit/utilities/Placement.h"

#include "engine/core/Copy.h"
#include "engine/core/Time.h"
#include "engine/core/Type.h"
#include "toolkit/utilities/TransformExtensions.h"

namespace Wendrake {

void FollowObject::Describe(Stage::Type<FollowObject>& type) {
    type.Field("objectToFollow", &FollowObject::objectToFollow)
        .Field("followXAxis", &FollowObject::followXAxis)
        .Field("followYAxis", &FollowObject::followYAxis)
        .Field("followZAxis", &FollowObject::followZAxis)
        .Field("followRotationX", &FollowObject::followRotationX)
        .Field("followRotationY", &FollowObject::followRotationY)
        .Field("followRotationZ", &FollowObject::followRotationZ)
        .Field("offsetPosition", &FollowObject::offsetPosition)
        .Field("offsetRotation", &FollowObject::offsetRotation)
        .Field("lerpSpeed", &FollowObject::lerpSpeed)
        .Operation("SetTarget", &FollowObject::SetTarget)
        .Operation("RemoveTarget", &FollowObject::RemoveTarget);
}

void FollowObject::OnLateFrame() {
    if (!objectToFollow) return;
    const Stage::Transform& target = *objectToFollow;
    Stage::Transform& own = GetTransform();

    const glm::bvec3 axes(followXAxis, followYAxis, followZAxis),
        turns(followRotationX, followRotationY, followRotationZ);
    // Mixing by booleans chooses instead of blending: with own (1, 2, 3), target (7, 8, 9) and
    // only `followXAxis` set, it gives (7, 2, 3) before the offset. The offset is measured along
    // the target's axes, so it swings round as the target turns.
    Stage::Vec3 position = glm::mix(own.Position(), target.Position(), axes) + target.DirectionToWorld(offsetPosition);
    // The offset joins the target's angles before the choice, so an axis that is not followed
    // keeps its own angle without it.
    Stage::Quat rotation = Stage::Euler(glm::mix(own.EulerAngles(), target.EulerAngles() + offsetRotation, turns));
    if (lerpSpeed > 0) {
        // The share of the remaining way covered in this frame: 0.02 seconds at a speed of 5 cover
        // a tenth. With a speed of 0 or less the object jumps straight to its goal.
        const float share = Stage::Time::Delta() * lerpSpeed;
        position = Stage::Lerp(own.Position(), position, share);
        rotation = Stage::Lerp(own.Rotation(), rotation, share);
    }
    own.SetPosition(position);
    // Going through angles every frame would let an unfollowed rotation drift.
    if (glm::any(turns)) own.SetRotation(rotation);
}

void InstantiateObject::Describe(Stage::Type<InstantiateObject>& type) {
    type.Field("prefab", &InstantiateObject::prefab)
        .Field("instances", &InstantiateObject::instances)
        .Field("startActive", &InstantiateObject::startActive);
}

void InstantiateObject::OnCreate() {
    // A count of 0 or less makes no copies, and the prefab is then not touched.
    for (int i = 0; i < instances; ++i) {
        const Stage::Ref<Stage::Object> copy = Stage::Copy(*prefab, &GetTransform());
        TransformExtensions::Reset(copy->GetTransform());
        // Set in either case, so the prefab's own active state does not carry over to the copies.
        copy->SetActive(startActive);
    }
}

void SetParentOnAwake::Describe(Stage::Type<SetParentOnAwake>& type) {
    type.Field("parent", &SetParentOnAwake::parent);
}

void SetParentOnAwake::OnCreate() {
    // With no parent given, the object moves to the scene's root.
    GetTransform().SetParent(parent);
}

}  // namespace Wendrake
