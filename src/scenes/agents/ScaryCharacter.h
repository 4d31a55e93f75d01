#pragma once

#include "engine/core/Component.h"
#include "engine/core/SceneEvent.h"
#include "engine/maths/Vectors.h"

namespace Wendrake {

class CharacterMotor;

// Walks a character back out of the zone in front of something frightening, whatever the player's finger says.
class ScaryCharacter : public Stage::Component {
public:
    enum class DetectionType { Circle, Rect };

    static void Describe(Stage::Type<ScaryCharacter>& type);

    Stage::Ref<Stage::Transform> characterScary;  // looks along its forward direction
    Stage::Ref<CharacterMotor> characterFlee;     // the player, unless given
    DetectionType detectionType = DetectionType::Rect;
    float scaryDistance = 2;   // the circle's radius
    Stage::Vec2 scaryRect{1};  // the rectangle's half extents, across and ahead; scaled with the object
    float scaryAngle = 135;    // the whole cone of view, in degrees
    float backDistance = 2;
    float fleeForward = 1;  // 0 flees straight away from it, 1 the way that it looks
    Stage::SceneEvent OnEnterZone;
    Stage::SceneEvent OnExitZone;

private:
    void OnAuthoringReset() override;
    void OnCreate() override;
    void OnFrame() override;

    bool IsInRange(const Stage::Vec3& offset) const;
    bool IsInRectangle(const Stage::Vec3& offset) const;
    void Flee(const Stage::Vec3& offset);

    bool m_previousFleeState = false;
};

}  // namespace Wendrake
