/*
 * Draws a line through its points as a ribbon turned towards the camera, with one quad between
 * each two neighbours, worked out anew for each camera. WorldPoint serves both bounds and drawing,
 * so that the two agree.
 */
#include "engine/render/LineRenderer.h"

#include "engine/Stage.h"
#include "engine/render/Camera.h"

namespace Stage {

void LineRenderer::Describe(Type<LineRenderer>& type) {
    type.Base<MaterialRenderer>()
        .Field("points", &LineRenderer::points)
        .Field("useWorldSpace", &LineRenderer::useWorldSpace)
        .Field("width", &LineRenderer::width)
        .Field("color", &LineRenderer::color);
}

Bounds LineRenderer::WorldBounds() const {
    Bounds bounds = Bounds::Around(points.empty() ? GetTransform().Position() : WorldPoint(0), {});
    for (std::size_t i = 1; i < points.size(); ++i) bounds.Include(WorldPoint(i));
    // The ribbon reaches half a width to either side of its points.
    return Bounds::Around(bounds.Center(), bounds.Size() + width);
}

void LineRenderer::Draw(Batch& batch, const Camera* camera) {
    if (points.size() < 2) return;
    const std::size_t last = points.size() - 1;
    const auto edges = [&](std::size_t index) {
        // An inner point takes its direction from both neighbours, so that adjoining quads share
        // an edge without a gap. An end point uses itself in place of the missing one.
        const Vec3 along = WorldPoint(std::min(index + 1, last)) - WorldPoint(index > 0 ? index - 1 : 0);
        const Vec3 side = Normalized(Cross(camera->GetTransform().Forward(), along)) * (width / 2);
        // Five points give 0, 0.25, 0.5, 0.75 and 1. At least two points are certain here, so the
        // divisor is not 0.
        const float u = float(index) / last;
        return std::pair(Vertex{WorldPoint(index) - side, {u, 0}}, Vertex{WorldPoint(index) + side, {u, 1}});
    };
    // The corners are already in world space.
    batch.SetTransform(Mat4());
    for (std::size_t index = 0; index < last; ++index) {
        const auto from = edges(index), to = edges(index + 1);
        batch.AddQuads(PaintWith(nullptr), std::array{from.first, to.first, to.second, from.second}, color);
    }
}

Vec3 LineRenderer::WorldPoint(std::size_t index) const {
    return useWorldSpace ? points[index] : GetTransform().PointToWorld(points[index]);
}

}  // namespace Stage
