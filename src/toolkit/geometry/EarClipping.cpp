#include "toolkit/geometry/EarClipping.h"

#include "engine/render/Mesh.h"
#include "toolkit/geometry/Math2D.h"

namespace Helper::Geometry::EarClipping {
namespace {

using enum Square::Spot;

constexpr Point left{-1, 0}, right{1, 0}, down{0, -1}, up{0, 1};

// How an outline passes through a square.
struct Passage {
    Square::Spot node;
    Point move;
    std::array<int, 2> straightAfter;  // the configurations from which it goes straight on, and so needs no point
};

std::optional<Passage> PassageThrough(int configuration, Point cameFrom) {
    switch (configuration) {
        case 1: return Passage{CenterBottom, left, {10, 11}};
        case 2: return Passage{CenterRight, down, {5, 7}};
        case 3: return Passage{CenterRight, left, {3, 3}};
        case 4: return Passage{CenterTop, right, {10, 14}};
        case 5: return cameFrom == up ? Passage{CenterTop, left, {2, 2}} : Passage{CenterBottom, right, {8, 8}};
        case 6: return Passage{CenterTop, down, {6, 6}};
        case 7: return Passage{CenterTop, left, {2, 2}};
        case 8: return Passage{CenterLeft, up, {5, 13}};
        case 9: return Passage{CenterBottom, cameFrom == up ? down : up, {9, 9}};
        case 10: return cameFrom == right ? Passage{CenterRight, up, {1, 1}} : Passage{CenterLeft, down, {4, 4}};
        case 11: return Passage{CenterRight, up, {1, 1}};
        case 12: return Passage{CenterLeft, cameFrom == right ? left : right, {12, 12}};
        case 13: return Passage{CenterBottom, right, {8, 8}};
        case 14: return Passage{CenterLeft, down, {4, 4}};
        default: return std::nullopt;
    }
}

struct Ear {
    std::size_t tip, previous, next;
};

std::optional<Ear> FindEar(std::span<const Stage::Vec3> points, std::size_t from) {
    for (std::size_t tip = from; tip < points.size(); ++tip) {
        const Ear ear{tip, (tip + points.size() - 1) % points.size(), (tip + 1) % points.size()};
        bool clear = IsReflexVertex(points[ear.previous], points[tip], points[ear.next]);
        for (std::size_t other = 0; clear && other < points.size(); ++other) {
            if (other == ear.previous || other == tip || other == ear.next) continue;
            clear = !Math2D::IsPointInTriangle(points[other], points[ear.previous], points[tip], points[ear.next]);
        }
        if (clear) return ear;
    }
    return std::nullopt;
}

}  // namespace

GridToPolygonData GeneratePolygonFromSquareGrid(const SquareGrid& grid, Point start) {
    // An outline crosses a square twice at most.
    const std::size_t longest = std::size_t{2} * grid.squares.Width() * grid.squares.Height();
    GridToPolygonData trace;
    Point current = start, cameFrom;
    int previous = Square::empty;
    do {
        if (!grid.squares.Contains(current))
            throw std::runtime_error("The outline from " + start.ToString() + " leaves the grid");
        if (trace.squares.size() > longest)
            throw std::runtime_error("The outline from " + start.ToString() + " does not close");
        const Square& square = grid.squares[current];
        trace.squares.push_back(current);
        if (const auto passage = PassageThrough(square.configuration, cameFrom)) {
            if (std::ranges::count(passage->straightAfter, previous) == 0)
                trace.shape.points.push_back(square.At(passage->node).position);
            current = current + passage->move;
            cameFrom = passage->move * -1;
        }
        previous = square.configuration;
    } while (current != start);
    return trace;
}

std::vector<Corvel::Geometry::Shape> GenerateShapesFromSprite(const Stage::Sprite& sprite, int resolution) {
    const SquareGrid grid = MarchingSquares::GenerateGridFromSprite(sprite, resolution);
    Grid<bool> visited(grid.squares.Width(), grid.squares.Height());
    std::vector<Corvel::Geometry::Shape> shapes;
    grid.squares.ForEachPoint([&](Point at) {
        const int configuration = grid.squares[at].configuration;
        if (visited[at] || configuration == Square::empty || configuration == Square::full) return;
        GridToPolygonData trace = GeneratePolygonFromSquareGrid(grid, at);
        for (const Point square : trace.squares) visited[square] = true;
        shapes.push_back(std::move(trace.shape));
    });
    return shapes;
}

std::shared_ptr<Stage::Mesh> GenerateMesh(std::vector<Corvel::Geometry::Shape> shapes) {
    return Corvel::Geometry::CompositeShape(std::move(shapes)).GetMesh();
}

std::shared_ptr<Stage::Mesh> GenerateMeshFromSprite(const Stage::Sprite& sprite, int resolution) {
    return GenerateMesh(GenerateShapesFromSprite(sprite, resolution));
}

std::shared_ptr<Stage::Mesh> GenerateMeshFromShape(const Corvel::Geometry::Shape& shape) {
    const auto mesh = std::make_shared<Stage::Mesh>();
    mesh->vertices = shape.points;
    std::vector<Stage::Vec3> points = shape.points;
    for (std::size_t from = 0; points.size() > 2;) {
        const auto ear = FindEar(points, from);
        if (!ear) break;
        for (const std::size_t corner : {ear->tip, ear->previous, ear->next}) {
            mesh->triangles.push_back(std::ranges::find(shape.points, points[corner]) - shape.points.begin());
        }
        points.erase(points.begin() + ear->tip);
        from = ear->tip > 0 ? ear->tip - 1 : 0;
    }
    return mesh;
}

bool IsReflexVertex(const Stage::Vec3& p0, const Stage::Vec3& p1, const Stage::Vec3& p2) {
    return Stage::Cross(p1 - p0, p2 - p1).y < 0;
}

}  // namespace Helper::Geometry::EarClipping
