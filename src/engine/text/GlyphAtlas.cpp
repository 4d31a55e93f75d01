/*
 * Caches glyphs as distance fields in texture pages. Find looks a glyph up by shape and
 * resolution; on a miss, Add rasterises it, converts it, reserves a place and writes it there. The
 * shelves describe only the last page, which is why the write must directly follow its
 * reservation.
 */
#include "engine/text/GlyphAtlas.h"

#include <algorithm>
#include <array>

#include "engine/render/Texture.h"
#include "engine/text/DistanceField.h"

namespace Stage {
namespace {

constexpr int pageSize = 1024;
constexpr int shelfStep = 8;

// Pixels an em. A field that is shrunk by much loses hairlines, and one that is enlarged by much rounds its corners.
constexpr std::array resolutions = {24, 32, 48, 64, 96, 144, 216};

int ResolutionFor(float pixelsPerEm) {
    // Takes the first resolution that is not smaller: 30 gives 32. The last is left out of the
    // search, so that anything above 144 falls through to 216.
    return *std::lower_bound(resolutions.begin(), resolutions.end() - 1, pixelsPerEm);
}

}  // namespace

size_t GlyphAtlas::KeyHash::operator()(const Key& key) const {
    const size_t look = key.resolution << 2 | key.glyph.embolden << 1 | key.glyph.slant;
    // The face is left to the equality test; equal indices in two faces merely share a hash.
    return look << 16 ^ key.glyph.index;
}

const GlyphAtlas::Entry& GlyphAtlas::Find(const GlyphKey& glyph, float pixelsPerEm) {
    const Key key{glyph, ResolutionFor(pixelsPerEm)};
    const auto known = m_entries.find(key);
    // Blank glyphs are stored too, so they are rasterised only once. References into the map
    // survive later insertions.
    return known != m_entries.end() ? known->second : m_entries.emplace(key, Add(key)).first->second;
}

GlyphAtlas::Entry GlyphAtlas::Add(const Key& key) {
    const GlyphBitmap coverage = key.glyph.face->Rasterise(key.glyph, key.resolution);
    if (coverage.pixels.empty()) return {};

    const GlyphBitmap field = ToDistanceField(coverage);
    const glm::ivec2 place = Reserve(field.size);
    m_pages.back()->Write(place.x, place.y, field.size.x, field.size.y, field.pixels);

    // Half a pixel in from the border, filtering never reads a neighbour.
    const auto inner = [&](glm::ivec2 corner, float unit) {
        return Rect::FromCorners((Vec2(corner) + 0.5f) / unit, (Vec2(corner + field.size) - 0.5f) / unit);
    };
    return {m_pages.back().get(), inner(field.corner, key.resolution), inner(place, pageSize)};
}

glm::ivec2 GlyphAtlas::Reserve(glm::ivec2 size) {
    // Rounding up, say from 35 to 40, lets glyphs of similar height share a shelf.
    const int height = (size.y + shelfStep - 1) / shelfStep * shelfStep;
    auto shelf = std::ranges::find_if(
        m_shelves, [&](const Shelf& s) { return s.height == height && s.free.x + size.x <= pageSize; });
    if (shelf == m_shelves.end()) {
        // Without shelves the page counts as full, which makes the first call create one.
        int bottom = m_shelves.empty() ? pageSize : m_shelves.back().free.y + m_shelves.back().height;
        if (bottom + height > pageSize) {
            m_pages.push_back(Texture::SingleChannel(pageSize, pageSize));
            m_shelves.clear();
            bottom = 0;
        }
        shelf = m_shelves.insert(m_shelves.end(), {{0, bottom}, height});
    }
    const glm::ivec2 place = shelf->free;
    shelf->free.x += size.x;
    return place;
}

}  // namespace Stage
