#include "toolkit/geometry/CompositeShape.h"

#include <algorithm>

#include "engine/render/Mesh.h"
#include "toolkit/geometry/Maths2D.h"
#include "toolkit/geometry/Polygon.h"
#include "toolkit/geometry/Triangulator.h"

namespace Corvel::Geometry {
namespace {

using Stage::Vec2;

// One outline, and how it nests among the others.
struct CompositeShapeData {
    explicit CompositeShapeData(std::vector<Vec2> outline)
        : points(std::move(outline)),
          polygon(points),
          triangles(Triangulator(polygon).Triangulate().value_or(std::vector<int>())) {}

    bool Holds(Vec2 point) const {
        const auto corner = [&](size_t i) { return polygon.points[triangles[i]]; };
        for (size_t i = 0; i < triangles.size(); i += 3) {
            if (Maths2D::PointInTriangle(corner(i), corner(i + 1), corner(i + 2), point)) return true;
        }
        return false;
    }

    bool OverlapsPartially(const CompositeShapeData& other) const {
        return Maths2D::OutlinesCross(points, other.points);
    }

    bool IsParentOf(const CompositeShapeData& other) const {
        const bool isChild = std::ranges::find(parents, &other) != parents.end();
        return !isChild && Holds(other.points.front()) && !OverlapsPartially(other);
    }

    bool IsHole() const { return parents.size() % 2 == 1; }

    Polygon WithHoles() const {
        std::vector<std::vector<Vec2>> kept;
        for (auto hole = holes.begin(); hole != holes.end(); ++hole) {
            const auto crosses = [&](const CompositeShapeData* later) { return (*hole)->OverlapsPartially(*later); };
            if (std::none_of(hole + 1, holes.end(), crosses)) kept.push_back((*hole)->polygon.points);
        }
        return Polygon(polygon.points, kept);
    }

    std::vector<Vec2> points;
    Polygon polygon;
    std::vector<int> triangles;
    std::vector<CompositeShapeData*> parents;
    std::vector<const CompositeShapeData*> holes;
};

// Neighbouring edges only touch, so an outline crosses a copy of itself exactly when it crosses itself.
bool IsValidShape(const std::vector<Vec2>& points) {
    return points.size() > 2 && !Maths2D::OutlinesCross(points, points);
}

std::vector<CompositeShapeData> ValidOutlines(const std::vector<Shape>& shapes) {
    std::vector<CompositeShapeData> outlines;
    for (const Shape& shape : shapes) {
        std::vector<Vec2> points;
        for (const Stage::Vec3& point : shape.points) points.emplace_back(point.x, point.z);
        if (IsValidShape(points)) outlines.emplace_back(std::move(points));
    }
    return outlines;
}

void Nest(std::vector<CompositeShapeData>& outlines) {
    for (auto& outer : outlines) {
        for (auto& inner : outlines) {
            if (&outer != &inner && outer.IsParentOf(inner)) inner.parents.push_back(&outer);
        }
    }
    const auto depth = [](const CompositeShapeData* outline) { return outline->parents.size(); };
    for (const auto& outline : outlines) {
        if (outline.IsHole()) (*std::ranges::max_element(outline.parents, {}, depth))->holes.push_back(&outline);
    }
}

}  // namespace

void CompositeShape::Process() {
    std::vector<CompositeShapeData> outlines = ValidOutlines(m_shapes);
    Nest(outlines);

    vertices.clear();
    triangles.clear();
    for (const CompositeShapeData& outline : outlines) {
        if (outline.IsHole()) continue;
        const Polygon solid = outline.WithHoles();
        if (const auto indices = Triangulator(solid).Triangulate()) {
            for (int index : *indices) triangles.push_back(static_cast<int>(vertices.size()) + index);
        }
        for (Vec2 point : solid.points) vertices.emplace_back(point.x, height, point.y);
    }
}

std::shared_ptr<Stage::Mesh> CompositeShape::GetMesh() {
    Process();
    auto mesh = std::make_shared<Stage::Mesh>();
    mesh->vertices = vertices;
    mesh->triangles.assign(triangles.begin(), triangles.end());
    return mesh;
}

}  // namespace Corvel::Geometry
