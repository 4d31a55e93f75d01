/*
 * Reads a mesh and finds the box around its vertices. The vertices have to be read before the
 * triangles, whose indices are checked against their number.
 */
#include "engine/render/Mesh.h"

#include "engine/assets/Codec.h"

namespace Stage {

Bounds Mesh::LocalBounds() const {
    if (vertices.empty()) return {};
    // Starts at a vertex, since a box started at the origin would always include the origin.
    Bounds bounds{vertices.front(), vertices.front()};
    for (const Vec3& vertex : vertices) bounds.Include(vertex);
    return bounds;
}

void Codec<Mesh>::Read(const Node& node, Mesh& mesh, Reader& reader) {
    node.AllowOnly({"vertices", "uv", "colors", "triangles"});
    reader.Read(node.At("vertices"), mesh.vertices);
    if (const Node* uv = node.Find("uv")) reader.Read(*uv, mesh.uv);
    if (const Node* colors = node.Find("colors")) reader.Read(*colors, mesh.colors);

    const Node& triangles = node.At("triangles");
    if (triangles.Items().size() % 3 != 0) triangles.Fail("each triangle takes three indices");
    mesh.triangles.clear();
    for (const Node& item : triangles.Items()) {
        const int index = item.Int();
        // With four vertices, 0 to 3 pass. The test is made while the index is signed; stored
        // unsigned, -1 would turn into a huge index.
        if (index < 0 || index >= std::ssize(mesh.vertices)) item.Fail("there is no vertex {}", index);
        mesh.triangles.push_back(index);
    }
}

}  // namespace Stage
