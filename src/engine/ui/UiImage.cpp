/*
 * Draws a sprite or a plain colour as quads in the object's rectangle, and tells the layout which
 * size it would like. Draw picks the area first, then one of three shapes: the whole picture, a
 * part cut off by the fill amount, or a sliced sprite with its borders. The helpers for the first
 * two describe points as fractions of the area, from 0 to 1.
 */
#include "engine/ui/UiImage.h"

#include "engine/core/Object.h"
#include "engine/render/Batch.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteShape.h"

namespace Stage {
namespace {

// So that a sprite of the usual density shows one pixel for each canvas unit.
constexpr float canvasUnitsPerWorldUnit = 100;

Vertex VertexAt(const Rect& area, Vec2 fraction) {
    // The fraction is also the texture coordinate, so a partial fill crops the picture instead of
    // squeezing it.
    return {Vec3(area.Min() + fraction * area.Size(), 0), fraction};
}

// The part of the picture from its bottom left corner up to `reach`.
std::vector<Vertex> BlockQuad(const Rect& area, Vec2 reach) {
    return {VertexAt(area, {0, 0}), VertexAt(area, {reach.x, 0}), VertexAt(area, reach), VertexAt(area, {0, reach.y})};
}

// A quad for each quarter begun: the middle, then where the sweep enters it, passes its corner and ends.
std::vector<Vertex> SweepQuads(const Rect& area, float amount) {
    constexpr float quarter = 0.25f;
    const auto onEdge = [&](float turn) {
        // Stops at the filled amount. For 0.3 the second quad begins at 0.25 and its last two
        // points both fall on 0.3, which leaves a triangle.
        const float angle = 2 * pi * std::min(turn, amount);
        const Vec2 direction(std::sin(angle), std::cos(angle));
        // Sine before cosine starts at the top and runs clockwise. Dividing by the larger part
        // pushes the point out to the edge: an eighth of a turn gives (1, 1), the top right
        // corner.
        return VertexAt(area, 0.5f + 0.5f * direction / std::max(std::abs(direction.x), std::abs(direction.y)));
    };
    std::vector<Vertex> quads;
    for (float start = 0; start < amount; start += quarter) {
        const Vertex middle = VertexAt(area, Vec2(0.5f));
        // Half a quarter on lies a corner of the area; without that point the quad would cut it
        // off.
        quads.insert(quads.end(), {middle, onEdge(start), onEdge(start + quarter / 2), onEdge(start + quarter)});
    }
    return quads;
}

std::vector<Vertex> FilledQuads(const Rect& area, UiImage::FillMethod method, float amount) {
    if (method == UiImage::FillMethod::Radial) return SweepQuads(area, amount);
    return BlockQuad(area, method == UiImage::FillMethod::Horizontal ? Vec2(amount, 1) : Vec2(1, amount));
}

std::vector<Vertex> SlicedQuads(const Sprite& sprite, const Rect& area) {
    std::vector<Vertex> quads;
    // Slicing works in world units, so the area is scaled down and the result up again: a border
    // 0.1 world units wide becomes 10 canvas units.
    AppendSliced(sprite, Rect::FromCorners(area.Min() / canvasUnitsPerWorldUnit, area.Max() / canvasUnitsPerWorldUnit),
                 quads);
    for (Vertex& vertex : quads) vertex.position *= canvasUnitsPerWorldUnit;
    return quads;
}

}  // namespace

void UiImage::Describe(Type<UiImage>& type) {
    type.Base<Graphic>()
        .Field("sprite", &UiImage::m_sprite)
        .Field("drawMode", &UiImage::drawMode)
        .Field("fillMethod", &UiImage::fillMethod)
        .Field("fillAmount", &UiImage::fillAmount)
        .Field("preserveAspect", &UiImage::preserveAspect)
        .Operation("SetSprite", &UiImage::SetSprite)
        .Operation("SetFillAmount", &UiImage::SetFillAmount);
}

void UiImage::SetSprite(const Resource<Sprite>& sprite) {
    if (std::exchange(m_sprite, sprite) != sprite && IsRunning()) MarkLayoutDirty(GetObject());
}

LayoutSize UiImage::Measure(Dimension dimension) {
    if (!m_sprite) return {};
    const SpriteBorder& border = m_sprite->Border();
    const Vec2 borders(border.left + border.right, border.bottom + border.top);
    // A sliced sprite asks for no more than its borders, as its middle can stretch.
    const Vec2 pixels = drawMode == DrawMode::Sliced ? borders : m_sprite->PixelSize();
    // 200 pixels at 100 pixels per unit prefer 200 canvas units; at 200 pixels per unit they
    // prefer 100.
    return {.preferred = pixels[dimension] / m_sprite->PixelsPerUnit() * canvasUnitsPerWorldUnit};
}

void UiImage::Draw(Batch& batch, const Color& tint) {
    const Color shown = color * tint;
    const Rect area = Area();
    if (shown.a <= 0 || area.width <= 0 || area.height <= 0) return;

    // Without a picture the quads show the plain colour. A sliced image without a sprite ends in
    // the last branch below.
    const Paint paint{m_sprite ? m_sprite->Picture().get() : nullptr};
    if (drawMode == DrawMode::Filled) {
        // The field can hold any number, so it is limited here, at its use.
        batch.AddQuads(paint, FilledQuads(area, fillMethod, Clamp01(fillAmount)), shown);
    } else if (drawMode == DrawMode::Sliced && m_sprite) {
        batch.AddQuads(paint, SlicedQuads(*m_sprite, area), shown);
    } else {
        batch.AddQuads(paint, BlockQuad(area, Vec2(1)), shown);
    }
}

Rect UiImage::Area() const {
    const Rect rect = Rectangle().LocalRect();
    if (!preserveAspect || !m_sprite || drawMode == DrawMode::Sliced) return rect;
    const Vec2 room = rect.Size() / m_sprite->PixelSize();
    // The tighter side decides: a 50 by 50 sprite in a 200 by 100 rectangle has room for 4 and 2
    // times its size, and is shown at 100 by 100.
    const Vec2 size = m_sprite->PixelSize() * std::min(room.x, room.y);
    // The pivot is the origin of local space, so the smaller picture keeps to it: centred for a
    // pivot of (0.5, 0.5), in the bottom left corner for (0, 0).
    const Vec2 corner = -Rectangle().Pivot() * size;
    return Rect::FromCorners(corner, corner + size);
}

}  // namespace Stage
