#pragma once

#include <vector>

#include "engine/assets/Resource.h"
#include "engine/render/SpriteShape.h"

namespace Stage {

class Texture;

// The pictures of several sprites copied on to one texture, so that drawing them in turn takes one draw call.
class SpriteSheet {
public:
    // Sprites may be empty or come several times. All who hold a sheet of the same list share it.
    static Resource<const SpriteSheet> Of(const std::vector<Resource<Sprite>>& sprites);

    explicit SpriteSheet(std::vector<Resource<Sprite>> sprites);

    const std::vector<Resource<Sprite>>& Sprites() const { return m_sprites; }
    const Texture& Picture() const { return *m_picture; }
    // The shape of the sprite at that place in the list, mapped on to the sheet.
    const SpriteShape& Shape(std::size_t index) const { return m_shapes[index]; }

private:
    std::vector<Resource<Sprite>> m_sprites;
    std::vector<SpriteShape> m_shapes;
    Resource<Texture> m_picture;
};

}  // namespace Stage
