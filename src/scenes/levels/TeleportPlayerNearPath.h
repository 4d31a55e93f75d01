#pragma once

#include "engine/core/Component.h"
#include "engine/core/SceneEvent.h"
#include "engine/maths/Curve.h"
#include "engine/maths/Vectors.h"

namespace Stage {
class NavAgent;
class SpriteRenderer;
}  // namespace Stage

namespace Helper::Bezier {
class BezierSpline;
}

namespace Wendrake {

class GameCamera;

// A fog that thickens while the player walks and clears when they stand still by a path. Whoever stops far from the
// path is put back beside it while nothing can be seen.
class TeleportPlayerNearPath : public Stage::Component {
public:
    static void Describe(Stage::Type<TeleportPlayerNearPath>& type);

    // Switched off, the fog stays as thick as it is.
    void SetActive(bool state);
    // Towards the path, as it was measured in the last active frame. The camera jumps along.
    void TeleportPlayer();

    Stage::Ref<Stage::SpriteRenderer> fog;
    Stage::Ref<Stage::NavAgent> player;
    Stage::Ref<Helper::Bezier::BezierSpline> path;
    Stage::Ref<GameCamera> gameCamera;
    Stage::Ref<Stage::Transform> camFocus;  // is kept ahead of the player, along the path

    // Distances from the path.
    float DistanceToTP = 5;        // where a stray is put
    float nearDistance = 8;        // beyond it the player has strayed
    float distanceForceFade = 10;  // within it, standing still clears the fog

    // Alpha a second, over the time that it has been active.
    Stage::Curve fadeOutSpeed;      // as the fog thickens
    Stage::Curve fadeInSpeed;       // as it clears
    Stage::Curve camFocusDistance;  // over the time spent near the path

    Stage::SceneEvent OnStopMoving;
    Stage::SceneEvent OnBeginMoving;
    Stage::SceneEvent OnNearPath;
    Stage::SceneEvent OnFarPath;  // also when the fog hides the path

    int steps = 10;  // samples for each curve of the path
    bool activated = false;

private:
    void OnFrame() override;

    Stage::Vec3 PlayerPosition() const;
    bool IsPlayerMoving() const;
    bool IsFogOpaque() const;

    void MeasurePath();
    void TrackNearness(bool near);
    void LeadCamera() const;
    void Walk();
    void Stand(float distance);
    void FadeFog(float speedFactor) const;

    Stage::Vec3 m_nearestPointOnCurve;  // at the player's height
    Stage::Vec3 m_vectorPlayerPath;
    float m_targetAlpha = 1;
    bool m_wasPlayerMoving = false;
    bool m_wasNearPath = false;
    float m_timer = 0;
    float m_onPathTimer = 0;
};

}  // namespace Wendrake
