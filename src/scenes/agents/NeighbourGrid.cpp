#include "scenes/agents/NeighbourGrid.h"

#include <numeric>

namespace Wendrake {

void NeighbourGrid::Fill(std::span<const Stage::Vec2> points, float reach) {
    m_reach = std::abs(reach);
    LayOutCells(points);
    for (const Stage::Vec2& point : points) ++m_starts[IndexOf(CellOf(point))];
    std::partial_sum(m_starts.begin(), m_starts.end(), m_starts.begin());
    // Each cell is filled from its end, which leaves its mark at its start.
    m_entries.resize(points.size());
    for (int i = static_cast<int>(points.size()) - 1; i >= 0; --i) {
        m_entries[--m_starts[IndexOf(CellOf(points[i]))]] = {points[i], i};
    }
}

// Cells are as wide as the reach, or wider where that would make more cells than points.
void NeighbourGrid::LayOutCells(std::span<const Stage::Vec2> points) {
    Stage::Vec2 farCorner = m_corner = points.empty() ? Stage::Vec2(0) : points.front();
    for (const Stage::Vec2& point : points) {
        m_corner = glm::min(m_corner, point);
        farCorner = glm::max(farCorner, point);
    }
    const Stage::Vec2 extent = farCorner - m_corner;
    const float mostAcross = std::ceil(std::sqrt(static_cast<float>(points.size() + 1)));
    const float cellSize = std::max(m_reach, std::max(extent.x, extent.y) / mostAcross);
    m_cellsPerUnit = cellSize > 0 ? 1 / cellSize : 0;
    m_lastCell = Stage::Vec2(mostAcross);
    const glm::ivec2 last = CellOf(farCorner);
    m_lastCell = last;
    m_columns = last.x + 1;
    m_starts.assign(IndexOf(last) + 2, 0);
}

}  // namespace Wendrake
