#pragma once

#include <span>
#include <vector>

#include "engine/Stage.h"

namespace Testing {

// Counts how often figures that keep moving turn straight back from one frame to the next, as a shiver shows.
class Shivers {
public:
    // Takes their places once a frame: it may be called more often. The figures must stay the same.
    void Watch(std::span<Stage::Transform* const> figures);

    int Moves() const { return m_moves; }
    int Reversals() const { return m_reversals; }

private:
    std::int64_t m_frame = -1;
    std::vector<Stage::Vec3> m_places;
    std::vector<Stage::Vec3> m_steps;
    int m_moves = 0;
    int m_reversals = 0;
};

}  // namespace Testing
