#pragma once

#include "engine/render/MaterialRenderer.h"

namespace Stage {

class Sprite;

// Draws a sprite in its object's XY plane.
class SpriteRenderer : public MaterialRenderer {
public:
    enum class DrawMode { Simple, Sliced, Tiled };

    static void Describe(Type<SpriteRenderer>& type);

    void SetSprite(Resource<Sprite> newSprite) { sprite = std::move(newSprite); }
    void SetColor(const Color& newColor) { color = newColor; }

    Bounds WorldBounds() const override;
    void Draw(Batch& batch, const Camera* camera) override;

    Resource<Sprite> sprite;
    Color color = Colors::white;
    bool flipX = false;
    bool flipY = false;
    bool faceCamera = false;  // of its object's rotation, only the turn about z is kept
    DrawMode drawMode = DrawMode::Simple;
    Vec2 size{1};  // sliced and tiled only

private:
    Rect LocalRect() const;
    Mat4 Placement(const Camera* camera) const;

    std::vector<Vertex> m_quads;
};

}  // namespace Stage
