#pragma once

#include "engine/render/MaterialRenderer.h"

namespace Stage {

// Draws a mesh with its material.
class MeshRenderer : public MaterialRenderer {
public:
    static void Describe(Type<MeshRenderer>& type);

    Bounds WorldBounds() const override;
    void Draw(Batch& batch, const Camera* camera) override;

    Resource<Mesh> mesh;
};

}  // namespace Stage
