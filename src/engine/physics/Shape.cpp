/*
 * Turns shapes into triangles. Tessellate picks the Surface for the kind of shape: boxes and
 * capsules are rings of vertices from bottom to top, joined by StitchRings, and a sphere is a
 * capsule without a shaft. Triangulate fills a flat outline: it refuses one that crosses itself,
 * orders the corners anticlockwise, and lets ClipCorner remove them one by one until fewer than
 * three are left.
 */
#include "engine/physics/Shape.h"

#include <numeric>

namespace Stage {
namespace {

constexpr int meridians = 12;
constexpr int ringsPerCap = 4;
constexpr float leastArea = 1e-6f;

// Joins consecutive rings of `ringSize` vertices with quads.
void StitchRings(MeshShape& mesh, int ringSize) {
    const int last = static_cast<int>(mesh.vertices.size()) - ringSize;
    for (int here = 0; here < last; ++here) {
        // Wraps around within the ring: in rings of 4, vertex 7 is joined to 4, not to 8.
        const int next = here - here % ringSize + (here + 1) % ringSize;
        mesh.triangles.insert(mesh.triangles.end(),
                              {here, next, next + ringSize, here, next + ringSize, here + ringSize});
    }
}

MeshShape Surface(const BoxShape& box) {
    MeshShape mesh;
    for (const float y : {-1.f, 1.f}) {
        for (const Vec2& corner : {Vec2(-1, -1), Vec2(1, -1), Vec2(1, 1), Vec2(-1, 1)}) {
            mesh.vertices.push_back(Vec3(corner.x, y, corner.y) * box.halfExtents);
        }
    }
    // Vertices 0 to 3 are the bottom and 4 to 7 the top; the two faces run opposite ways so that
    // both face outwards.
    mesh.triangles = {0, 1, 2, 0, 2, 3, 4, 6, 5, 4, 7, 6};
    StitchRings(mesh, 4);
    return mesh;
}

MeshShape Surface(const CapsuleShape& capsule) {
    MeshShape mesh;
    for (const float cap : {-1.f, 1.f}) {
        for (int ring = 0; ring < ringsPerCap; ++ring) {
            // The lower cap's four rings lie at -90, -60, -30 and 0 degrees, the upper cap's at 0,
            // 30, 60 and 90, so the rings rise in the order that StitchRings expects.
            const float latitude = (static_cast<float>(ring) / (ringsPerCap - 1) + std::min(cap, 0.f)) * pi / 2;
            const float y = cap * capsule.shaft / 2 + capsule.radius * std::sin(latitude);
            const float girth = capsule.radius * std::cos(latitude);
            for (int meridian = 0; meridian < meridians; ++meridian) {
                const float longitude = 2 * pi * meridian / meridians;
                mesh.vertices.emplace_back(girth * std::cos(longitude), y, girth * std::sin(longitude));
            }
        }
    }
    StitchRings(mesh, meridians);
    return mesh;
}

MeshShape Surface(const SphereShape& sphere) {
    return Surface(CapsuleShape{sphere.radius, 0});
}

MeshShape Surface(const MeshShape& mesh) {
    return mesh;
}

// Twice the triangle's area; positive when it runs anticlockwise.
float Turn(Vec2 a, Vec2 b, Vec2 c) {
    return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

bool CrossesItself(std::span<const Vec2> outline) {
    for (size_t i = 0; i < outline.size(); ++i) {
        // Starts two edges on, since neighbours share a corner. The first and last edges share one
        // too, but there a turn is 0 and the test below fails.
        for (size_t j = i + 2; j < outline.size(); ++j) {
            const Vec2 a = outline[i], b = outline[i + 1], c = outline[j], d = outline[(j + 1) % outline.size()];
            if (Turn(a, b, c) * Turn(a, b, d) < 0 && Turn(c, d, a) * Turn(c, d, b) < 0) return true;
        }
    }
    return false;
}

std::vector<int> AnticlockwiseIndices(std::span<const Vec2> outline) {
    std::vector<int> ring(outline.size());
    std::iota(ring.begin(), ring.end(), 0);
    float area = 0;
    // Adds up a fan of triangles from the first corner; only the sign of the sum matters, and it
    // is negative for a clockwise outline.
    for (size_t i = 2; i < outline.size(); ++i) area += Turn(outline[0], outline[i - 1], outline[i]);
    if (area < 0) std::ranges::reverse(ring);
    return ring;
}

bool Covers(Vec2 a, Vec2 b, Vec2 c, Vec2 point) {
    // The triangle's own corners are in the ring as well and must not block it.
    if (point == a || point == b || point == c) return false;
    return Turn(a, b, point) >= 0 && Turn(b, c, point) >= 0 && Turn(c, a, point) >= 0;
}

// Takes one corner off the ring: a corner that is none, or an ear, whose triangle is kept.
bool ClipCorner(std::span<const Vec2> outline, std::vector<int>& ring, std::vector<int>& triangles) {
    for (size_t i = 0; i < ring.size(); ++i) {
        const int before = ring[(i + ring.size() - 1) % ring.size()], after = ring[(i + 1) % ring.size()];
        const Vec2 a = outline[before], b = outline[ring[i]], c = outline[after];
        if (std::abs(Turn(a, b, c)) > leastArea) {
            const auto covered = [&](int other) { return Covers(a, b, c, outline[other]); };
            // A clockwise turn is a corner that points inwards, which cannot be an ear.
            if (Turn(a, b, c) < 0 || std::ranges::any_of(ring, covered)) continue;
            triangles.insert(triangles.end(), {before, ring[i], after});
        }
        ring.erase(ring.begin() + i);
        return true;
    }
    return false;
}

}  // namespace

MeshShape Tessellate(const Shape& shape) {
    return std::visit([](const auto& kind) { return Surface(kind); }, shape);
}

std::vector<int> Triangulate(std::span<const Vec2> outline) {
    if (CrossesItself(outline)) return {};
    std::vector<int> triangles;
    // Each round removes one corner or gives up, so the loop ends, with at most two triangles
    // fewer than there are corners.
    for (std::vector<int> ring = AnticlockwiseIndices(outline); ring.size() >= 3;) {
        if (!ClipCorner(outline, ring, triangles)) return {};
    }
    return triangles;
}

}  // namespace Stage
