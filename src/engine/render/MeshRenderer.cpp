/*
 * Places a mesh by its object's transform, both for the box that cameras test and for the drawing
 * itself. Without a mesh, a default box is transformed and nothing is drawn.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/Stage.h"
#include "engine/render/Mesh.h"

namespace Stage {

void MeshRenderer::Describe(Type<MeshRenderer>& type) {
    type.Base<MaterialRenderer>().Field("mesh", &MeshRenderer::mesh);
}

Bounds MeshRenderer::WorldBounds() const {
    return Transformed(mesh ? mesh->LocalBounds() : Bounds(), GetTransform().Matrix());
}

void MeshRenderer::Draw(Batch& batch, const Camera*) {
    if (!mesh) return;
    batch.SetTransform(GetTransform().Matrix());
    batch.AddMesh(PaintWith(nullptr), *mesh);
}

}  // namespace Stage
