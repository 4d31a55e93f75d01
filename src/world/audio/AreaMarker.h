#pragma once

#include "engine/core/Component.h"
#include "engine/maths/Maths.h"

namespace Wendrake {

class AreaManager;

// A sphere in which one of an `AreaManager`'s ambiences is heard, the more the nearer its centre.
class AreaMarker : public Stage::Component {
public:
    static void Describe(Stage::Type<AreaMarker>& type);

    // 0 outside it.
    float GetValue(const Stage::Vec3& position) const;
    // Ends any change of size under way.
    void SetSize(float targetSize, float time = 0);

    void OnDrawAids(Stage::Aids& aids) override;

    Stage::Ref<AreaManager> areaManager;
    std::string areaType = "Beach";
    float radius = 5;
    Stage::Curve progressAdjustment = Stage::Curve::Linear();  // from the rim, 0, to the centre, 1
    Stage::Color GizmoColor{1, 1, 1, 0.5f};
    int visualResolution = 64;

private:
    void OnAuthoringReset() override;
    void OnAuthoringEdit() override { visualResolution = std::max(visualResolution, 1); }
    Stage::Sequence Resize(float targetSize, float time);
};

}  // namespace Wendrake
