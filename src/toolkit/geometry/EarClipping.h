#pragma once

#include "toolkit/geometry/CompositeShape.h"
#include "toolkit/geometry/MarchingSquares.h"

// Traces the outlines of a sprite's opaque part, and makes meshes of few triangles from them.
namespace Helper::Geometry::EarClipping {

struct GridToPolygonData {
    Corvel::Geometry::Shape shape;
    std::vector<Point> squares;  // those that the trace visited
};

// Keeps the opaque side on its left. Throws when the outline leaves the grid or does not close.
GridToPolygonData GeneratePolygonFromSquareGrid(const SquareGrid& grid, Point start);
// Outer outlines and those of holes alike.
std::vector<Corvel::Geometry::Shape> GenerateShapesFromSprite(const Stage::Sprite& sprite, int resolution);

std::shared_ptr<Stage::Mesh> GenerateMesh(std::vector<Corvel::Geometry::Shape> shapes);
std::shared_ptr<Stage::Mesh> GenerateMeshFromSprite(const Stage::Sprite& sprite, int resolution);
// For one anticlockwise outline. Where it finds no more ears, the rest stays open.
std::shared_ptr<Stage::Mesh> GenerateMeshFromShape(const Corvel::Geometry::Shape& shape);

// Whether the way turns left at `p1`, seen from above.
bool IsReflexVertex(const Stage::Vec3& p0, const Stage::Vec3& p1, const Stage::Vec3& p2);

}  // namespace Helper::Geometry::EarClipping
