#pragma once

#include <vector>

#include "engine/render/Batch.h"

namespace Stage {

class Sprite;

// Triangles round the pivot, in units.
struct SpriteShape {
    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;
};

// The convex shape of at most eight sides that holds all that can be seen of the sprite. Clear pixels cost as much to
// draw as any others.
SpriteShape TrimmedShape(const Sprite& sprite);

// Both append quads that fill `area`. Sliced, the border keeps its size and the middle stretches; tiled, the whole
// picture repeats from the bottom left.
void AppendSliced(const Sprite& sprite, const Rect& area, std::vector<Vertex>& quads);
void AppendTiled(const Sprite& sprite, const Rect& area, std::vector<Vertex>& quads);

}  // namespace Stage
