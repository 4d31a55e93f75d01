/*
 * Turns a sprite into geometry: a trimmed polygon, or quads that fill a rectangle by slicing or
 * tiling. For trimming, the visible pixels are reduced to their reach in eight directions, the
 * reach becomes an outline in pixels, and the outline becomes a fan of triangles in units. Slicing
 * and tiling never look at the pixels; they work from the sprite's sizes and border.
 */
#include "engine/render/SpriteShape.h"

#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"

namespace Stage {
namespace {

constexpr float filterMargin = 3;       // pixels that filtering may spread a visible one by
constexpr float smallestCutArea = 300;  // pixels; a smaller corner is not worth another triangle
constexpr float mostTilesPerAxis = 256;

// How far the visible pixels reach: along the axes, and along the diagonals x + y and x - y.
struct Extent {
    // Starts inside out, so that the first pixel replaces both ends. If no pixel is visible, low
    // stays above high, which Outline() tests for.
    Vec4 low{std::numeric_limits<float>::max()};
    Vec4 high{std::numeric_limits<float>::lowest()};

    void Include(float x, float y) {
        const Vec4 reach(x, y, x + y, x - y);
        // A shift of 3 pixels along both x and y moves x + y or x - y by up to 6, hence the
        // doubled margin.
        const Vec4 margin = filterMargin * Vec4(1, 1, 2, 2);
        low = glm::min(low, reach - margin);
        high = glm::max(high, reach + margin);
    }
};

Extent VisibleExtent(const Image& image) {
    Extent extent;
    for (int y = 0; y < image.Height(); ++y) {
        const auto row = image.Pixels().subspan(std::size_t(y) * image.Width(), image.Width());
        // The ends of a row are enough: no pixel between them reaches farther in any of the
        // directions.
        const auto first = std::ranges::find_if(row, &Pixel::a);
        if (first == row.end()) continue;
        const auto last = std::ranges::find_if(row.rbegin(), row.rend(), &Pixel::a);
        extent.Include(first - row.begin() + 0.5f, y + 0.5f);
        extent.Include(row.rend() - last - 0.5f, y + 0.5f);
    }
    return extent;
}

// In pixels, anticlockwise; empty when nothing can be seen.
std::vector<Vec2> Outline(const Image& image) {
    const auto [low, high] = VisibleExtent(image);
    if (low.x > high.x) return {};
    const float left = std::max(low.x, 0.f), right = std::min(high.x, float(image.Width()));
    const float bottom = std::max(low.y, 0.f), top = std::min(high.y, float(image.Height()));

    std::vector<Vec2> outline;
    const auto addCorner = [&](Vec2 corner, float cut, Vec2 back, Vec2 onward) {
        // A cut of 24 would save 24 * 24 / 2 = 288 pixels, so the corner stays; a cut of 25 saves
        // 312.5 and is made.
        if (cut <= 0 || cut * cut / 2 < smallestCutArea) return outline.push_back(corner);
        outline.push_back(corner + back * cut);
        outline.push_back(corner + onward * cut);
    };
    // With left and bottom at 0 and a lowest x + y of 30, the corner gives way to (0, 30) and (30,
    // 0). "Back" points to the corner before in the anticlockwise walk, "onward" to the next.
    addCorner({left, bottom}, low.z - (left + bottom), {0, 1}, {1, 0});
    addCorner({right, bottom}, (right - bottom) - high.w, {-1, 0}, {0, 1});
    addCorner({right, top}, (right + top) - high.z, {0, -1}, {-1, 0});
    addCorner({left, top}, low.w - (left - top), {1, 0}, {0, -1});
    return outline;
}

void AppendQuad(Vec2 low, Vec2 high, Vec2 lowUv, Vec2 highUv, std::vector<Vertex>& quads) {
    // A side without a border makes strips of no width or height, which end here.
    if (high.x <= low.x || high.y <= low.y) return;
    quads.push_back({{low.x, low.y, 0}, lowUv});
    quads.push_back({{high.x, low.y, 0}, {highUv.x, lowUv.y}});
    quads.push_back({{high.x, high.y, 0}, highUv});
    quads.push_back({{low.x, high.y, 0}, {lowUv.x, highUv.y}});
}

}  // namespace

SpriteShape TrimmedShape(const Sprite& sprite) {
    SpriteShape shape;
    for (const Vec2& pixel : Outline(sprite.Picture()->Pixels())) {
        const Vec2 uv = pixel / sprite.PixelSize();
        // A 200 x 100 picture at 100 pixels a unit, with its pivot in the middle, puts its top
        // right corner at (1, 0.5).
        shape.vertices.push_back({Vec3((uv - sprite.Pivot()) * sprite.Size(), 0), uv});
    }
    // A fan from corner 0, which works because the outline is convex: four corners give 0 1 2 and
    // 0 2 3. An empty outline gives no triangles.
    for (std::uint32_t corner = 2; corner < shape.vertices.size(); ++corner) {
        shape.indices.insert(shape.indices.end(), {0, corner - 1, corner});
    }
    return shape;
}

void AppendSliced(const Sprite& sprite, const Rect& area, std::vector<Vertex>& quads) {
    const Vec2 origin = area.Min(), size = area.Size();
    const Vec2 before(sprite.Border().left, sprite.Border().bottom), after(sprite.Border().right, sprite.Border().top);
    // In an area too small for them, opposite borders shrink together.
    const Vec2 unitsPerPixel = glm::min(Vec2(1 / sprite.PixelsPerUnit()), size / glm::max(before + after, 1.f));

    // Borders of 20 pixels left and right, at 100 pixels a unit in an area 0.2 wide, get min(0.01,
    // 0.2 / 40) = 0.005 units a pixel, so each takes 0.1 and the middle vanishes.
    const Vec2 lines[] = {origin, origin + before * unitsPerPixel, origin + size - after * unitsPerPixel,
                          origin + size};
    const Vec2 uvs[] = {Vec2(0), before / sprite.PixelSize(), 1.f - after / sprite.PixelSize(), Vec2(1)};
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 3; ++x) {
            AppendQuad({lines[x].x, lines[y].y}, {lines[x + 1].x, lines[y + 1].y}, {uvs[x].x, uvs[y].y},
                       {uvs[x + 1].x, uvs[y + 1].y}, quads);
        }
    }
}

void AppendTiled(const Sprite& sprite, const Rect& area, std::vector<Vertex>& quads) {
    const Vec2 origin = area.Min(), size = area.Size();
    // Bounds the number of quads: a sprite 1 unit wide over an area of 512 gets tiles 2 units
    // wide.
    const Vec2 tile = glm::max(sprite.Size(), size / mostTilesPerAxis);
    for (int y = 0; y * tile.y < size.y; ++y) {
        for (int x = 0; x * tile.x < size.x; ++x) {
            const Vec2 low = tile * Vec2(x, y), high = glm::min(tile * Vec2(x + 1, y + 1), size);
            // The last tile is cut, not squeezed: tiles of 1 over a width of 2.5 end with one from
            // 2 to 2.5, whose u stops at 0.5.
            AppendQuad(origin + low, origin + high, Vec2(0), (high - low) / tile, quads);
        }
    }
}

}  // namespace Stage
