/*
 * Fills a circle or rectangle with copies of random templates and keeps them moving while the
 * camera sees the area. The ground positions in m_crowdPositions are what the movement works on;
 * the transforms are only written from them. Each frame the player is pushed outwards first, then
 * every member is moved by the sum of the pushes on it: back into the area, away from neighbours
 * and away from the player. Members, positions and crowding share one index, so the three lists
 * must stay in step.
 */
#include "scenes/agents/SimpleCrowd.h"

#include "engine/Stage.h"
#include "engine/maths/Ground.h"
#include "engine/navigation/Navigation.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Aids.h"
#include "interaction/player/PlayerController.h"
#include "toolkit/utilities/GenericExtensions.h"
#include "world/camera/GameCamera.h"

namespace Wendrake {
namespace {

using Stage::Vec2;
using Stage::Vec3;

constexpr float powerMultiplier = 1000;
constexpr float densityArea = 10;
constexpr float margin = 1.1f;  // by which the area is grown to tell whether it is seen, or the player is near
constexpr float searchStep = 1;
constexpr float searchLimit = 10;

// The sign of the cross product tells the side: from (0, 0) to (0, 1), the point (-1, 0) gives 1
// and is on the left. A point on the line itself is not.
bool IsLeftOf(Vec2 from, Vec2 to, Vec2 point) {
    const Vec2 edge = to - from;
    const Vec2 offset = point - from;
    return edge.x * offset.y - edge.y * offset.x > 0;
}

}  // namespace

// Where the crowd lies on the ground.
struct SimpleCrowd::Area {
    Vec2 center, right, forward;
    // Named in clockwise order seen from above with forward up, so that the outside lies to the
    // left of each edge. StayInside depends on this.
    Vec2 topLeft, topRight, bottomRight, bottomLeft;
};

void SimpleCrowd::Describe(Stage::Type<SimpleCrowd>& type) {
    type.Field("repelPower", &SimpleCrowd::repelPower)
        .Field("repelRadius", &SimpleCrowd::repelRadius)
        .Field("repelPowerProgression", &SimpleCrowd::repelPowerProgression)
        .Field("crowdTemplates", &SimpleCrowd::crowdTemplates)
        .Field("crowdShape", &SimpleCrowd::crowdShape)
        .Field("crowdRadius", &SimpleCrowd::crowdRadius)
        .Field("crowdSize", &SimpleCrowd::crowdSize)
        .Field("density", &SimpleCrowd::density)
        .Field("distBetweenMembers", &SimpleCrowd::distBetweenMembers)
        .Field("distBetweenPlayer", &SimpleCrowd::distBetweenPlayer)
        .Field("crowdPlayerAvoidancePower", &SimpleCrowd::crowdPlayerAvoidancePower)
        .Field("randomMove", &SimpleCrowd::randomMove)
        .Field("randomChanceTurn", &SimpleCrowd::randomChanceTurn)
        .Field("player", &SimpleCrowd::player)
        .Field("adjustOffset", &SimpleCrowd::adjustOffset)
        .Field("adjustDist", &SimpleCrowd::adjustDist)
        .Operation("Translate", &SimpleCrowd::Translate)
        .Operation("SetPosition", &SimpleCrowd::SetPosition);
}

int SimpleCrowd::GetNumberOfPeoples() const {
    const bool isRound = crowdShape == CrowdShape::Sphere;
    const float area = isRound ? Stage::pi * crowdRadius * crowdRadius : crowdSize.x * crowdSize.y;
    // The density counts members per 10 square units: a crowdSize of 10 by 5 with density 2 gives
    // 50 * 2 / 10 = 10 members. A negative result becomes an empty crowd.
    return std::max(0, Stage::ToInt(area * density / densityArea));
}

void SimpleCrowd::OnStart() {
    m_gameCamera = Stage::FindComponent<GameCamera>();
    if (!player) {
        // Without any player the crowd still moves; only the pushing and the avoidance drop out.
        if (const auto controller = Stage::FindComponent<PlayerController>()) {
            player = controller->GetComponent<Stage::RigidBody>();
        }
    }
    const int count = GetNumberOfPeoples();
    // AddMember picks from the templates, so there must be at least one.
    if (count > 0 && crowdTemplates.empty()) return Stage::Log::Error(*this, "the crowd has no templates");
    for (int i = 0; i < count; ++i) AddMember(GetTransform().Position() + RandomOffset());
}

void SimpleCrowd::AddMember(Vec3 position) {
    const auto& original = GenericExtensions::GetRandom(crowdTemplates);
    Stage::Transform& member = Stage::Copy(*original, &GetTransform())->GetTransform();
    member.SetPosition(position);
    // The first member's y and z scale are what TurnRound later writes for every member.
    if (m_crowd.empty()) m_firstScale = member.LocalScale();
    m_crowd.push_back({&member, member.LocalScale().x});
    // Added together with the member, so that one index fits both lists.
    m_crowdPositions.push_back(Stage::GroundPoint(position));
}

Vec3 SimpleCrowd::RandomOffset() const {
    const float u = Stage::Random::Range(-1.f, 1.f);
    const float v = Stage::Random::Range(-1.f, 1.f);
    // The distance is drawn evenly along the radius, not over the area, so members stand denser
    // towards the middle.
    if (crowdShape == CrowdShape::Sphere)
        return Stage::Normalized(Vec3(u, 0, v)) * Stage::Random::Value() * crowdRadius;
    // Here crowdSize acts as half extents, as in CurrentArea: a crowdSize.x of 3 spreads members
    // from -3 to 3 along the crowd's own right.
    return Stage::Horizontal(GetTransform().DirectionToWorld({crowdSize.x * u, 0, crowdSize.y * v}));
}

SimpleCrowd::Area SimpleCrowd::CurrentArea() const {
    const Vec2 center = Stage::GroundPoint(GetTransform().Position());
    const Vec2 right = Stage::GroundPoint(GetTransform().Right());
    const Vec2 forward = Stage::GroundPoint(GetTransform().Forward());
    const Vec2 across = right * crowdSize.x;
    const Vec2 along = forward * crowdSize.y;
    return {.center = center,
            .right = right,
            .forward = forward,
            .topLeft = center - across + along,
            .topRight = center + across + along,
            .bottomRight = center + across - along,
            .bottomLeft = center - across - along};
}

void SimpleCrowd::OnFrame() {
    if (m_crowd.empty()) return;
    const Area area = CurrentArea();
    // Out of view everything rests, the push on the player included.
    if (!IsInView(area)) return;
    if (player) PushPlayer();
    MoveMembers(area);
}

bool SimpleCrowd::IsInView(const Area& area) const {
    if (crowdShape == CrowdShape::Sphere)
        return m_gameCamera->SeePoint(GetTransform().Position(), crowdRadius * margin);
    return m_gameCamera->SeeRect(area.topLeft, area.topRight, area.bottomRight, area.bottomLeft);
}

bool SimpleCrowd::IsPlayerNear(const Area& area) const {
    if (!player) return false;
    const Vec3 position = player->GetTransform().Position();
    if (crowdShape == CrowdShape::Sphere) {
        return Stage::Distance(position, GetTransform().Position()) < crowdRadius + distBetweenPlayer;
    }
    const Vec2 half = crowdSize * margin + distBetweenPlayer / 2;
    return Stage::Rect::FromCorners(area.center - half, area.center + half).Contains(Stage::GroundPoint(position));
}

void SimpleCrowd::PushPlayer() const {
    const Vec3 outwards = player->GetTransform().Position() - GetTransform().Position();
    const float distance = Stage::Length(outwards);
    if (distance > repelRadius) return;
    // Runs from 0 at the edge to 1 at the centre, and the curve shapes it: with radius 4 and
    // distance 1 it is evaluated at 0.75.
    const float power = repelPower * repelPowerProgression.Evaluate(Stage::InverseLerp(repelRadius, 0, distance));
    player->AddAcceleration(Stage::Normalized(outwards) * powerMultiplier * power * Stage::Time::Delta());
}

void SimpleCrowd::MoveMembers(const Area& area) {
    const float seconds = Stage::Time::Delta();
    const float height = GetTransform().Position().y;
    // One rough test for the whole crowd spares the distance test for each member while the player
    // is far away.
    const bool playerNear = IsPlayerNear(area);
    const Vec2 playerPoint = playerNear ? Stage::GroundPoint(player->GetTransform().Position()) : Vec2(0);
    Stage::RandomGenerator& random = Stage::Random::Shared();
    // Must come before the loop, which changes the positions it measures.
    MeasureCrowding();

    for (int i = 0; i < std::ssize(m_crowd); ++i) {
        Member& member = m_crowd[i];
        // A destroyed member keeps its slot, because removing it would shift the indices of those
        // after it.
        if (!member.transform) continue;
        Vec2& point = m_crowdPositions[i];
        // The crowding is a sum over neighbours; normalizing it makes many push no harder than
        // one.
        Vec2 move = StayInside(area, point) + Stage::Normalized(m_crowding[i]);
        if (playerNear && Stage::Distance(point, playerPoint) <= distBetweenPlayer) {
            move += Stage::Normalized(point - playerPoint) * crowdPlayerAvoidancePower;
        }
        // With nothing else to do it jitters on the spot: a fresh way every frame.
        if (Stage::IsZero(move)) move = Stage::Normalized(random.InsideUnitCircle()) * randomMove;
        // This changes the stored position through the reference, so the next frame carries on
        // from here. The move is a speed in units per second.
        point += move * seconds;
        // Every member takes the crowd's own height, which is how a change made by AdjustHeight
        // reaches them.
        member.transform->SetPosition(Stage::AtHeight(point, height));
        // The chance applies per frame: 0.01 at 60 frames a second means a turn about every 1.7
        // seconds.
        if (random.Value() < randomChanceTurn) TurnRound(member);
    }
}

Vec2 SimpleCrowd::StayInside(const Area& area, Vec2 point) const {
    Vec2 move;
    if (crowdShape == CrowdShape::Sphere) {
        // Comparing squares spares a root for members inside the circle.
        const Vec2 inwards = area.center - point;
        return Stage::SquaredLength(inwards) > crowdRadius * crowdRadius ? Stage::Normalized(inwards) : move;
    }
    // Opposite sides exclude each other, but one from each pair can apply: beyond the top left
    // corner the pushes add up to right minus forward.
    if (IsLeftOf(area.bottomLeft, area.topLeft, point)) {
        move += area.right;
    } else if (IsLeftOf(area.topRight, area.bottomRight, point)) {
        move -= area.right;
    }
    if (IsLeftOf(area.topLeft, area.topRight, point)) {
        move -= area.forward;
    } else if (IsLeftOf(area.bottomRight, area.bottomLeft, point)) {
        move += area.forward;
    }
    return move;
}

// A member yields only to those after it, who have not moved yet when its turn comes: all can be measured beforehand.
void SimpleCrowd::MeasureCrowding() {
    m_crowding.assign(m_crowd.size(), Vec2(0));
    for (const NeighbourGrid::Pair& pair : m_grid.FindPairs(m_crowdPositions, distBetweenMembers)) {
        // The grid gives a pair in either order, so it is sorted first. For members 3 and 7, only
        // 3 is pushed, away from 7, and each neighbour counts alike whatever its distance.
        const int earlier = std::min(pair.one, pair.other);
        const int later = std::max(pair.one, pair.other);
        m_crowding[earlier] += Stage::Normalized(m_crowdPositions[earlier] - m_crowdPositions[later]);
    }
}

void SimpleCrowd::TurnRound(Member& member) const {
    // Mirrors the member by the sign of its x scale; its own width is kept in scaleX from one turn
    // to the next.
    member.scaleX = -member.scaleX;
    member.transform->SetLocalScale({member.scaleX, m_firstScale.y, m_firstScale.z});
}

void SimpleCrowd::Translate(Vec3 direction) {
    GetTransform().SetPosition(GetTransform().Position() + direction);
    // The stored positions have to move along, or the next MoveMembers would put the members back
    // where they were.
    for (Vec2& point : m_crowdPositions) point += Stage::GroundPoint(direction);
    // Runs after the move, since the ground is looked up at the new place.
    AdjustHeight();
}

void SimpleCrowd::SetPosition(Vec3 position) {
    Translate(position - GetTransform().Position());
}

void SimpleCrowd::AdjustHeight() {
    const Vec3 position = GetTransform().Position();
    // The first call starts from adjustDist and leaves searchStep there for the later ones.
    // Starting from 1, the radii 1 to 9 are tried; a start of 12 is tried once, because the limit
    // is checked only afterwards.
    float radius = std::max(0.f, std::exchange(adjustDist, searchStep));
    do {
        if (const auto ground = Stage::Navigation::SamplePosition(position, radius)) {
            // Only the height is taken from the ground found, so the crowd does not slide
            // sideways. If no radius finds any, the height stays as it was.
            return GetTransform().SetPosition({position.x, ground->y + adjustOffset, position.z});
        }
        radius += searchStep;
    } while (radius < searchLimit);
}

void SimpleCrowd::OnDrawAids(Stage::Aids& aids) {
    const Stage::Transform& crowd = GetTransform();
    if (repelPower != 0) aids.WireSphere(crowd.Position(), repelRadius, Stage::Colors::red);
    if (crowdShape == CrowdShape::Sphere) {
        aids.WireSphere(crowd.Position(), crowdRadius, Stage::Colors::green);
    } else {
        // The box takes full sizes, hence twice the half extents.
        aids.WireBox(crowd.Position(), Stage::AtHeight(crowdSize * 2.f, 0), Stage::Colors::green, crowd.Rotation());
    }
}

}  // namespace Wendrake
