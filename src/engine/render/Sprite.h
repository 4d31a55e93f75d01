#pragma once

#include <optional>
#include <string_view>

#include "engine/assets/Resource.h"
#include "engine/render/SpriteShape.h"

namespace Stage {

class Texture;
struct ResourceFile;

// Pixels at each side of a sprite that keep their size when it is sliced.
struct SpriteBorder {
    float left = 0, bottom = 0, right = 0, top = 0;
};

// A texture with a size in the world, a pivot and a border. It covers its whole texture: uv (0, 0) to (1, 1).
class Sprite {
public:
    static constexpr float defaultPixelsPerUnit = 100;

    static constexpr std::string_view suffix = ".png";
    // The optional file beside the picture that gives `pivot`, `pixelsPerUnit` and `border`.
    static constexpr std::string_view settingsSuffix = ".sprite";
    static Resource<Sprite> Load(const ResourceFile& file);

    explicit Sprite(Resource<Texture> texture, Vec2 pivot = {0.5f, 0.5f}, float pixelsPerUnit = defaultPixelsPerUnit,
                    SpriteBorder border = {});

    const Resource<Texture>& Picture() const { return m_texture; }
    Vec2 PixelSize() const { return m_pixelSize; }
    Vec2 Size() const { return m_pixelSize / m_pixelsPerUnit; }  // units
    Vec2 Pivot() const { return m_pivot; }                       // fractions, from the bottom left
    float PixelsPerUnit() const { return m_pixelsPerUnit; }
    const SpriteBorder& Border() const { return m_border; }

    // In units, round the pivot.
    Rect LocalRect() const { return LocalRect(Size()); }
    Rect LocalRect(const Vec2& size) const { return Rect::FromCorners(-m_pivot * size, (1.f - m_pivot) * size); }

    // Decodes the picture on first use.
    const SpriteShape& Shape() const;

private:
    Resource<Texture> m_texture;
    Vec2 m_pixelSize;
    Vec2 m_pivot;
    float m_pixelsPerUnit;
    SpriteBorder m_border;
    mutable std::optional<SpriteShape> m_shape;
};

}  // namespace Stage
