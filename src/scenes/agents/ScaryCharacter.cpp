/*
 * Checks every frame whether a character stands in the zone before a frightening object, and moves
 * it away while it does. The zone is a circle or a rectangle, cut down by a cone of view. The
 * enter and exit events are raised only when the answer changes, after the character has been
 * moved.
 */
#include "scenes/agents/ScaryCharacter.h"

#include "engine/Stage.h"
#include "engine/maths/Ground.h"
#include "interaction/player/CharacterMotor.h"
#include "toolkit/geometry/Maths2D.h"

namespace Wendrake {
namespace {

using Stage::Vec2;
using Stage::Vec3;

constexpr float lookAhead = 5;
constexpr float lostControlTime = 1;  // seconds

}  // namespace

void ScaryCharacter::Describe(Stage::Type<ScaryCharacter>& type) {
    type.Field("characterScary", &ScaryCharacter::characterScary)
        .Field("characterFlee", &ScaryCharacter::characterFlee)
        .Field("detectionType", &ScaryCharacter::detectionType)
        .Field("scaryDistance", &ScaryCharacter::scaryDistance)
        .Field("scaryRect", &ScaryCharacter::scaryRect)
        .Field("scaryAngle", &ScaryCharacter::scaryAngle)
        .Field("backDistance", &ScaryCharacter::backDistance)
        .Field("fleeForward", &ScaryCharacter::fleeForward)
        .Field("OnEnterZone", &ScaryCharacter::OnEnterZone)
        .Field("OnExitZone", &ScaryCharacter::OnExitZone);
}

void ScaryCharacter::OnAuthoringReset() {
    characterScary = &GetTransform();
}

void ScaryCharacter::OnCreate() {
    // Needs an object tagged "Player" only when no character was given.
    if (!characterFlee) characterFlee = Stage::FindTagged("Player")->GetComponent<CharacterMotor>();
}

void ScaryCharacter::OnFrame() {
    const Vec3 offset = characterFlee->GetTransform().Position() - characterScary->Position();
    // The angle is measured to one side of the forward direction, so a cone of 135 degrees reaches
    // 67.5 each way.
    const bool isScared = IsInRange(offset) && Stage::Angle(characterScary->Forward(), offset) < scaryAngle / 2;
    if (isScared) Flee(offset);
    if (isScared != std::exchange(m_previousFleeState, isScared)) (isScared ? OnEnterZone : OnExitZone).Raise();
}

bool ScaryCharacter::IsInRange(const Vec3& offset) const {
    switch (detectionType) {
        case DetectionType::Circle: return Stage::Length(offset) < scaryDistance;
        case DetectionType::Rect: return IsInRectangle(offset);
    }
    Stage::Log::Error("WTFFFF");
    return false;
}

bool ScaryCharacter::IsInRectangle(const Vec3& offset) const {
    const Vec3 scale = characterScary->WorldScale();
    // The offset is relative to the object, so the corners are laid out around zero. With scale 1
    // and scaryRect (1, 1) they span -1 to 1 both ways, and the cone then removes what lies
    // behind.
    const Vec2 right = Stage::GroundPoint(characterScary->Right()) * scale.x * scaryRect.x;
    const Vec2 ahead = Stage::GroundPoint(characterScary->Forward()) * scale.z * scaryRect.y;
    return Corvel::Geometry::Maths2D::PointInRectangle(ahead - right, ahead + right, right - ahead, -ahead - right,
                                                       Stage::GroundPoint(offset));
}

void ScaryCharacter::Flee(const Vec3& offset) {
    const Vec3 direction = Stage::Lerp(Stage::Normalized(offset), characterScary->Forward(), fleeForward);
    const Vec3 refuge = characterFlee->GetTransform().Position() + direction * backDistance;
    // The point looked at lies further along the same direction, so the character faces the way it
    // flees.
    characterFlee->SetPositionAndLookAt(refuge, refuge + direction * lookAhead);
    // Set anew on every scared frame, so the full second starts only once it is out of the zone.
    characterFlee->positionOverridenTimer = lostControlTime;
}

}  // namespace Wendrake
