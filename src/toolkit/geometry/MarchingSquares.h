#pragma once

#include <memory>

#include "toolkit/geometry/SquareGrid.h"

namespace Stage {
class Sprite;
struct Mesh;
}  // namespace Stage

// Samples the opaque part of a sprite, and fills it square by square with a mesh in the X-Z plane.
// `resolution` is the number of pixels from one sample to the next. Below 1 it throws, as an unreadable sprite does.
namespace Helper::Geometry::MarchingSquares {

// With an empty ring round it, so that every outline closes.
Grid<bool> GenerateArrayFromSprite(const Stage::Sprite& sprite, int resolution);
SquareGrid GenerateGridFromSprite(const Stage::Sprite& sprite, int resolution);

// Leaves each node's vertex index in the grid.
std::shared_ptr<Stage::Mesh> GenerateMesh(SquareGrid& grid);
std::shared_ptr<Stage::Mesh> GenerateMeshFromSprite(const Stage::Sprite& sprite, int resolution);

}  // namespace Helper::Geometry::MarchingSquares
