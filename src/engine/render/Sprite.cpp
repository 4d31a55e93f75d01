/*
 * Builds sprites from a picture and an optional settings file beside it. Loading reads the
 * settings and hands them to the constructor, which checks them and takes the pixel size from the
 * texture. The trimmed shape waits until it is asked for, since it needs the decoded pixels.
 */
#include "engine/render/Sprite.h"

#include "engine/assets/Codec.h"
#include "engine/core/Type.h"
#include "engine/render/Texture.h"

namespace Stage {
namespace {

struct SpriteSettings {
    static void Describe(Type<SpriteSettings>& type) {
        type.Field("pivot", &SpriteSettings::pivot)
            .Field("pixelsPerUnit", &SpriteSettings::pixelsPerUnit)
            .Field("border", &SpriteSettings::border);
    }

    Vec2 pivot{0.5f};
    float pixelsPerUnit = Sprite::defaultPixelsPerUnit;
    Vec4 border;
};

}  // namespace

Resource<Sprite> Sprite::Load(const ResourceFile& file) {
    SpriteSettings settings;
    if (const auto node = Resources::ReadYaml(file.path + std::string(settingsSuffix))) Reader().Read(*node, settings);
    const Vec4& border = settings.border;
    // The four border numbers are left, bottom, right and top, in that order.
    return std::make_shared<Sprite>(Texture::Load(file), settings.pivot, settings.pixelsPerUnit,
                                    SpriteBorder{border[0], border[1], border[2], border[3]});
}

Sprite::Sprite(Resource<Texture> texture, Vec2 pivot, float pixelsPerUnit, SpriteBorder border)
    : m_texture(std::move(texture)), m_pivot(pivot), m_pixelsPerUnit(pixelsPerUnit), m_border(border) {
    if (!m_texture) throw std::invalid_argument("a sprite needs a texture");
    // Put as a negation so that NaN is refused too; Size() divides by this.
    if (!(pixelsPerUnit > 0)) throw std::invalid_argument("pixels per unit must be above 0");
    m_pixelSize = m_texture->Size();
    // A squeezed middle would be read from a coarser copy than the corners beside it, and leave a notch in the edge.
    if (border.left + border.bottom + border.right + border.top > 0) m_texture->ForgoMipmaps();
}

const SpriteShape& Sprite::Shape() const {
    // Kept from the first call on, so the pixels are searched once for each sprite.
    if (!m_shape) m_shape = TrimmedShape(*this);
    return *m_shape;
}

}  // namespace Stage
