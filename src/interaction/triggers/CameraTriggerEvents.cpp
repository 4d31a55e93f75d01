/*
 * Lets a trigger change the camera on entry and put back what it found on exit. The base class
 * looks for the camera and passes it to `Apply` and `Restore`; the two subclasses fill these in,
 * one for the mode and one for the size. Each event keeps a single saved state, which the next
 * entry overwrites, so entries and exits should come in pairs.
 */
#include "interaction/triggers/CameraTriggerEvents.h"

#include "engine/Stage.h"

namespace Wendrake {

// Tries again every frame until a camera turns up, then ends; the reference is kept from then on.
Stage::Sequence CameraTriggerEvent::FindCamera() {
    while (!(m_camera = Stage::FindComponent<GameCamera>())) co_await Stage::NextFrame();
}

void CameraTriggerEvent::OnCustomTriggerEnter() {
    if (m_camera) Apply(*m_camera);
}

void CameraTriggerEvent::OnCustomTriggerExit() {
    if (m_camera) Restore(*m_camera);
}

void GameCameraTriggerEvent::Describe(Stage::Type<GameCameraTriggerEvent>& type) {
    type.Field("mode", &GameCameraTriggerEvent::mode)
        .Field("target", &GameCameraTriggerEvent::target)
        .Field("t1", &GameCameraTriggerEvent::t1)
        .Field("t2", &GameCameraTriggerEvent::t2);
}

void GameCameraTriggerEvent::Apply(GameCamera& camera) {
    // Saved before `SetMode` below, since afterwards the camera would report the new mode.
    m_modeWhenEntered = camera.mode();
    m_parametersWhenEntered = camera.GetCurrentParameters();
    // Stays empty for modes other than the two below, which need no transforms from here.
    GameCamera::Parameters parameters;
    if (mode == GameCamera::Mode::FollowPoint) parameters = {target};
    if (mode == GameCamera::Mode::Middle) parameters = {t1, t2};
    camera.SetMode(mode, std::move(parameters));
}

void GameCameraTriggerEvent::Restore(GameCamera& camera) {
    camera.SetMode(m_modeWhenEntered, m_parametersWhenEntered);
}

void GameCameraSizeTriggerEvent::Describe(Stage::Type<GameCameraSizeTriggerEvent>& type) {
    using Self = GameCameraSizeTriggerEvent;
    type.Field("mode", &Self::mode)
        .Field("overrideAttenuation", &Self::overrideAttenuation)
        .Field("attenuation", &Self::attenuation)
        .Field("targetSize", &Self::targetSize)
        .Field("transforms", &Self::transforms)
        .Field("additionalSize", &Self::additionalSize)
        .Field("minSize", &Self::minSize)
        .Field("maxSize", &Self::maxSize);
}

void GameCameraSizeTriggerEvent::Apply(GameCamera& camera) {
    Stage::Log::Info("Camera trigger enter");
    m_modeWhenEntered = camera.sizeMode();
    m_parametersWhenEntered = camera.GetCurrentSizeParameters();
    m_attenuationWhenEntered = camera.sizeAttunation;
    // Independent of the size mode: the attenuation can change even when neither branch below
    // applies.
    if (overrideAttenuation) camera.sizeAttunation = attenuation;
    if (mode == GameCamera::SizeMode::Manual) camera.SetSizeMode(mode, {targetSize});
    if (mode == GameCamera::SizeMode::KeepObjectsVisible) {
        camera.SetSizeMode(mode, {transforms, additionalSize, minSize, maxSize});
    }
}

void GameCameraSizeTriggerEvent::Restore(GameCamera& camera) {
    Stage::Log::Info("Camera trigger Exit");
    // The saved parameters are also empty before the first `Apply`, as when the camera was found
    // only after the player had come in. Returning here keeps the default values of the saved
    // fields from reaching the camera.
    if (m_parametersWhenEntered.empty()) return;
    camera.SetSizeMode(m_modeWhenEntered, m_parametersWhenEntered);
    camera.sizeAttunation = m_attenuationWhenEntered;
}

}  // namespace Wendrake
