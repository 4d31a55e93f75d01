/*
 * Builds the nodes and squares for marching squares out of a grid of samples. The constructor
 * first places the corners with their side middles, then links the squares to them and works out
 * the configurations. Squares hold pointers into m_corners, so a vertex index set through one
 * square is seen by its neighbours.
 */
#include "toolkit/geometry/SquareGrid.h"

#include <array>

#include <fmt/format.h>

namespace Helper::Geometry {

std::string Point::ToString() const {
    return fmt::format("({0} - {1})", x, y);
}

// The array must keep the order of Spot, whose value is the index.
Node& Square::At(Spot spot) const {
    const std::array<Node*, 8> nodes{topLeft,      topRight,       bottomRight,     bottomLeft,
                                     &centerTop(), &centerRight(), &centerBottom(), &centerLeft()};
    return *nodes[static_cast<int>(spot)];
}

SquareGrid::SquareGrid(const Grid<bool>& values, float squareSize)
    : squares(values.Width() - 1, values.Height() - 1), m_corners(values.Width(), values.Height()) {
    const float half = squareSize / 2;
    m_corners.ForEachPoint([&](Point at) {
        Corner& corner = m_corners[at];
        // Centres the samples: three of them at a square size of 1 land at x = -1, 0 and 1.
        corner.position = Stage::Vec3(2 * at.x + 1 - values.Width(), 0, 2 * at.y + 1 - values.Height()) * half;
        corner.active = values[at];
        corner.above.position = corner.position + Stage::Axis::forward * half;
        corner.right.position = corner.position + Stage::Axis::right * half;
    });
    squares.ForEachPoint([&](Point at) {
        Square& square = squares[at];
        square = {&m_corners[at + Point{0, 1}], &m_corners[at + Point{1, 1}], &m_corners[at + Point{1, 0}],
                  &m_corners[at]};
        for (const Corner* corner : {square.topLeft, square.topRight, square.bottomRight, square.bottomLeft}) {
            // The top left bit comes first and ends as 8: with top left and bottom right active,
            // 1, 0, 1, 0 makes 10.
            square.configuration = square.configuration << 1 | corner->activeByte();
        }
    });
}

void SquareGrid::ForgetVertices() {
    m_corners.ForEachPoint([&](Point at) {
        Corner& corner = m_corners[at];
        corner.vertexIndex = corner.above.vertexIndex = corner.right.vertexIndex = -1;
    });
}

}  // namespace Helper::Geometry
