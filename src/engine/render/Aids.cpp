/*
 * Turns lines, outlines and spheres into quads in a batch. Wire shapes and rectangles come down to
 * Line, which keeps a fixed width in pixels; Sphere draws a disc that faces the camera. The
 * constructor resets the batch's transform and inverts its view projection, so neither may change
 * while the object is in use.
 */
#include "engine/render/Aids.h"

namespace Stage {
namespace {

constexpr float lineWidth = 1.5f;  // pixels
constexpr std::uint32_t circlePoints = 32;

std::array<Vec3, circlePoints> Circle(const Vec3& center, const Vec3& across, const Vec3& along) {
    std::array<Vec3, circlePoints> points;
    for (std::uint32_t i = 0; i < circlePoints; ++i) {
        const float angle = 2 * pi * i / circlePoints;
        points[i] = center + across * std::cos(angle) + along * std::sin(angle);
    }
    return points;
}

}  // namespace

Aids::Aids(Batch& batch, const Quat& cameraRotation, glm::ivec2 targetSize)
    : m_batch(batch),
      m_cameraRotation(cameraRotation),
      m_targetSize(targetSize),
      m_fromClipSpace(glm::inverse(batch.ViewProjection())) {
    m_batch.SetTransform(Mat4(1));
}

void Aids::Line(const Vec3& from, const Vec3& to, const Color& color) {
    const Vec4 start = m_batch.ViewProjection() * Vec4(from, 1), end = m_batch.ViewProjection() * Vec4(to, 1);
    // An end behind the camera has no place on the screen, so such a line is left out whole.
    if (start.w <= 0 || end.w <= 0) return;
    const Vec2 onScreen = (Vec2(end) / end.w - Vec2(start) / start.w) * m_targetSize;
    if (onScreen == Vec2(0)) return;
    // Clip space is 2 wide, so on 1000 pixels 1.5 / 1000 is 0.75 pixels: half the width, for one
    // side.
    const Vec2 across = glm::normalize(Vec2(-onScreen.y, onScreen.x)) * lineWidth / m_targetSize;
    const Vec3 side(m_fromClipSpace * Vec4(across, 0, 0));
    // Multiplying by w cancels the perspective division, so that the near end looks as wide as the
    // far one.
    const Vertex quad[] = {{from - side * start.w}, {to - side * end.w}, {to + side * end.w}, {from + side * start.w}};
    m_batch.AddQuads({}, quad, color);
}

void Aids::Outline(std::span<const Vec3> points, const Color& color) {
    for (std::size_t i = 0; i < points.size(); ++i) Line(points[i], points[(i + 1) % points.size()], color);
}

void Aids::ScreenRect(const Rect& rect, const Color& color) {
    const auto corner = [&](float right, float up) {
        const Vec2 pixel = rect.Min() + rect.Size() * Vec2(right, up);
        const Vec4 point = m_fromClipSpace * Vec4(pixel / m_targetSize * 2.f - 1.f, 0, 1);
        return Vec3(point) / point.w;
    };
    Outline(std::array{corner(0, 0), corner(0, 1), corner(1, 1), corner(1, 0)}, color);
}

void Aids::WireBox(const Vec3& center, const Vec3& size, const Color& color, const Quat& rotation) {
    // Bits 0, 1 and 2 of a corner's number say at which end of x, y and z it lies.
    const auto corner = [&](int bits) {
        return center + rotation * ((Vec3(bits & 1, bits >> 1 & 1, bits >> 2) - 0.5f) * size);
    };
    for (int from = 0; from < 8; ++from) {
        for (const int axis : {1, 2, 4}) {
            // Stepping up from a cleared bit alone gives each of the 12 edges once.
            if (!(from & axis)) Line(corner(from), corner(from | axis), color);
        }
    }
}

void Aids::WireSphere(const Vec3& center, float radius, const Color& color) {
    const Vec3 x(radius, 0, 0), y(0, radius, 0), z(0, 0, radius);
    Outline(Circle(center, x, y), color);
    Outline(Circle(center, y, z), color);
    Outline(Circle(center, z, x), color);
}

void Aids::Sphere(const Vec3& center, float radius, const Color& color) {
    const auto rim = Circle(center, m_cameraRotation * Vec3(radius, 0, 0), m_cameraRotation * Vec3(0, radius, 0));
    for (std::uint32_t i = 0; i < circlePoints; i += 2) {
        // Two triangles in one quad, so circlePoints must be even; the last wedge, at 30, wraps
        // round to point 0.
        const Vertex wedge[] = {{center}, {rim[i]}, {rim[i + 1]}, {rim[(i + 2) % circlePoints]}};
        m_batch.AddQuads({}, wedge, color);
    }
}

}  // namespace Stage
