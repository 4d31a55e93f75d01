/*
 * Keeps a renderer in the draw order while it is enabled, and answers whether a running camera has
 * it in view, by way of its box in the world.
 */
#include "engine/render/Renderer.h"

#include "engine/Stage.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawOrder.h"
#include "engine/render/ViewVolume.h"

namespace Stage {

void Renderer::Describe(Type<Renderer>& type) {
    type.Field("sortingLayer", &Renderer::sortingLayer).Field("sortingOrder", &Renderer::sortingOrder);
}

bool Renderer::IsVisible() const {
    if (!IsRunning()) return false;
    if (IsOverlay()) return true;
    const Bounds bounds = WorldBounds();
    // One camera is enough, but the same one has to pass both tests, for the layer and for the
    // view.
    return std::ranges::any_of(Camera::Running(), [&](const Camera* camera) {
        return camera->cullingMask.Contains(GetObject().GetLayer()) &&
               ViewVolume(camera->ViewProjection()).Touches(bounds);
    });
}

void Renderer::OnEnable() {
    DrawOrder::Get().Add(*this);
}

void Renderer::OnDisable() {
    DrawOrder::Get().Remove(*this);
}

Bounds Transformed(const Bounds& box, const Mat4& transform) {
    const Vec3 middle = box.Center(), half = box.max - middle;
    const Vec3 x(transform[0]), y(transform[1]), z(transform[2]);
    const Vec3 center = PositionOf(transform) + x * middle.x + y * middle.y + z * middle.z;
    // Adding absolute values gives the furthest corner on each world axis without transforming all
    // eight. A box with half sizes (1, 1, 0), turned 45 degrees about z, reaches 0.71 + 0.71 =
    // 1.41 along x and along y.
    const Vec3 reach = glm::abs(x * half.x) + glm::abs(y * half.y) + glm::abs(z * half.z);
    return {center - reach, center + reach};
}

}  // namespace Stage
