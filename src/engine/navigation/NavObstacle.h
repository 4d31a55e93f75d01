#pragma once

#include "engine/core/Component.h"
#include "engine/navigation/NavTerrain.h"

namespace Stage {

// Carves a hole in the nav mesh while it is enabled. The hole follows its transform.
class NavObstacle : public Component {
public:
    enum class Form { Box, Cylinder };

    static void Describe(Type<NavObstacle>& type);

    Form shape = Form::Box;
    Vec3 center;
    Vec3 size{1};  // a cylinder is as wide as the larger of x and z

private:
    friend class NavWorld;

    void OnEnable() override;
    void OnDisable() override;
    NavHole WorldHole() const;
    // Brings `m_hole` up to date, unless the difference is not worth remaking tiles for.
    bool Track();

    NavHole m_hole{};
};

}  // namespace Stage
