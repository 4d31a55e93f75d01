#pragma once

#include "engine/core/Component.h"
#include "engine/core/Layers.h"
#include "engine/navigation/NavTerrain.h"

namespace Stage {

// Makes its scene's fixed, solid colliders part of the nav mesh, as they stand when the scene is loaded.
// While several surfaces are enabled, the first one's settings hold for all.
class NavSurface : public Component, public NavSettings {
public:
    static void Describe(Type<NavSurface>& type);

    void AddTo(NavTerrain& terrain) const;
    void OnDrawAids(Aids& aids) override;

    LayerMask layers = LayerMask::All();  // whose colliders count
    LayerMask walls;                      // whose colliders block the way and are never walked on

private:
    void OnAuthoringEdit() override;
    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override;
};

// A box in which the ground of its scene belongs to another area, or cannot be walked on.
class NavArea : public Component {
public:
    static void Describe(Type<NavArea>& type);

    NavTerrain::Zone WorldZone() const;

    Vec3 center;
    Vec3 size{1};
    int area = 1;
    bool walkable = true;

private:
    void OnAuthoringEdit() override;
};

}  // namespace Stage
