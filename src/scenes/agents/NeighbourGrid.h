#pragma once

#include <span>
#include <vector>

#include "engine/maths/Vectors.h"

namespace Wendrake {

// Finds which points of a plane lie near each other, at a cost that grows only with their number. It keeps its memory
// from one search to the next.
class NeighbourGrid {
public:
    // Indices of two points, in either order.
    struct Pair {
        int one, other;
    };

    // Each pair that is no farther apart than `reach`, once. The answer holds until the next search.
    std::span<const Pair> FindPairs(std::span<const Stage::Vec2> points, float reach);

private:
    struct Entry {
        Stage::Vec2 point;
        int index;
        int cell;
    };

    void LayOutCells(std::span<const Stage::Vec2> points, float reach);
    int CellOf(Stage::Vec2 point) const;
    void SortIntoCells(std::span<const Stage::Vec2> points);
    void PairUp(Entry entry, int begin, int end, float squaredReach);

    Stage::Vec2 m_corner;
    Stage::Vec2 m_extent;  // in cells
    float m_cellsPerUnit = 0;
    int m_columns = 0;
    std::vector<Entry> m_entries;  // cell after cell, row after row
    std::vector<int> m_starts;     // where each cell's entries begin
    std::vector<Pair> m_pairs;     // longer than what has been found
    std::size_t m_found = 0;
};

}  // namespace Wendrake
