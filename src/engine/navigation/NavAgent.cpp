/*
 * Keeps a walker, which does the moving over the mesh, in step with the object's transform.
 * Settled works in one direction: before orders and path queries it notices a new mesh, changed
 * areas or a transform moved from outside, and slides or places the walker to match. MoveTransform
 * works in the other and copies the walker's position to the transform. Both record the position
 * in m_knownPosition, which is how an outside move is told from the agent's own.
 */
#include "engine/navigation/NavAgent.h"

#include "engine/core/Object.h"
#include "engine/core/Type.h"
#include "engine/navigation/NavWorld.h"
#include "engine/navigation/Navigation.h"
#include "engine/navigation/Walker.h"
#include "engine/render/Aids.h"

namespace Stage {
namespace {

constexpr float longestSlide = 0.5f;
constexpr float slowestTurningSpeed = 0.05f;

}  // namespace

void NavAgent::Describe(Type<NavAgent>& type) {
    type.Field("radius", &NavAgent::radius)
        .Field("speed", &NavAgent::speed)
        .Field("acceleration", &NavAgent::acceleration)
        .Field("stoppingDistance", &NavAgent::stoppingDistance)
        .Field("autoBraking", &NavAgent::autoBraking)
        .Field("avoidance", &NavAgent::avoidance)
        .Field("areaMask", &NavAgent::areaMask)
        .Field("angularSpeed", &NavAgent::angularSpeed)
        .Field("updateRotation", &NavAgent::updateRotation)
        .Operation("SetDestination", &NavAgent::SetDestination)
        .Operation("SetStopped", &NavAgent::SetStopped)
        .Operation("ClearPath", &NavAgent::ClearPath);
}

NavAgent::NavAgent() : m_walker(std::make_unique<Walker>(*this)) {}

// Defined here because the header only declares Walker, and unique_ptr needs the complete type to
// delete it.
NavAgent::~NavAgent() = default;

bool NavAgent::SetDestination(const Vec3& destination) {
    return IsEnabled() && Settled().SetDestination(destination);
}

Vec3 NavAgent::Destination() const {
    return m_walker->Destination().value_or(GetTransform().Position());
}

void NavAgent::ClearPath() {
    m_walker->ClearPath();
}

void NavAgent::SetStopped(bool stopped) {
    m_walker->stopped = stopped;
}

bool NavAgent::IsOnMesh() const {
    return Settled().OnMesh();
}

const NavPath& NavAgent::Path() const {
    return Settled().Path();
}

Vec3 NavAgent::SteeringTarget() const {
    return Settled().SteeringTarget();
}

NavPath NavAgent::FindPath(const Vec3& destination) const {
    return Navigation::FindPath(Settled().Position(), destination, areaMask);
}

Vec3 NavAgent::DesiredVelocity() const {
    return Settled().DesiredVelocity();
}

Vec3 NavAgent::Velocity() const {
    return m_walker->Velocity();
}

void NavAgent::SetVelocity(const Vec3& velocity) {
    // IsOnMesh settles the walker first, so it is driven from where the transform stands now.
    if (IsOnMesh()) m_walker->Drive(velocity);
}

void NavAgent::OnEnable() {
    NavWorld::Get().Add(*this);
}

void NavAgent::OnDisable() {
    NavWorld::Get().Remove(*this);
    m_walker->ClearPath();
    m_walker->Place(nullptr, GetTransform().Position());
    // Without an edition the next Settled on an enabled agent cannot take the ground for the same,
    // and places the walker again even if the object has not moved.
    m_meshEdition.reset();
}

Walker& NavAgent::Settled() const {
    const Vec3 position = GetTransform().Position();
    // Not `IsRunning`: a component that is created before this one may already give it orders.
    if (!IsEnabled() || !GetObject().IsActive()) {
        m_meshEdition.reset();
        m_walker->Place(nullptr, position);
        return *m_walker;
    }

    NavWorld& world = NavWorld::Get();
    NavMesh* mesh = world.Mesh();
    const bool sameGround = m_meshEdition == world.Edition() && !m_walker->AreasChanged();
    if (sameGround && position == m_knownPosition) return *m_walker;
    // A move of 0.3 slides along the ground, one of 2 is a teleport. On changed ground the old
    // footing may be gone, so the walker is placed anew.
    if (sameGround && m_walker->OnMesh() && Distance(position, m_knownPosition) <= longestSlide) {
        m_walker->SlideTo(position);
    } else {
        m_walker->Place(mesh, position);
    }
    // Recorded even if the walker ended up off the mesh, so that the placing is not repeated while
    // nothing changes.
    m_meshEdition = world.Edition();
    m_knownPosition = position;
    return *m_walker;
}

void NavAgent::MoveTransform(float deltaTime) {
    if (!m_walker->OnMesh()) return;
    Transform& transform = GetTransform();
    // Differences within the tolerance are not written, which leaves the transform of a standing
    // agent alone.
    if (!Same(m_walker->Position(), m_knownPosition)) {
        transform.SetPosition(m_walker->Position());
        // Read back instead of copied from the walker: Settled compares exactly, and any rounding
        // by the transform would look like an outside move.
        m_knownPosition = transform.Position();
    }
    // Close to standstill the velocity gives no steady direction, so the facing is kept. At 120
    // degrees a second, a frame of 0.02 seconds turns it by 2.4 degrees at most.
    if (updateRotation && Length(Velocity()) > slowestTurningSpeed) {
        transform.SetRotation(RotateTowards(transform.Rotation(), LookRotation(Velocity()), angularSpeed * deltaTime));
    }
}

void NavAgent::OnDrawAids(Aids& aids) {
    const std::vector<Vec3>& corners = Path().corners;
    aids.WireSphere(GetTransform().Position(), radius, Colors::blue);
    for (std::size_t i = 1; i < corners.size(); ++i) aids.Line(corners[i - 1], corners[i], Colors::blue);
}

}  // namespace Stage
