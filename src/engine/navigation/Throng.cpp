/*
 * Steps a crowd of walkers so that they avoid and push off one another. `Advance` first copies
 * their positions and velocities, so a walker moved early does not alter what later ones see. The
 * copies are sorted by x; then, one walker at a time, neighbours are found, overlaps become a
 * push, a velocity is chosen and the walker advances. `m_neighbours` is shared scratch space,
 * valid only for the walker being handled.
 */
#include "engine/navigation/Throng.h"

#include "engine/navigation/Walker.h"

namespace Stage {
namespace {

constexpr float sight = 3;  // beyond the two radii
constexpr float sameStorey = 2;
constexpr float toleratedOverlap = 0.02f;
constexpr float pressureResponse = 20;  // per second
constexpr float elbowRoom = 0.1f;

constexpr dtObstacleAvoidanceParams sampling{.velBias = 0.4f,
                                             .weightDesVel = 2,
                                             .weightCurVel = 0.75f,
                                             .weightSide = 0.75f,
                                             .weightToi = 2.5f,
                                             .horizTime = 2.5f,
                                             .gridSize = 0,
                                             .adaptiveDivs = 7,
                                             .adaptiveRings = 2,
                                             .adaptiveDepth = 2};

// Whether something at `offset` that is approached at `closing` comes within `gap` in the next `time` seconds.
bool WillMeet(Vec3 offset, Vec3 closing, float gap, float time) {
    // Looks at the moment of closest approach, limited to `time`. With an offset of 4 and a
    // closing speed of 2 straight at it, that moment is 8 / 4 = 2 seconds away; within 1 second a
    // distance of 2 remains. Returning early for 0 or less covers things moving apart and avoids
    // dividing by zero.
    const float approach = glm::dot(offset, closing);
    if (approach <= 0) return false;
    return glm::length(offset - closing * std::min(approach / glm::dot(closing, closing), time)) < gap;
}

}  // namespace

Throng::Throng() {
    // Room for as many circles as `FindNeighbours` keeps.
    m_avoidance.init(mostNeighbours, 1);
}

void Throng::Advance(std::span<Walker* const> walkers, float deltaTime) {
    m_members.clear();
    m_largestRadius = 0;
    for (Walker* walker : walkers) {
        m_members.push_back(
            {walker, walker->Position(), walker->Velocity(), walker->PathVelocity(), walker->Gait().radius});
        m_largestRadius = std::max(m_largestRadius, walker->Gait().radius);
    }
    // Lets `FindNeighbours` stop as soon as x alone is too far.
    std::ranges::stable_sort(m_members, {}, [](const Member& member) { return member.position.x; });

    for (size_t index = 0; index < m_members.size(); ++index) {
        Member& member = m_members[index];
        Walker& walker = *member.walker;
        if (walker.Gait().avoidance) {
            FindNeighbours(index);
            FeelPressure(member, deltaTime);
        }
        // Walkers at rest stay put unless someone pushes them.
        if (walker.AtRest() && !member.jostled) continue;

        walker.Dodge(walker.Gait().avoidance ? ClearVelocity(member) : member.pathVelocity, deltaTime);
        if (member.jostled) walker.SlideTo(member.position + member.push);
        walker.Advance(deltaTime, member.jostled);
    }
}

// Keeps the nearest few, the nearest first.
void Throng::FindNeighbours(size_t index) {
    const Member& self = m_members[index];
    // Uses the largest radius of all, so that a wide walker is not missed when the scan stops
    // early on x.
    const float reach = self.radius + m_largestRadius + sight;
    const auto consider = [&](const Member& other) {
        const Vec3 offset = other.position - self.position;
        if (std::abs(offset.z) > reach || std::abs(offset.y) > sameStorey) return;
        const float distance = glm::length(Horizontal(offset));
        if (distance > reach) return;
        // Inserted in order of distance, so when the list is too long the last entry is the
        // farthest and is dropped.
        m_neighbours.insert(std::ranges::upper_bound(m_neighbours, distance, {}, &Neighbour::distance),
                            {distance, &other});
        if (m_neighbours.size() > mostNeighbours) m_neighbours.pop_back();
    };
    m_neighbours.clear();
    // Scans outwards in both directions from the walker's own place in the sorted list.
    for (size_t i = index + 1; i < m_members.size() && m_members[i].position.x - self.position.x < reach; ++i) {
        consider(m_members[i]);
    }
    for (size_t i = index; i-- > 0 && self.position.x - m_members[i].position.x < reach;) consider(m_members[i]);
}

void Throng::FeelPressure(Member& member, float deltaTime) const {
    for (const auto& [distance, other] : m_neighbours) {
        const float overlap = member.radius + other->radius - distance;
        if (overlap <= toleratedOverlap) continue;
        Vec3 away = Normalized(Horizontal(member.position - other->position));
        // Two on one spot part sideways, in their order in the list.
        if (away == Vec3(0)) away.x = &member < other ? -1 : 1;
        // Two avoiding walkers each take half of the overlap; one that does not avoid will not
        // yield, so the other takes it all. The push is spread over time: at 1/60 second an
        // overlap of 0.3 between two avoiders moves each by 0.3 * 0.5 * 1/3 = 0.05. From 1/20
        // second on, the full share is applied at once.
        const float share = other->walker->Gait().avoidance ? 0.5f : 1;
        member.push += away * overlap * share * Clamp01(pressureResponse * deltaTime);
        member.jostled = true;
    }
}

Vec3 Throng::ClearVelocity(const Member& member) {
    const float speed = glm::length(member.pathVelocity);
    // Also keeps the division by `speed` below from failing.
    if (speed == 0) return member.pathVelocity;
    const NavPath& path = member.walker->Path();
    // Ignores meetings beyond the path's end: with 2 units left at speed 2, it looks 1 second
    // ahead instead of 2.5.
    const float horizon = std::min(sampling.horizTime, path.Length() / speed);

    m_avoidance.reset();
    bool threatened = false;
    for (const auto& [distance, other] : m_neighbours) {
        // Reading `corners.back()` relies on a walker with a path velocity having at least one
        // corner.
        const float gap = member.radius + other->radius + elbowRoom;
        // There is no way round someone who stands on the goal: they are nudged aside.
        if (glm::distance(other->position, path.corners.back()) < gap) continue;
        m_avoidance.addCircle(&other->position.x, other->radius + elbowRoom, &other->velocity.x,
                              &other->pathVelocity.x);
        threatened |= WillMeet(Horizontal(other->position - member.position), member.pathVelocity - other->velocity,
                               gap, horizon);
    }
    // Sampling is left for real conflicts; otherwise the walker keeps exactly to its path.
    if (!threatened) return member.pathVelocity;

    Vec3 clear;
    m_avoidance.sampleVelocityAdaptive(&member.position.x, member.radius, speed, &member.velocity.x,
                                       &member.pathVelocity.x, &clear.x, &sampling);
    return clear;
}

}  // namespace Stage
