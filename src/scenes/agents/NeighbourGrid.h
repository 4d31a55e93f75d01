#pragma once

#include <span>
#include <vector>

#include "engine/maths/Vectors.h"

namespace Wendrake {

// Points of a plane, sorted into cells so that finding those near a place costs the same however many there are.
class NeighbourGrid {
public:
    struct Entry {
        Stage::Vec2 point;
        int index;  // among the points that were given
    };

    // Keeps copies: the points may move afterwards.
    void Fill(std::span<const Stage::Vec2> points, float reach);

    // Calls `visit(entry)` for all within reach of the place, and for some a little beyond.
    template <class Visit>
    void ForEachAround(Stage::Vec2 place, Visit visit) const {
        const glm::ivec2 first = CellOf(place - m_reach);
        const glm::ivec2 last = CellOf(place + m_reach);
        for (int row = first.y; row <= last.y; ++row) {
            const int end = m_starts[IndexOf({last.x, row}) + 1];
            for (int i = m_starts[IndexOf({first.x, row})]; i < end; ++i) visit(m_entries[i]);
        }
    }

private:
    glm::ivec2 CellOf(Stage::Vec2 place) const {
        const Stage::Vec2 cell = (place - m_corner) * m_cellsPerUnit;
        return {Stage::Clamp(cell.x, 0, m_lastCell.x), Stage::Clamp(cell.y, 0, m_lastCell.y)};
    }
    int IndexOf(glm::ivec2 cell) const { return cell.y * m_columns + cell.x; }
    void LayOutCells(std::span<const Stage::Vec2> points);

    float m_reach = 0;
    Stage::Vec2 m_corner;
    float m_cellsPerUnit = 0;
    Stage::Vec2 m_lastCell;
    int m_columns = 1;
    std::vector<Entry> m_entries;     // cell after cell, row after row
    std::vector<int> m_starts{0, 0};  // where each cell's entries begin, and where the last one's end
};

}  // namespace Wendrake
