/*
 * Gathers a scene's enabled, fixed colliders and area boxes into the terrain that the nav mesh is
 * built from. Enabling or disabling a surface only reports a change to the nav world, which
 * compares its list of surfaces when the mesh is next asked for. `OnStart` asks for it at once,
 * and so does drawing the aids.
 */
#include "engine/navigation/NavSurface.h"

#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/core/Type.h"
#include "engine/navigation/NavAgent.h"
#include "engine/navigation/NavObstacle.h"
#include "engine/navigation/NavWorld.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Aids.h"

namespace Stage {
namespace {

// Whether they have been created yet or not.
template <class T>
std::vector<Ref<T>> EnabledIn(const Scene& scene) {
    std::vector<Ref<T>> enabled;
    for (const Transform* root : scene.Roots()) {
        for (const Ref<T>& component : root->GetComponentsInChildren<T>()) {
            if (component->IsEnabled() && component->GetObject().IsActive()) enabled.push_back(component);
        }
    }
    return enabled;
}

// Leaves out what can move or is handled elsewhere: obstacles are cut as holes later, and baking
// an agent's own collider would block the ground it stands on.
bool IsScenery(const Collider& collider) {
    return !collider.IsTrigger() && !collider.Body() && !collider.GetComponentInParents<NavAgent>() &&
           !collider.GetComponentInParents<NavObstacle>();
}

NavTerrain::Piece PieceOf(const Collider& collider, bool walkable) {
    const Shape shape = collider.WorldShape();
    const RigidPose pose = collider.WorldPose();
    // Shapes other than meshes count as convex, which allows the voxel step to fill their inside.
    // A mesh may be an open surface, so only its triangles are used.
    NavTerrain::Piece piece{Tessellate(shape), !std::holds_alternative<MeshShape>(shape), walkable};
    for (Vec3& vertex : piece.surface.vertices) vertex = pose.ToWorld(vertex);
    return piece;
}

}  // namespace

void NavSurface::Describe(Type<NavSurface>& type) {
    type.Field("layers", &NavSurface::layers)
        .Field("walls", &NavSurface::walls)
        .Field("agentRadius", &NavSurface::agentRadius)
        .Field("agentHeight", &NavSurface::agentHeight)
        .Field("stepHeight", &NavSurface::stepHeight)
        .Field("maxSlope", &NavSurface::maxSlope)
        .Field("cellSize", &NavSurface::cellSize);
}

void NavSurface::AddTo(NavTerrain& terrain) const {
    for (const Ref<Collider>& collider : EnabledIn<Collider>(GetObject().GetScene())) {
        const Layer layer = collider->GetObject().GetLayer();
        // Being in either mask is enough to take part, but `walls` decides walkability: a layer in
        // both masks blocks the way and is not walked on.
        if ((layers | walls).Contains(layer) && IsScenery(*collider)) {
            terrain.pieces.push_back(PieceOf(*collider, !walls.Contains(layer)));
        }
    }
    for (const Ref<NavArea>& area : EnabledIn<NavArea>(GetObject().GetScene()))
        terrain.zones.push_back(area->WorldZone());
}

void NavSurface::OnAuthoringEdit() {
    constexpr float finestCell = 0.05f, coarsestCell = 2, widestAgent = 3, shortestAgent = 0.25f, tallestAgent = 10;
    cellSize = Clamp(cellSize, finestCell, coarsestCell);
    agentRadius = Clamp(agentRadius, 0, widestAgent);
    agentHeight = Clamp(agentHeight, shortestAgent, tallestAgent);
    // Comes after the height's clamp because it is bounded by the result: a height of 0.1 becomes
    // 0.25, and a step of 0.4 then becomes 0.25 too.
    stepHeight = Clamp(stepHeight, 0, agentHeight);
    // So that components which are created before this one already find its ground.
    NavWorld::Get().SurfacesChanged();
}

void NavSurface::OnEnable() {
    NavWorld::Get().SurfacesChanged();
}

// Building belongs to the scene's load, not to the first touch.
void NavSurface::OnStart() {
    NavWorld::Get().Mesh();
}

void NavSurface::OnDisable() {
    NavWorld::Get().SurfacesChanged();
}

void NavSurface::OnDrawAids(Aids& aids) {
    const NavMesh* mesh = NavWorld::Get().Mesh();
    if (!mesh) return;
    for (const auto& [from, to] : mesh->Rim()) aids.Line(from, to, Colors::cyan);
}

void NavArea::Describe(Type<NavArea>& type) {
    type.Field("center", &NavArea::center)
        .Field("size", &NavArea::size)
        .Field("area", &NavArea::area)
        .Field("walkable", &NavArea::walkable);
}

NavTerrain::Zone NavArea::WorldZone() const {
    // An empty area stands for ground that cannot be walked on.
    return {NavBox::On(GetTransform(), center, size), walkable ? std::optional(area) : std::nullopt};
}

void NavArea::OnAuthoringEdit() {
    // Area 15 is the highest that fits: its polygon flag is bit 15, the last one in Detour's
    // 16-bit flags.
    area = Clamp(area, 0, navAreaCount - 1);
}

}  // namespace Stage
