#pragma once

#include <span>
#include <vector>

#include "engine/render/Batch.h"

namespace Stage {

// The lines and spheres that components offer in OnDrawAids, drawn over the world. Places are in the world.
class Aids {
public:
    // `batch` has been begun for a camera that is turned by `cameraRotation`.
    Aids(Batch& batch, const Quat& cameraRotation, glm::ivec2 targetSize);

    void Line(const Vec3& from, const Vec3& to, const Color& color);
    // The closed line through `points`.
    void Outline(std::span<const Vec3> points, const Color& color);
    // Unlike the others, in screen pixels.
    void ScreenRect(const Rect& rect, const Color& color);
    void WireBox(const Vec3& center, const Vec3& size, const Color& color, const Quat& rotation = {});
    void WireSphere(const Vec3& center, float radius, const Color& color);
    void Sphere(const Vec3& center, float radius, const Color& color);

private:
    Batch& m_batch;
    Quat m_cameraRotation;
    Vec2 m_targetSize;
    Mat4 m_fromClipSpace;
};

}  // namespace Stage
