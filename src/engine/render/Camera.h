#pragma once

#include <span>

#include "engine/core/Component.h"
#include "engine/core/Layers.h"
#include "engine/maths/Maths.h"

namespace Stage {

// Draws the world over the whole screen, as seen along its object's forward direction.
class Camera : public Component {
public:
    static void Describe(Type<Camera>& type);

    // The first enabled camera on an object tagged "MainCamera".
    static Ref<Camera> Main();
    // In the order in which they were enabled.
    static std::span<Camera* const> Running();

    // Screen points are pixels and viewport points fractions, from the bottom left; z is the distance ahead.
    Vec3 WorldToScreenPoint(const Vec3& point) const;
    Vec3 WorldToViewportPoint(const Vec3& point) const;
    Vec3 ViewportToWorldPoint(const Vec3& point) const;
    // Rays start on the near plane.
    Ray ScreenPointToRay(const Vec2& point) const;
    Ray ViewportPointToRay(const Vec2& point) const;

    // Ignores the object's scale.
    Mat4 WorldToCamera() const;
    Mat4 Projection() const;
    Mat4 ViewProjection() const { return Projection() * WorldToCamera(); }
    float Aspect() const;

    bool orthographic = true;
    float orthographicSize = 5;  // half the height in view
    float fieldOfView = 60;      // degrees, from bottom to top
    float nearClip = 0.3f;
    float farClip = 1000;
    bool clearsPicture = true;  // off for one that draws over the cameras before it
    Color backgroundColor = Colors::black;
    LayerMask cullingMask = LayerMask::All();
    float depth = 0;  // cameras draw from the lowest up

private:
    void OnEnable() override;
    void OnDisable() override;

    Vec2 HalfViewAt(float distance) const;
};

}  // namespace Stage
