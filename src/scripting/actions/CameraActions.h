#pragma once

#include "engine/machines/Action.h"
#include "world/camera/GameCamera.h"

namespace Wendrake::Loomwork::Actions {

// Directs the first game camera of the loaded scenes.
class CameraAction : public Stage::Action {
protected:
    GameCamera& Camera();

private:
    Stage::Ref<GameCamera> m_camera;
};

// May ease one of the camera's smoothing factors along a curve, and then finishes when that is done.
class EasingCameraAction : public CameraAction {
public:
    static void Describe(Stage::Type<EasingCameraAction>& type);

    Stage::Var<float> time;  // seconds
    // What the curve's 0 and 1 stand for.
    Stage::Var<float> minValue;
    Stage::Var<float> maxValue;

protected:
    void Ease(float GameCamera::*factor, Stage::Curve curve);
    float Remapped(float curveValue) const;

private:
    void OnFrame() override;

    float GameCamera::*m_factor = nullptr;
    Stage::Curve m_curve;
    float m_elapsed = 0;
};

// Chooses what the camera follows.
class SetGameCameraMode : public EasingCameraAction {
public:
    enum class AttenuationEffect { KeepActualAttenuation, ReachTargetInstant, OverrideAttenuation };

    static void Describe(Stage::Type<SetGameCameraMode>& type);

    GameCamera::Mode mode = GameCamera::Mode::FollowPlayer;
    Stage::Var<Stage::Ref<Stage::Transform>> target;  // for FollowPoint
    Stage::Var<Stage::Ref<Stage::Transform>> t1;      // both for Middle
    Stage::Var<Stage::Ref<Stage::Transform>> t2;
    AttenuationEffect attenuationEffect = AttenuationEffect::KeepActualAttenuation;
    Stage::Var<Stage::Curve> attenuation;  // a single key is the factor itself

private:
    void OnEnter() override;
    GameCamera::Parameters ModeParameters() const;
};

// Chooses how much the camera shows.
class SetGameCameraSizeMode : public EasingCameraAction {
public:
    static void Describe(Stage::Type<SetGameCameraSizeMode>& type);

    GameCamera::SizeMode mode = GameCamera::SizeMode::Manual;
    Stage::Var<bool> overrideAttenuation;
    Stage::Var<Stage::Curve> sizeAttenuation;
    Stage::Var<float> sizeValue;  // for Manual
    Stage::Var<GameCamera::Transforms> objects;
    Stage::Var<float> additionalSize;  // these three for KeepObjectsVisible
    Stage::Var<float> minSize;
    Stage::Var<float> maxSize;

private:
    void OnEnter() override;
    GameCamera::Parameters ModeParameters() const;
};

class EaseCameraAttenuation : public EasingCameraAction {
public:
    enum class CameraAttenuation { SizeAttenuation, MoveAttenuation };

    static void Describe(Stage::Type<EaseCameraAttenuation>& type);

    CameraAttenuation cameraAttenuation = CameraAttenuation::SizeAttenuation;
    Stage::Var<Stage::Curve> attenuation;

private:
    void OnEnter() override;
};

// Glides the camera's aim to a target, and leaves the camera standing there.
class CameraMoveTo : public CameraAction {
public:
    enum class MoveType { Linear, Lerp, Curve };

    static void Describe(Stage::Type<CameraMoveTo>& type);

    Stage::Var<Stage::Ref<Stage::Transform>> target;
    MoveType moveType = MoveType::Linear;
    Stage::Var<Stage::Curve> moveCurve;
    Stage::Var<float> lerpDamping = 1;        // seconds
    Stage::Var<float> timeToReachTarget = 1;  // seconds
    bool followExactly = false;               // without the camera's own smoothing
    Stage::Var<bool> overrideAttenuation;
    Stage::Var<Stage::Curve> attenuation;

private:
    void OnEnter() override;
    void OnFrame() override;
    Stage::Vec3 NextAim(const Stage::Vec3& end) const;

    Stage::Ref<Stage::Transform> m_aim;
    Stage::Vec3 m_start;
    float m_progress = 0;
};

}  // namespace Wendrake::Loomwork::Actions
