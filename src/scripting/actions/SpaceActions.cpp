/*
 * Measures, tests and moves objects in space for a state machine, handing results on through
 * stored variables, events or both. Some actions work once on entry, the looking and change tests
 * can go on each frame, and those built on RepeatableAction keep their work in Perform. Where
 * OwnerOr is used, an unset object means the machine's own.
 */
#include "scripting/actions/SpaceActions.h"

#include "engine/Stage.h"
#include "engine/render/Camera.h"

namespace Wendrake::Loomwork::Actions {

void CompareMultipleDistances::Describe(Stage::Type<CompareMultipleDistances>& type) {
    type.Field("gameObjectToCheck", &CompareMultipleDistances::gameObjectToCheck)
        .Field("array", &CompareMultipleDistances::array)
        .Field("storeMinDistanceGameObject", &CompareMultipleDistances::storeMinDistanceGameObject)
        .Field("storeMinDistance", &CompareMultipleDistances::storeMinDistance)
        .Field("storeMaxDistanceGameObject", &CompareMultipleDistances::storeMaxDistanceGameObject)
        .Field("storeMaxDistance", &CompareMultipleDistances::storeMaxDistance)
        .Field("ignoreDisabled", &CompareMultipleDistances::ignoreDisabled);
}

void CompareMultipleDistances::OnEnter() {
    // With no object to measure from, or no array, the four stores keep their earlier values.
    if (*gameObjectToCheck && !array.IsNone()) Measure();
    Finish();
}

void CompareMultipleDistances::Measure() {
    struct Candidate {
        Stage::Ref<Stage::Object> object;
        float distance = -1;
    };
    // Distances start at -1, so the first object becomes the farthest even at distance 0. The
    // nearest cannot start that way, as no distance is below -1, and tests for an empty object
    // instead. If no object passes the filter, the stores receive an empty object and -1.
    Candidate nearest;
    Candidate farthest;

    const Stage::Vec3 origin = gameObjectToCheck->GetTransform().Position();
    for (const Stage::Ref<Stage::Object>& object : *array) {
        if (!object || (*ignoreDisabled && !object->IsActive())) continue;
        const Candidate candidate{object, Stage::Distance(origin, object->GetTransform().Position())};
        // Both comparisons are strict, so the earlier object wins a tie: distances 4, 2, 2 and 7
        // give the second as nearest and the fourth as farthest. The measured object counts too if
        // it is in the array, at distance 0.
        if (!nearest.object || candidate.distance < nearest.distance) nearest = candidate;
        if (candidate.distance > farthest.distance) farthest = candidate;
    }
    storeMinDistanceGameObject.Set(nearest.object);
    storeMinDistance.Set(nearest.distance);
    storeMaxDistanceGameObject.Set(farthest.object);
    storeMaxDistance.Set(farthest.distance);
}

void GetDistanceVector::Describe(Stage::Type<GetDistanceVector>& type) {
    type.Field("posA", &GetDistanceVector::posA)
        .Field("posB", &GetDistanceVector::posB)
        .Field("stock", &GetDistanceVector::stock);
}

void GetDistanceVector::OnEnter() {
    // Stores a single length, not the vector between the points.
    stock.Set(Stage::Distance(*posA, *posB));
    Finish();
}

void IsLookingAt::Describe(Stage::Type<IsLookingAt>& type) {
    type.Field("gameObject", &IsLookingAt::gameObject)
        .Field("target", &IsLookingAt::target)
        .Field("tolerance", &IsLookingAt::tolerance)
        .Field("sendEvent", &IsLookingAt::sendEvent)
        .Field("everyFrames", &IsLookingAt::everyFrames);
}

// Checks once on entry in either mode; without everyFrames a miss finishes the action and sends no
// event.
void IsLookingAt::OnEnter() {
    OnFrame();
    if (!*everyFrames) Finish();
}

void IsLookingAt::OnFrame() {
    const Stage::Transform& watcher = OwnerOr(gameObject).GetTransform();
    const Stage::Vec3 toTarget = target->GetTransform().Position() - watcher.Position();
    // The angle is taken from the forward axis to one side, so a tolerance of 10 accepts a cone 20
    // wide. Neither distance nor anything standing in between is considered.
    if (Stage::Angle(watcher.Forward(), toTarget) < *tolerance) FinishWith(sendEvent);
}

void IsInCamera::Describe(Stage::Type<IsInCamera>& type) {
    type.Base<RepeatableAction>()
        .Field("gameObject", &IsInCamera::gameObject)
        .Field("camera", &IsInCamera::camera)
        .Field("tolerance", &IsInCamera::tolerance)
        .Field("trueEvent", &IsInCamera::trueEvent)
        .Field("falseEvent", &IsInCamera::falseEvent)
        .Field("storeResult", &IsInCamera::storeResult);
}

void IsInCamera::Perform() {
    const Stage::Ref<Stage::Camera> viewer = camera.IsNone() ? Stage::Camera::Main() : *camera;
    const Stage::Vec3 point = viewer->WorldToViewportPoint(OwnerOr(gameObject).GetTransform().Position());
    // The viewport runs from 0 to 1 both ways, and the tolerance widens it on each side: 0.1
    // accepts -0.1 to 1.1, while a negative value narrows it.
    const Stage::Rect view = Stage::Rect::FromCorners(Stage::Vec2(-*tolerance), Stage::Vec2(1 + *tolerance));
    // z is the depth in front of the camera; without this test a point behind it could land inside
    // the rectangle. Only the object's position is tested, not its extent.
    const bool isInView = point.z > 0 && view.Contains(point);
    storeResult.Set(isInView);
    SendEvent(isInView ? trueEvent : falseEvent);
}

void MoveTo::Describe(Stage::Type<MoveTo>& type) {
    type.Base<RepeatableAction>()
        .Field("ObjectToMove", &MoveTo::ObjectToMove)
        .Field("targetPos", &MoveTo::targetPos)
        .Field("targetPosVec", &MoveTo::targetPosVec)
        .Field("space", &MoveTo::space)
        .Field("copyRotation", &MoveTo::copyRotation);
}

void MoveTo::Perform() {
    Stage::Transform& moved = OwnerOr(ObjectToMove).GetTransform();
    // With no target, targetPosVec is itself the position, in the world or relative to the parent.
    // This branch returns, so copyRotation has no effect in it.
    if (targetPos.IsNone())
        return space == Space::World ? moved.SetPosition(*targetPosVec) : moved.SetLocalPosition(*targetPosVec);

    // Here targetPosVec is an offset, along the world's axes or the target's own. For an unscaled
    // target at (5, 0, 0), turned half round the y axis, an offset of (1, 0, 0) gives (6, 0, 0) in
    // world space and (4, 0, 0) otherwise.
    moved.SetPosition(space == Space::World ? targetPos->Position() + *targetPosVec
                                            : targetPos->PointToWorld(*targetPosVec));
    if (*copyRotation) moved.SetRotation(targetPos->Rotation());
}

void RandomVector3Area::Describe(Stage::Type<RandomVector3Area>& type) {
    type.Field("areaCenter", &RandomVector3Area::areaCenter)
        .Field("areaRadius", &RandomVector3Area::areaRadius)
        .Field("storeResult", &RandomVector3Area::storeResult);
}

void RandomVector3Area::OnEnter() {
    // The point may lie anywhere within the sphere, not just on its surface; a radius of 0 gives
    // the centre.
    storeResult.Set(*areaCenter + Stage::Random::InsideUnitSphere() * *areaRadius);
    Finish();
}

void Vector3Changed::Describe(Stage::Type<Vector3Changed>& type) {
    type.Field("vector3Variable", &Vector3Changed::vector3Variable)
        .Field("changedEvent", &Vector3Changed::changedEvent)
        .Field("storeResult", &Vector3Changed::storeResult);
}

// Takes the value on entry as the baseline, so earlier changes do not count. It does not finish,
// and goes on watching.
void Vector3Changed::OnEnter() {
    m_last = *vector3Variable;
    storeResult.Set(false);
}

void Vector3Changed::OnFrame() {
    const bool hasChanged = !Stage::Same(m_last, *vector3Variable);
    // True only on the frame that sees the change: values 1, 1, 2, 2 after an entry at 1 store
    // false, false, true, false.
    storeResult.Set(hasChanged);
    if (!hasChanged) return;
    // The baseline moves only on a change, so small steps that Same lets pass still add up against
    // it.
    m_last = *vector3Variable;
    SendEvent(changedEvent);
}

}  // namespace Wendrake::Loomwork::Actions
