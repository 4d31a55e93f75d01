#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/core/Service.h"
#include "engine/maths/Maths.h"
#include "engine/text/FontFace.h"

namespace Stage {

class Texture;

// Distance fields of the glyphs drawn so far, packed into textures. A glyph is made on first use, at the one of a few
// resolutions that suits its size on the screen; it never moves afterwards.
class GlyphAtlas : public Service<GlyphAtlas> {
public:
    struct Entry {
        const Texture* page = nullptr;  // none for a glyph that shows nothing
        Rect quad;                      // in ems, from the glyph's origin
        Rect uv;
    };

    const Entry& Find(const GlyphKey& glyph, float pixelsPerEm);

private:
    struct Key {
        GlyphKey glyph;
        int resolution = 0;

        bool operator==(const Key&) const = default;
    };

    struct KeyHash {
        size_t operator()(const Key& key) const;
    };

    // A row of the newest page, filled from the left.
    struct Shelf {
        glm::ivec2 free{};
        int height = 0;
    };

    Entry Add(const Key& key);
    glm::ivec2 Reserve(glm::ivec2 size);

    std::unordered_map<Key, Entry, KeyHash> m_entries;
    std::vector<std::shared_ptr<Texture>> m_pages;
    std::vector<Shelf> m_shelves;
};

}  // namespace Stage
