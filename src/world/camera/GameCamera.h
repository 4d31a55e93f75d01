#pragma once

#include <variant>
#include <vector>

#include "engine/core/Component.h"
#include "engine/maths/Maths.h"

namespace Stage {
class Camera;
}

namespace Wendrake {

// Drives a story scene's camera: it eases after a target on the ground, which the mode moves, and towards the size
// that the size mode asks for.
class GameCamera : public Stage::Component {
public:
    // `FollowPoint` takes a transform and `Middle` two; the others take nothing.
    enum class Mode { FollowPlayer, Fix, FollowPoint, Middle, Immobile };
    // `Manual` takes a size; `KeepObjectsVisible` transforms, then an additional, a least and a greatest size;
    // `ScaleManual` a transform, whose local scale along x is the size.
    enum class SizeMode { Manual, KeepObjectsVisible, ScaleManual };

    using Transforms = std::vector<Stage::Ref<Stage::Transform>>;
    using Parameters = std::vector<std::variant<float, Stage::Ref<Stage::Transform>, Transforms>>;

    static void Describe(Stage::Type<GameCamera>& type);

    void SetMode(Mode mode, Parameters parameters = {});
    void SetSizeMode(SizeMode mode, Parameters parameters);
    // The next update jumps to the goal.
    void ReachTarget() { m_reachTarget = true; }
    // Moves the camera and its target along the ground, with no easing.
    void Translate(Stage::Vec3 offset);

    Mode mode() const { return m_mode; }
    SizeMode sizeMode() const { return m_sizeMode; }
    const Parameters& GetCurrentParameters() const { return m_parameters; }
    const Parameters& GetCurrentSizeParameters() const { return m_sizeParameters; }
    float targetOrthographicSize() const { return m_targetOrthographicSize; }
    float orthographicSize() const;
    // Its position before this frame's move, less its position after.
    Stage::Vec3 deltaMovement() const { return m_deltaMovement; }

    // The point that it looks at now, and the one that it is heading for.
    Stage::Vec3 GetRawTargetPosition() const;
    Stage::Vec3 GetTargetPosition() const;

    // Tests against the ground in view. Plane points are (x, z).
    bool SeePoint(Stage::Vec3 point, float tolerance) const;
    bool SeeRect(const Stage::Rect& rect) const;
    bool SeeRect(Stage::Vec2 a, Stage::Vec2 b, Stage::Vec2 c, Stage::Vec2 d) const;

    void OnDrawAids(Stage::Aids& aids) override;

    float attenuation = 2;  // the share of the way that it moves in a second
    float moveTowardMultiplier = 0;
    float distanceFromPlayer = 200;
    bool enableSizeLerping = true;
    float sizeAttunation = 2;
    Stage::Ref<Stage::Transform> player;  // the object tagged "Player" when not given
    bool reachTargetOnStart = false;
    bool useOldCameraSmoothing = true;  // off, it also gathers speed gradually

private:
    void OnCreate() override;
    void OnStart() override;
    void OnLateFrame() override;

    Stage::Ref<Stage::Transform> Player();
    void UpdateMovement();
    void MoveTarget();
    void Follow(Stage::Vec3 point);
    Stage::Vec3 SmoothedStep(Stage::Vec3 goal);
    void UpdateSize();
    float SizeToKeepObjectsVisible() const;
    void UpdateVisibleGround();

    Stage::Ref<Stage::Transform> m_target;
    Stage::Rect m_targetRect;
    Stage::Ref<Stage::Camera> m_camera;
    Mode m_mode = Mode::FollowPlayer;
    SizeMode m_sizeMode = SizeMode::Manual;
    float m_targetOrthographicSize = 0;
    Stage::Vec3 m_deltaMovement;
    Parameters m_parameters;
    Parameters m_sizeParameters;
    bool m_reachTarget = false;
};

}  // namespace Wendrake
