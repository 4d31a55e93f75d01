#pragma once

#include <span>
#include <vector>

#include <DetourObstacleAvoidance.h>

#include "engine/maths/Maths.h"

namespace Stage {

class Walker;

// Moves walkers together: they step round one another, and those who overlap are eased apart.
class Throng {
public:
    Throng();

    void Advance(std::span<Walker* const> walkers, float deltaTime);

private:
    static constexpr int mostNeighbours = 6;

    struct Member {
        Walker* walker;
        Vec3 position;
        Vec3 velocity;
        Vec3 pathVelocity;
        float radius;
        Vec3 push{0};
        bool jostled = false;
    };
    struct Neighbour {
        float distance;
        const Member* member;
    };

    void FindNeighbours(size_t index);
    void FeelPressure(Member& member, float deltaTime) const;
    Vec3 ClearVelocity(const Member& member);

    std::vector<Member> m_members;  // from left to right
    std::vector<Neighbour> m_neighbours;
    float m_largestRadius = 0;
    dtObstacleAvoidanceQuery m_avoidance;
};

}  // namespace Stage
