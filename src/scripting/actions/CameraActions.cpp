/*
 * Lets a state machine direct the game camera: what it follows, how much it shows, how strongly it
 * smooths, and where it glides. The mode actions set the camera up on entering and finish at once,
 * unless a curve with several keys is to be played. In that case Ease stores the curve and the
 * camera member to drive, and OnFrame writes that member until the time is up. CameraMoveTo works
 * differently: it has the camera follow a temporary object, which it moves itself and destroys on
 * arrival.
 */
#include "scripting/actions/CameraActions.h"

#include "engine/Stage.h"
#include "toolkit/utilities/MathsExtentions.h"

namespace Wendrake::Loomwork::Actions {

// Looked up at first use and kept, so later calls do not search the scenes again.
GameCamera& CameraAction::Camera() {
    if (!m_camera) m_camera = Stage::FindComponent<GameCamera>();
    return *m_camera;
}

void EasingCameraAction::Describe(Stage::Type<EasingCameraAction>& type) {
    type.Field("time", &EasingCameraAction::time)
        .Field("minValue", &EasingCameraAction::minValue)
        .Field("maxValue", &EasingCameraAction::maxValue);
}

// Only arms the easing. The first value is written by the next OnFrame, so a caller that needs one
// on entering sets it itself.
void EasingCameraAction::Ease(float GameCamera::*factor, Stage::Curve curve) {
    m_factor = factor;
    m_curve = std::move(curve);
    m_elapsed = 0;
}

float EasingCameraAction::Remapped(float curveValue) const {
    // With minValue 2 and maxValue 6, a curve value of 0.5 becomes 4.
    return MathsExtentions::Remap(curveValue, 0, 1, *minValue, *maxValue);
}

void EasingCameraAction::OnFrame() {
    if (!m_factor) return Finish();
    m_elapsed += Stage::Time::Delta();
    // Written before the time is tested, so the frame that completes the time still sets its
    // value.
    Camera().*m_factor = Remapped(m_curve.Evaluate(Stage::Progress(m_elapsed, *time)));
    if (m_elapsed >= *time) Finish();
}

void SetGameCameraMode::Describe(Stage::Type<SetGameCameraMode>& type) {
    type.Base<EasingCameraAction>()
        .Field("mode", &SetGameCameraMode::mode)
        .AsShorthand()
        .Field("target", &SetGameCameraMode::target)
        .Field("t1", &SetGameCameraMode::t1)
        .Field("t2", &SetGameCameraMode::t2)
        .Field("attenuationEffect", &SetGameCameraMode::attenuationEffect)
        .Field("attenuation", &SetGameCameraMode::attenuation);
}

void SetGameCameraMode::OnEnter() {
    const Stage::Curve curve = *attenuation;
    const bool overrides = attenuationEffect == AttenuationEffect::OverrideAttenuation;
    // A single key is taken as the factor itself, while a longer curve starts from its remapped
    // first value. This comes before SetMode, so the new mode begins with the new factor.
    if (overrides) Camera().attenuation = curve.Keys().size() == 1 ? curve.Evaluate(0) : Remapped(curve.Evaluate(0));

    Camera().SetMode(mode, ModeParameters());
    if (mode == GameCamera::Mode::FollowPoint && attenuationEffect == AttenuationEffect::ReachTargetInstant)
        Camera().ReachTarget();
    // One key or none leaves nothing to ease.
    if (!overrides || curve.Keys().size() <= 1) return Finish();
    Ease(&GameCamera::attenuation, curve);
}

GameCamera::Parameters SetGameCameraMode::ModeParameters() const {
    if (mode == GameCamera::Mode::FollowPoint) return {*target};
    if (mode == GameCamera::Mode::Middle) return {*t1, *t2};
    return {};
}

void SetGameCameraSizeMode::Describe(Stage::Type<SetGameCameraSizeMode>& type) {
    type.Base<EasingCameraAction>()
        .Field("mode", &SetGameCameraSizeMode::mode)
        .Field("overrideAttenuation", &SetGameCameraSizeMode::overrideAttenuation)
        .Field("sizeAttenuation", &SetGameCameraSizeMode::sizeAttenuation)
        .Field("sizeValue", &SetGameCameraSizeMode::sizeValue)
        .AsShorthand()
        .Field("objects", &SetGameCameraSizeMode::objects)
        .Field("additionalSize", &SetGameCameraSizeMode::additionalSize)
        .Field("minSize", &SetGameCameraSizeMode::minSize)
        .Field("maxSize", &SetGameCameraSizeMode::maxSize);
}

void SetGameCameraSizeMode::OnEnter() {
    const Stage::Curve curve = *sizeAttenuation;
    // Here even a single key is remapped, unlike in SetGameCameraMode.
    if (*overrideAttenuation) Camera().sizeAttunation = Remapped(curve.Evaluate(0));
    Camera().SetSizeMode(mode, ModeParameters());
    if (!*overrideAttenuation || curve.Keys().size() <= 1) return Finish();
    Ease(&GameCamera::sizeAttunation, curve);
}

GameCamera::Parameters SetGameCameraSizeMode::ModeParameters() const {
    if (mode == GameCamera::SizeMode::Manual) return {*sizeValue};
    if (mode == GameCamera::SizeMode::KeepObjectsVisible) return {*objects, *additionalSize, *minSize, *maxSize};
    // The remaining modes use the first object only, and front() on an empty list would be
    // undefined.
    if (objects.Get().empty()) throw std::runtime_error("There is no object to take the camera's size from");
    return {objects.Get().front()};
}

void EaseCameraAttenuation::Describe(Stage::Type<EaseCameraAttenuation>& type) {
    type.Base<EasingCameraAction>()
        .Field("cameraAttenuation", &EaseCameraAttenuation::cameraAttenuation)
        .Field("attenuation", &EaseCameraAttenuation::attenuation);
}

void EaseCameraAttenuation::OnEnter() {
    Ease(cameraAttenuation == CameraAttenuation::SizeAttenuation ? &GameCamera::sizeAttunation
                                                                 : &GameCamera::attenuation,
         *attenuation);
}

void CameraMoveTo::Describe(Stage::Type<CameraMoveTo>& type) {
    type.Field("target", &CameraMoveTo::target)
        .Field("moveType", &CameraMoveTo::moveType)
        .Field("moveCurve", &CameraMoveTo::moveCurve)
        .Field("lerpDamping", &CameraMoveTo::lerpDamping)
        .Field("timeToReachTarget", &CameraMoveTo::timeToReachTarget)
        .Field("followExactly", &CameraMoveTo::followExactly)
        .Field("overrideAttenuation", &CameraMoveTo::overrideAttenuation)
        .Field("attenuation", &CameraMoveTo::attenuation);
}

void CameraMoveTo::OnEnter() {
    m_progress = 0;
    m_start = Camera().GetRawTargetPosition();
    // The aim starts where the camera is already looking, so the switch to FollowPoint causes no
    // jump.
    m_aim = &Stage::Object::Create(Owner().Name() + "_FSM-CameraMove_Target")->GetTransform();
    m_aim->SetPosition(m_start);
    Camera().SetMode(GameCamera::Mode::FollowPoint, {m_aim});
    OnFrame();
}

void CameraMoveTo::OnFrame() {
    constexpr float nearEnough = 0.5f;
    const Stage::Vec3 end = target->Position();
    // Both conditions count: the time must be up and the camera's target within half a unit of the
    // end. The end is read anew in each frame, so a moving target is followed. A curve therefore
    // has to finish close to 1: over 10 units, ending at 0.9 leaves a whole unit and the action
    // keeps running.
    if (m_progress >= 1 && Stage::Distance(Camera().GetRawTargetPosition(), end) <= nearEnough) {
        // The camera lets go of the aim before the aim is destroyed.
        Camera().SetMode(GameCamera::Mode::Immobile);
        Stage::Destroy(&m_aim->GetObject());
        return Finish();
    }
    // Following exactly takes precedence, and the attenuation curve is then not read.
    if (followExactly) {
        Camera().ReachTarget();
    } else if (*overrideAttenuation) {
        Camera().attenuation = attenuation.Get().Evaluate(m_progress);
    }
    // A frame of 0.02 seconds with 2 seconds to go in all adds 0.01.
    m_progress = std::min(m_progress + Stage::Progress(Stage::Time::Delta(), *timeToReachTarget), 1.f);
    m_aim->SetPosition(NextAim(end));
}

Stage::Vec3 CameraMoveTo::NextAim(const Stage::Vec3& end) const {
    switch (moveType) {
        case MoveType::Linear: return Stage::Lerp(m_start, end, m_progress);
        case MoveType::Curve: return Stage::Lerp(m_start, end, moveCurve.Get().Evaluate(m_progress));
        case MoveType::Lerp:
            // Starts from the current aim and not from m_start, covering a share of what is left:
            // 2% for a frame of 0.02 seconds and a damping of 1. timeToReachTarget does not shape
            // this path, it only sets the earliest end.
            return Stage::Lerp(m_aim->Position(), end, Stage::Progress(Stage::Time::Delta(), *lerpDamping));
    }
    Stage::Log::Error(*this, "Type not supported yet");
    return m_aim->Position();
}

}  // namespace Wendrake::Loomwork::Actions
