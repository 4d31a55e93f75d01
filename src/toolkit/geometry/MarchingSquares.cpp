/*
 * Turns a sprite's alpha into a grid of samples, and the grid into a flat mesh. The samples become
 * a SquareGrid, whose squares carry a configuration that picks a polygon from the table. Fill
 * writes these polygons into one mesh, and the vertex indices kept in the shared nodes join
 * neighbouring squares.
 */
#include "toolkit/geometry/MarchingSquares.h"

#include "engine/render/Mesh.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"

namespace Helper::Geometry::MarchingSquares {
namespace {

using enum Square::Spot;

// What is filled of a square, by its configuration.
const std::vector<Square::Spot> polygons[] = {
    {},
    {CenterLeft, CenterBottom, BottomLeft},
    {BottomRight, CenterBottom, CenterRight},
    {CenterRight, BottomRight, BottomLeft, CenterLeft},
    {TopRight, CenterRight, CenterTop},
    {CenterTop, TopRight, CenterRight, CenterBottom, BottomLeft, CenterLeft},
    {CenterTop, TopRight, BottomRight, CenterBottom},
    {CenterTop, TopRight, BottomRight, BottomLeft, CenterLeft},
    {TopLeft, CenterTop, CenterLeft},
    {TopLeft, CenterTop, CenterBottom, BottomLeft},
    {TopLeft, CenterTop, CenterRight, BottomRight, CenterBottom, CenterLeft},
    {TopLeft, CenterTop, CenterRight, BottomRight, BottomLeft},
    {TopLeft, TopRight, CenterRight, CenterLeft},
    {TopLeft, TopRight, CenterRight, CenterBottom, BottomLeft},
    {TopLeft, TopRight, BottomRight, CenterBottom, CenterLeft},
    {TopLeft, TopRight, BottomRight, BottomLeft},
};

void Fill(const Square& square, Stage::Mesh& mesh) {
    const std::vector<Square::Spot>& polygon = polygons[square.configuration];
    for (const Square::Spot spot : polygon) {
        Node& node = square.At(spot);
        // A neighbouring square may have placed this node already, and its vertex is then used
        // again.
        if (node.vertexIndex >= 0) continue;
        node.vertexIndex = static_cast<int>(mesh.vertices.size());
        mesh.vertices.push_back(node.position);
    }
    // A fan from the first spot: six spots give four triangles. The table's polygons are convex,
    // which a fan needs, and the empty one adds nothing.
    for (std::size_t i = 2; i < polygon.size(); ++i) {
        for (const Square::Spot spot : {polygon[0], polygon[i - 1], polygon[i]})
            mesh.triangles.push_back(square.At(spot).vertexIndex);
    }
}

}  // namespace

Grid<bool> GenerateArrayFromSprite(const Stage::Sprite& sprite, int resolution) {
    // Point's division gives (0, 0) for a divisor of 0, so without this check a resolution of 0
    // would pass for an empty sprite.
    if (resolution < 1) throw std::invalid_argument("A sprite's outline needs a resolution of at least 1");
    const Stage::Image& image = sprite.Picture()->Pixels();
    if (image.IsEmpty()) throw std::runtime_error("The sprite's pixels cannot be read");

    // Whole steps only: 10 pixels at a resolution of 4 give 2 samples, at pixels 0 and 4. The ring
    // adds two cells, which is why samples are stored one cell further in.
    const Point samples = Point{image.Width(), image.Height()} / resolution;
    Grid<bool> opaque(samples.x + 2, samples.y + 2);
    for (int x = 0; x < samples.x; ++x) {
        for (int y = 0; y < samples.y; ++y) opaque[{x + 1, y + 1}] = image.At(x * resolution, y * resolution).a > 0;
    }
    return opaque;
}

SquareGrid GenerateGridFromSprite(const Stage::Sprite& sprite, int resolution) {
    return {GenerateArrayFromSprite(sprite, resolution), resolution / sprite.PixelsPerUnit()};
}

std::shared_ptr<Stage::Mesh> GenerateMesh(SquareGrid& grid) {
    const auto mesh = std::make_shared<Stage::Mesh>();
    // Indices left from an earlier mesh would make Fill skip vertices that the new mesh lacks.
    grid.ForgetVertices();
    grid.squares.ForEachPoint([&](Point at) { Fill(grid.squares[at], *mesh); });
    return mesh;
}

std::shared_ptr<Stage::Mesh> GenerateMeshFromSprite(const Stage::Sprite& sprite, int resolution) {
    SquareGrid grid = GenerateGridFromSprite(sprite, resolution);
    return GenerateMesh(grid);
}

}  // namespace Helper::Geometry::MarchingSquares
