#pragma once

#include "engine/core/Component.h"
#include "engine/maths/Curve.h"
#include "scenes/agents/NeighbourGrid.h"

namespace Stage {
class RigidBody;
}

namespace Wendrake {

class GameCamera;

// Fills a circle or a rectangle with copies of cheap figures, which mill about, keep apart and make way for the player.
// It rests while it is out of view.
class SimpleCrowd : public Stage::Component {
public:
    enum class CrowdShape { Sphere, Rectangle };

    static void Describe(Stage::Type<SimpleCrowd>& type);

    // Both take the members along, and then settle `adjustOffset` above the nav mesh, if that is near.
    void Translate(Stage::Vec3 direction);
    void SetPosition(Stage::Vec3 position);
    // How many members its area and density call for.
    int GetNumberOfPeoples() const;

    void OnDrawAids(Stage::Aids& aids) override;

    float repelPower = 0;  // on the player's body, outwards
    float repelRadius = 3;
    Stage::Curve repelPowerProgression = Stage::Curve::Linear();  // from the radius (0) to the centre (1)
    std::vector<Stage::Ref<Stage::Object>> crowdTemplates;
    CrowdShape crowdShape = CrowdShape::Sphere;
    float crowdRadius = 3;
    Stage::Vec2 crowdSize{1};  // half the rectangle, to the right and forward
    float density = 1;         // members to ten square units of the circle, or of a quarter of the rectangle
    float distBetweenMembers = 1;
    float distBetweenPlayer = 2;
    float crowdPlayerAvoidancePower = 2;
    float randomMove = 0.5f;
    float randomChanceTurn = 0.001f;      // a frame
    Stage::Ref<Stage::RigidBody> player;  // the player controller's when not given
    float adjustOffset = 1;
    float adjustDist = 1;  // how far the first search for the nav mesh reaches

private:
    struct Area;
    struct Member {
        Stage::Ref<Stage::Transform> transform;
        float scaleX;  // its sign is the way it faces
    };

    void OnStart() override;
    void OnFrame() override;

    Area CurrentArea() const;
    void AddMember(Stage::Vec3 position);
    Stage::Vec3 RandomOffset() const;
    bool IsInView(const Area& area) const;
    bool IsPlayerNear(const Area& area) const;
    void PushPlayer() const;
    void MoveMembers(const Area& area);
    Stage::Vec2 StayInside(const Area& area, Stage::Vec2 point) const;
    void MeasureCrowding();
    void TurnRound(Member& member) const;
    void AdjustHeight();

    Stage::Ref<GameCamera> m_gameCamera;
    std::vector<Member> m_crowd;
    std::vector<Stage::Vec2> m_crowdPositions;
    std::vector<Stage::Vec2> m_crowding;  // for each member, the sum of the ways away from its neighbours
    Stage::Vec3 m_firstScale;
    NeighbourGrid m_grid;
};

}  // namespace Wendrake
