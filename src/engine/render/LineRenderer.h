#pragma once

#include "engine/render/MaterialRenderer.h"

namespace Stage {

// Draws a ribbon through points, turned towards the camera. Its material's texture is stretched along it.
class LineRenderer : public MaterialRenderer {
public:
    static void Describe(Type<LineRenderer>& type);

    Bounds WorldBounds() const override;
    void Draw(Batch& batch, const Camera* camera) override;

    std::vector<Vec3> points;
    bool useWorldSpace = false;
    float width = 0.1f;
    Color color = Colors::white;

private:
    Vec3 WorldPoint(std::size_t index) const;
};

}  // namespace Stage
