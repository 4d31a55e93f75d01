/*
 * Turns world points into viewport and pixel points and back, and builds the view and projection
 * matrices from the object's pose and the public settings. Points, perspective rays and the
 * projection take the extent of the view from HalfViewAt, which keeps them in agreement. Enabling
 * and disabling maintain the list that Main searches first.
 */
#include "engine/render/Camera.h"

#include <glm/ext/matrix_clip_space.hpp>

#include "engine/Stage.h"
#include "engine/render/Screen.h"

namespace Stage {
namespace {

// Keeps a view of no size from dividing by zero.
constexpr float smallestLength = 1e-4f;

RunState<std::vector<Camera*>> runningCameras;

}  // namespace

void Camera::Describe(Type<Camera>& type) {
    type.Field("orthographic", &Camera::orthographic)
        .Field("orthographicSize", &Camera::orthographicSize)
        .Field("fieldOfView", &Camera::fieldOfView)
        .Field("nearClip", &Camera::nearClip)
        .Field("farClip", &Camera::farClip)
        .Field("clearsPicture", &Camera::clearsPicture)
        .Field("backgroundColor", &Camera::backgroundColor)
        .Field("cullingMask", &Camera::cullingMask)
        .Field("depth", &Camera::depth);
}

Ref<Camera> Camera::Main() {
    const auto isMain = [](const Camera& camera) { return camera.GetObject().HasTag("MainCamera"); };
    for (Camera* camera : Running()) {
        if (isMain(*camera)) return camera;
    }
    // While a scene comes alive, the components before the camera in its file may ask for it.
    for (const Ref<Camera>& camera : FindComponents<Camera>()) {
        // Created cameras are left to the running list above, so a disabled one is not found here.
        if (!camera->IsCreated() && camera->IsEnabled() && isMain(*camera)) return camera;
    }
    return nullptr;
}

std::span<Camera* const> Camera::Running() {
    return *runningCameras;
}

Vec3 Camera::WorldToScreenPoint(const Vec3& point) const {
    return WorldToViewportPoint(point) * Vec3(Screen::Size(), 1);
}

Vec3 Camera::WorldToViewportPoint(const Vec3& point) const {
    const Vec3 local = GetTransform().DirectionToLocal(point - GetTransform().Position());
    // With an orthographic size of 5, a point 2.5 above the middle gives 2.5 / 5 * 0.5 + 0.5 =
    // 0.75.
    return {Vec2(local) / HalfViewAt(local.z) * 0.5f + 0.5f, local.z};
}

Vec3 Camera::ViewportToWorldPoint(const Vec3& point) const {
    const Vec3 local((Vec2(point) * 2.f - 1.f) * HalfViewAt(point.z), point.z);
    return GetTransform().Position() + GetTransform().DirectionToWorld(local);
}

Ray Camera::ScreenPointToRay(const Vec2& point) const {
    return ViewportPointToRay(point / Screen::Size());
}

Ray Camera::ViewportPointToRay(const Vec2& point) const {
    // Orthographic rays are parallel. In perspective the offset at distance 1 goes with a z of 1,
    // so the middle (0.5, 0.5) looks straight ahead.
    const Vec2 spread = orthographic ? Vec2(0) : (point * 2.f - 1.f) * HalfViewAt(1);
    return {ViewportToWorldPoint({point, nearClip}), GetTransform().DirectionToWorld(Normalized(Vec3(spread, 1)))};
}

Mat4 Camera::WorldToCamera() const {
    const Quat unturn = Inverse(GetTransform().Rotation());
    return PoseMatrix(unturn * -GetTransform().Position(), unturn);
}

Mat4 Camera::Projection() const {
    // A perspective divides by distance, so its near plane must lie ahead of the eye; an
    // orthographic one may be at zero or behind.
    const float nearest = orthographic ? nearClip : std::max(nearClip, smallestLength);
    const float farthest = std::max(farClip, nearest + smallestLength);
    // The frustum's sides are given at its near plane, so the extent is measured there.
    const Vec2 half = HalfViewAt(nearest);
    return orthographic ? glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, nearest, farthest)
                        : glm::frustumLH_NO(-half.x, half.x, -half.y, half.y, nearest, farthest);
}

float Camera::Aspect() const {
    return Screen::Aspect();
}

void Camera::OnEnable() {
    runningCameras->push_back(this);
}

void Camera::OnDisable() {
    std::erase(*runningCameras, this);
}

Vec2 Camera::HalfViewAt(float distance) const {
    const float height = orthographic ? orthographicSize : distance * std::tan(Radians(fieldOfView / 2));
    // The sign is kept apart from the clamp, so a negative size turns the view over instead of
    // shrinking to the smallest.
    return Vec2(Aspect(), 1) * (Sign(height) * std::max(std::abs(height), smallestLength));
}

}  // namespace Stage
