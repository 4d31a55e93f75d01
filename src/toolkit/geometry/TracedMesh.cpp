/*
 * Builds a mesh from the chosen sprite in OnCreate, and hands it to the mesh renderer that has to
 * be beside the component.
 */
#include "toolkit/geometry/TracedMesh.h"

#include "engine/core/Type.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Sprite.h"
#include "toolkit/geometry/EarClipping.h"

namespace Wendrake {

void TracedMesh::Describe(Stage::Type<TracedMesh>& type) {
    type.Field("sprite", &TracedMesh::sprite)
        .Field("resolution", &TracedMesh::resolution)
        .Field("method", &TracedMesh::method);
}

void TracedMesh::OnCreate() {
    using namespace Helper::Geometry;
    // Without a sprite the renderer keeps the mesh it has.
    if (!sprite) return;
    // Both functions take the same arguments, so one pointer can stand for either.
    const auto trace =
        method == Method::Outline ? EarClipping::GenerateMeshFromSprite : MarchingSquares::GenerateMeshFromSprite;
    GetComponent<Stage::MeshRenderer>()->mesh = trace(*sprite, resolution);
}

}  // namespace Wendrake
