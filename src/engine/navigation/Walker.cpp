/*
 * Walks one agent across the mesh. Plan turns the destination into a corridor of polygons and the
 * corners along it; Advance picks a velocity, slides the corridor's position by it and drops the
 * path on arrival or when jammed. Drive and Dodge act through Advance, so they must come before it
 * in a frame. The corridor holds the position, and the corners are found anew after each slide
 * along a path.
 */
#include "engine/navigation/Walker.h"

#include <utility>

#include <glm/gtc/type_ptr.hpp>

namespace Stage {
namespace {

constexpr float placementReach = 4;
constexpr float nearDestinationReach = 1;
constexpr float samePlace = 0.001f;
constexpr float dodgeResponse = 10;  // per second

// Held up by others this near to its goal for this long, an agent takes the place where it stands.
constexpr float jamRange = 3;
constexpr float jamPatience = 0.6f;
constexpr float leastProgress = 0.05f;

}  // namespace

Walker::Walker(const NavGait& gait) : m_gait(gait) {
    // Detour's setCorridor wants fewer polygons than the capacity, hence one more than the longest
    // route.
    m_corridor.init(NavMesh::longestRoute + 1);
    const Vec3 nowhere(0);
    m_corridor.reset(0, &nowhere.x);
}

void Walker::Place(NavMesh* mesh, Vec3 position) {
    // Remembers the mask the filter was built from, so AreasChanged can tell when another Place is
    // due.
    m_areas = m_gait.areaMask;
    m_filter = FilterFor(m_areas);
    const auto point = mesh ? mesh->Nearest(position, placementReach, m_filter) : std::nullopt;
    m_mesh = point ? mesh : nullptr;
    // With no mesh in reach the corridor still keeps the raw position, so Position has an answer.
    m_corridor.reset(point ? point->polygon : 0, point ? &point->position.x : &position.x);
    if (!m_mesh) m_velocity = Vec3(0);
    if (m_destination) Plan();
}

// Needs a mesh. Walls may stop it short, so callers read Position afterwards.
void Walker::SlideTo(Vec3 position) {
    m_corridor.movePosition(&position.x, &m_mesh->Query(), &m_filter);
    if (!HasPath()) return;
    FindCorners();
    if (m_path.corners.size() <= 2) return;

    // Off its line, it may now see past the next corner.
    const Vec3 beyond = m_path.corners[2];
    m_corridor.optimizePathVisibility(&beyond.x, glm::length(Horizontal(beyond - Position())), &m_mesh->Query(),
                                      &m_filter);
    FindCorners();
}

// On false the destination stays set, and the next Place plans for it again.
bool Walker::SetDestination(Vec3 destination) {
    m_destination = destination;
    Plan();
    return HasPath();
}

void Walker::ClearPath() {
    m_destination.reset();
    m_path.corners.clear();
    m_dodge = Vec3(0);
}

void Walker::Plan() {
    // Cleared first, so that each early return below leaves an invalid, empty path.
    m_path.corners.clear();
    m_path.status = NavPathStatus::Invalid;
    if (!m_mesh) return;
    auto goal = m_mesh->Nearest(*m_destination, nearDestinationReach, m_filter);
    if (!goal) goal = m_mesh->Nearest(*m_destination, infinity, m_filter);
    if (!goal) return;
    const NavRoute route = m_mesh->FindRoute(Point(), *goal, m_filter);
    if (route.polygons.empty()) return;

    m_corridor.setCorridor(&route.end.x, route.polygons.data(), route.polygons.size());
    m_path.status = route.status;
    FindCorners();
    // Jam tracking starts afresh, or the old route's best distance would count against this one.
    m_nearestSoFar = m_path.Length();
    m_jammedTime = 0;
}

void Walker::FindCorners() {
    m_mesh->FindCorners(Position(), glm::make_vec3(m_corridor.getTarget()),
                        std::span(m_corridor.getPath(), m_corridor.getPathCount()), m_path.corners);
}

void Walker::Drive(Vec3 velocity) {
    // A velocity that is not finite would spoil the position; it is dropped and Advance
    // accelerates as usual.
    if (!std::isfinite(glm::length(velocity))) return;
    m_velocity = Horizontal(velocity);
    m_driven = true;
}

void Walker::Dodge(Vec3 clearVelocity, float deltaTime) {
    // Eased, because the sampled velocity jumps from frame to frame.
    m_dodge = Lerp(m_dodge, clearVelocity - PathVelocity(), dodgeResponse * deltaTime);
}

void Walker::Advance(float deltaTime, bool jostled) {
    if (!std::exchange(m_driven, false)) Accelerate(deltaTime);
    const bool underWay = HasPath() && !stopped;
    const Vec3 from = Position(), step = m_velocity * deltaTime;
    // A step as long as the path ends on the last corner: at speed 5 and 0.1 s, a step of 0.5 with
    // 0.4 left does not overshoot.
    if (underWay && glm::length(step) >= m_path.Length()) {
        SlideTo(m_path.corners.back());
    } else if (step != Vec3(0)) {
        SlideTo(from + step);
        const Vec3 taken = Horizontal(Position() - from);
        // A wall cut the step short, so the velocity becomes what was really travelled. The step
        // is not zero, so neither is deltaTime.
        if (glm::distance(taken, step) > samePlace) m_velocity = taken / deltaTime;
    }

    if (underWay && (m_path.Length() <= m_gait.stoppingDistance + samePlace || Jammed(deltaTime, jostled))) {
        ClearPath();
        m_velocity = Vec3(0);
    }
}

// Speeding up and turning each have the whole acceleration, so that it never circles its goal.
void Walker::Accelerate(float deltaTime) {
    const float change = m_gait.acceleration * deltaTime;
    const Vec3 desired = DesiredVelocity(), heading = Normalized(desired);
    // With velocity (1, 2), desired (4, 0) and a change of 0.5, the part along grows from 1 to 1.5
    // and the part across shrinks from 2 to 1.5.
    const Vec3 along = heading * glm::dot(m_velocity, heading);
    m_velocity = MoveTowards(along, desired, change) + MoveTowards(m_velocity - along, Vec3(0), change);
}

// Only progress of more than leastProgress resets the time; a frame without jostling merely pauses
// it.
bool Walker::Jammed(float deltaTime, bool jostled) {
    const float remaining = m_path.Length();
    if (remaining < m_nearestSoFar - leastProgress) {
        m_nearestSoFar = remaining;
        m_jammedTime = 0;
    } else if (jostled && remaining < jamRange) {
        m_jammedTime += deltaTime;
    }
    return m_jammedTime > jamPatience;
}

Vec3 Walker::Position() const {
    return glm::make_vec3(m_corridor.getPos());
}

Vec3 Walker::SteeringTarget() const {
    for (const Vec3& corner : m_path.corners) {
        if (glm::length(Horizontal(corner - Position())) > samePlace) return corner;
    }
    return Position();
}

// Braking at half the acceleration over the distance left gives the root of their product:
// acceleration 8 with 2 left allows 4.
float Walker::TopSpeed() const {
    const float speed = std::max(m_gait.speed, 0.f);
    if (!m_gait.autoBraking) return speed;
    // It brakes with half of what it has; the rest makes up for a frame's delay.
    return std::min(speed, std::sqrt(std::max(m_gait.acceleration * (m_path.Length() - m_gait.stoppingDistance), 0.f)));
}

Vec3 Walker::PathVelocity() const {
    if (stopped || !HasPath()) return Vec3(0);
    return Normalized(Horizontal(SteeringTarget() - Position())) * TopSpeed();
}

Vec3 Walker::DesiredVelocity() const {
    if (stopped || !HasPath()) return Vec3(0);
    return ClampLength(PathVelocity() + m_dodge, TopSpeed());
}

}  // namespace Stage
