#include "scenes/agents/NeighbourGrid.h"

#include <numeric>

namespace Wendrake {
namespace {

// Entries are tested this many at a time and without branching: what a search costs is mostly mispredicted branches.
constexpr int batch = 4;

}  // namespace

std::span<const NeighbourGrid::Pair> NeighbourGrid::FindPairs(std::span<const Stage::Vec2> points, float reach) {
    if (points.empty()) return {};
    LayOutCells(points, std::abs(reach));
    SortIntoCells(points);
    m_found = 0;
    // Each entry looks onwards only: as far as the next cell of its row, and at the three cells of the next row.
    for (int i = 0; i < std::ssize(points); ++i) {
        const Entry& entry = m_entries[i];
        const int above = entry.cell + m_columns;
        PairUp(entry, i + 1, m_starts[entry.cell + 2], reach * reach);
        PairUp(entry, m_starts[above - 1], m_starts[above + 2], reach * reach);
    }
    return {m_pairs.data(), m_found};
}

// Cells are as wide as the reach, or wider where that would make more cells than points. An empty column ends each row,
// and an empty row the grid, so that every cell in use has neighbours.
void NeighbourGrid::LayOutCells(std::span<const Stage::Vec2> points, float reach) {
    Stage::Vec2 farCorner = m_corner = points.front();
    for (const Stage::Vec2& point : points) {
        m_corner = glm::min(m_corner, point);
        farCorner = glm::max(farCorner, point);
    }
    const Stage::Vec2 size = farCorner - m_corner;
    const float mostAcross = std::sqrt(static_cast<float>(points.size()));
    const float cellSize = std::max(reach, std::max(size.x, size.y) / mostAcross);
    m_cellsPerUnit = cellSize > 0 ? 1 / cellSize : 0;
    m_extent = {Stage::Clamp(size.x * m_cellsPerUnit, 0, mostAcross),
                Stage::Clamp(size.y * m_cellsPerUnit, 0, mostAcross)};
    m_columns = static_cast<int>(m_extent.x) + 2;
    const int rows = static_cast<int>(m_extent.y) + 2;
    m_starts.assign(m_columns * rows + 1, 0);
}

int NeighbourGrid::CellOf(Stage::Vec2 point) const {
    const Stage::Vec2 place = (point - m_corner) * m_cellsPerUnit;
    return static_cast<int>(Stage::Clamp(place.y, 0, m_extent.y)) * m_columns +
           static_cast<int>(Stage::Clamp(place.x, 0, m_extent.x));
}

void NeighbourGrid::SortIntoCells(std::span<const Stage::Vec2> points) {
    for (const Stage::Vec2& point : points) ++m_starts[CellOf(point)];
    std::partial_sum(m_starts.begin(), m_starts.end(), m_starts.begin());
    // Each cell is filled from its end, which leaves its mark at its start.
    m_entries.resize(points.size() + batch);
    for (int i = 0; i < std::ssize(points); ++i) {
        const int cell = CellOf(points[i]);
        m_entries[--m_starts[cell]] = {points[i], i, cell};
    }
}

void NeighbourGrid::PairUp(Entry entry, int begin, int end, float squaredReach) {
    const std::size_t room = m_found + (end - begin) + batch;
    if (m_pairs.size() < room) m_pairs.resize(2 * room);
    do {
        for (int i = begin; i < begin + batch; ++i) {
            const Entry& other = m_entries[i];
            m_pairs[m_found] = {entry.index, other.index};
            m_found += (i < end) & (Stage::SquaredLength(other.point - entry.point) <= squaredReach);
        }
        begin += batch;
    } while (begin < end);
}

}  // namespace Wendrake
