#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/Resource.h"
#include "engine/maths/Maths.h"

namespace Stage {

class FontFace;
struct ResourceFile;

// Names one drawn shape. Weight and slant that the face lacks are made from its outlines.
struct GlyphKey {
    const FontFace* face = nullptr;
    std::uint32_t index = 0;
    bool embolden = false;
    bool slant = false;

    bool operator==(const GlyphKey&) const = default;
};

// One byte a pixel, in rows from the bottom.
struct GlyphBitmap {
    glm::ivec2 corner{};  // bottom left, from the glyph's origin
    glm::ivec2 size{};
    std::vector<std::uint8_t> pixels;
};

// One font file. Lengths are in ems.
class FontFace {
public:
    struct Glyph {
        std::uint32_t index = 0;
        size_t letter = 0;  // the first of those it stands for
        float advance = 0;
        Vec2 offset;
    };

    // How much wider an emboldened glyph is.
    static constexpr float boldGrowth = 0.03f;

    static constexpr std::string_view suffix = ".font";
    static Resource<FontFace> Load(const ResourceFile& file);

    // Throws unless the bytes are an OpenType or TrueType font; of a collection, the first is taken.
    explicit FontFace(std::string bytes);
    ~FontFace();

    float Ascent() const;
    float Descent() const;
    bool Has(char32_t letter) const;

    // Shapes the letters [first, end) from left to right; the others are their context.
    std::vector<Glyph> Shape(std::u32string_view letters, size_t first, size_t end) const;
    // How much of each pixel the glyph covers; empty for a blank or damaged glyph.
    GlyphBitmap Rasterise(const GlyphKey& glyph, int pixelsPerEm) const;

private:
    struct Handles;

    std::unique_ptr<Handles> m_handles;
};

}  // namespace Stage
