/*
 * Ties objects to a camera in three ways: pinned near its far plane, sliding against its motion,
 * or copying its orthographic size. The first two share OnCreate, which tries to attach at once,
 * and OnStart, which runs AwaitCamera; the sliding kind overrides that wait to look for a
 * GameCamera instead.
 */
#include "world/camera/CameraAttachments.h"

#include "engine/Stage.h"
#include "engine/render/Camera.h"
#include "toolkit/utilities/TransformExtensions.h"
#include "world/camera/GameCamera.h"

namespace Wendrake {
namespace {

constexpr float farPlaneMargin = 1;

}  // namespace

// Attaches at least once more, even if OnCreate already succeeded, and then retries each frame
// until there is a main camera.
Stage::Sequence CameraAttachment::AwaitCamera() {
    while (!Attach()) co_await Stage::NextFrame();
}

bool CameraAttachment::Attach() {
    const Stage::Ref<Stage::Camera> camera = Stage::Camera::Main();
    if (!camera) return false;
    Stage::Transform& transform = GetTransform();
    transform.SetParent(&camera->GetTransform());
    TransformExtensions::Reset(transform);
    // With a far clip of 100 the object moves 99 forward, so the far plane does not cut it off.
    transform.SetPosition(transform.Position() + transform.Forward() * (camera->farClip - farPlaneMargin));
    return true;
}

void CameraParallax::Describe(Stage::Type<CameraParallax>& type) {
    type.Field("speedFactor", &CameraParallax::speedFactor).AsShorthand();
}

void CameraParallax::OnCreate() {
    CameraAttachment::OnCreate();
    m_camera = Stage::FindComponent<GameCamera>();
}

Stage::Sequence CameraParallax::AwaitCamera() {
    while (!m_camera) {
        co_await Stage::NextFrame();
        m_camera = Stage::FindComponent<GameCamera>();
    }
}

void CameraParallax::OnLateFrame() {
    // The movement is the old position minus the new, so adding it goes against the camera: when
    // that moves 2 to the right, a factor of 0.5 shifts the object 1 to the left.
    if (m_camera) GetTransform().SetPosition(GetTransform().Position() + m_camera->deltaMovement() * speedFactor);
}

void CameraFollow::Describe(Stage::Type<CameraFollow>& type) {
    type.Field("mainCamera", &CameraFollow::mainCamera).Field("followingCamera", &CameraFollow::followingCamera);
}

void CameraFollow::OnAuthoringEdit() {
    if (!followingCamera) followingCamera = GetComponent<Stage::Camera>();
}

void CameraFollow::OnFrame() {
    // Not at authoring time: no camera is running while its scene is read.
    if (!mainCamera) mainCamera = Stage::Camera::Main();
    followingCamera->orthographicSize = mainCamera->orthographicSize;
}

}  // namespace Wendrake
