#pragma once

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/maths/Vectors.h"

// The grid that marching squares walks. Its x runs along the world's x, its y along the world's z.
namespace Helper::Geometry {

struct Point {
    bool operator==(const Point&) const = default;
    Point operator+(Point other) const { return {x + other.x, y + other.y}; }
    Point operator-(Point other) const { return {x - other.x, y - other.y}; }
    Point operator*(int factor) const { return {x * factor, y * factor}; }
    Point operator/(int divisor) const { return divisor == 0 ? Point() : Point{x / divisor, y / divisor}; }
    std::string ToString() const;

    int x = 0;
    int y = 0;
};

template <class T>
class Grid {
public:
    Grid(int width, int height)
        : m_width(std::max(width, 0)), m_height(std::max(height, 0)), m_cells(std::size_t(m_width) * m_height) {}

    int Width() const { return m_width; }
    int Height() const { return m_height; }
    bool Contains(Point at) const { return at.x >= 0 && at.x < m_width && at.y >= 0 && at.y < m_height; }

    // Throw outside the grid.
    decltype(auto) operator[](Point at) { return m_cells[IndexOf(at)]; }
    decltype(auto) operator[](Point at) const { return m_cells[IndexOf(at)]; }

    // Column by column.
    template <class Visit>
    void ForEachPoint(Visit visit) const {
        for (int x = 0; x < m_width; ++x) {
            for (int y = 0; y < m_height; ++y) visit(Point{x, y});
        }
    }

private:
    std::size_t IndexOf(Point at) const {
        if (!Contains(at)) throw std::out_of_range(at.ToString() + " is outside the grid");
        return std::size_t(at.x) * m_height + at.y;
    }

    int m_width;
    int m_height;
    std::vector<T> m_cells;
};

struct Node {
    Stage::Vec3 position;
    int vertexIndex = -1;  // until it is given a vertex of a mesh
};

// A sample, with the middles of the two sides that start at it.
struct Corner : Node {
    int activeByte() const { return active; }

    bool active = false;
    Node above;
    Node right;
};

// Neighbouring squares share their nodes.
struct Square {
    enum class Spot { TopLeft, TopRight, BottomRight, BottomLeft, CenterTop, CenterRight, CenterBottom, CenterLeft };

    static constexpr int empty = 0;
    static constexpr int full = 15;

    Node& centerTop() const { return topLeft->right; }
    Node& centerRight() const { return bottomRight->above; }
    Node& centerBottom() const { return bottomLeft->right; }
    Node& centerLeft() const { return bottomLeft->above; }
    Node& At(Spot spot) const;

    Corner* topLeft = nullptr;
    Corner* topRight = nullptr;
    Corner* bottomRight = nullptr;
    Corner* bottomLeft = nullptr;
    int configuration = empty;  // a bit for each active corner: 8, 4, 2 and 1 in the order above
};

// The squares between samples, centred on the origin.
class SquareGrid {
public:
    SquareGrid(const Grid<bool>& values, float squareSize);
    SquareGrid(SquareGrid&&) = default;

    void ForgetVertices();

    Grid<Square> squares;

private:
    Grid<Corner> m_corners;
};

}  // namespace Helper::Geometry
