/*
 * Places a sprite in the world and hands its triangles to a batch. Draw() takes the sprite's
 * trimmed shape in simple mode, and otherwise builds quads over LocalRect(). Placement() gives the
 * matrix for both drawing and bounds, so flips and camera facing are settled there.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/Stage.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"

namespace Stage {
namespace {

Quat TurnAboutZ(const Quat& rotation) {
    // Keeps w and z alone and scales them back to length 1. A half turn about x has neither, so it
    // counts as no turn.
    const Vec2 turn = Normalized(Vec2(rotation.w, rotation.z));
    return IsZero(turn) ? Quat() : Quat(turn.x, 0, 0, turn.y);
}

}  // namespace

void SpriteRenderer::Describe(Type<SpriteRenderer>& type) {
    type.Base<MaterialRenderer>()
        .Field("sprite", &SpriteRenderer::sprite)
        .AsShorthand()
        .Field("color", &SpriteRenderer::color)
        .Field("flipX", &SpriteRenderer::flipX)
        .Field("flipY", &SpriteRenderer::flipY)
        .Field("faceCamera", &SpriteRenderer::faceCamera)
        .Field("drawMode", &SpriteRenderer::drawMode)
        .Field("size", &SpriteRenderer::size)
        .Operation("SetSprite", &SpriteRenderer::SetSprite)
        .Operation("SetColor", &SpriteRenderer::SetColor);
}

Bounds SpriteRenderer::WorldBounds() const {
    const Rect rect = LocalRect();
    if (!faceCamera) return Transformed({Vec3(rect.Min(), 0), Vec3(rect.Max(), 0)}, Placement(nullptr));
    // Whichever way a camera turns it.
    const Vec2 farthestCorner = glm::max(-rect.Min(), rect.Max()) * Vec2(GetTransform().WorldScale());
    // A rectangle from (-1, -1) to (3, 4) at scale 1 has its farthest corner 5 units from the
    // pivot, which gives 10 here.
    return Bounds::Around(GetTransform().Position(), Vec3(2 * Length(farthestCorner)));
}

void SpriteRenderer::Draw(Batch& batch, const Camera* camera) {
    // Leaving here also spares an invisible sprite the decoding that Shape() may need.
    if (!sprite || color.a <= 0) return;
    const Paint paint = PaintWith(sprite->Picture().get());
    batch.SetTransform(Placement(camera));
    if (drawMode == DrawMode::Simple) {
        const SpriteShape& shape = sprite->Shape();
        return batch.AddTriangles(paint, shape.vertices, shape.indices, color);
    }
    // Clearing keeps the vector's memory, so later draws can reuse it.
    m_quads.clear();
    (drawMode == DrawMode::Sliced ? AppendSliced : AppendTiled)(*sprite, LocalRect(), m_quads);
    batch.AddQuads(paint, m_quads, color);
}

Rect SpriteRenderer::LocalRect() const {
    if (!sprite) return {};
    return drawMode == DrawMode::Simple ? sprite->LocalRect() : sprite->LocalRect(size);
}

Mat4 SpriteRenderer::Placement(const Camera* camera) const {
    const Transform& transform = GetTransform();
    Mat4 placement =
        faceCamera && camera
            ? PoseMatrix(transform.Position(), camera->GetTransform().Rotation() * TurnAboutZ(transform.Rotation()),
                         transform.WorldScale())
            : transform.Matrix();
    // Turns the x axis round. The pivot is the local origin, so the sprite mirrors about its pivot
    // and its position stays.
    if (flipX) placement[0] = -placement[0];
    if (flipY) placement[1] = -placement[1];
    return placement;
}

}  // namespace Stage
