#pragma once

#include <cstdint>
#include <vector>

#include "engine/text/FontFace.h"

namespace Stage {

class Font;
struct StyledText;

struct ShapedGlyph {
    GlyphKey key;
    size_t letter = 0;
    Vec2 offset;  // from its letter's place on the baseline
};

// Whether a line may end after a letter.
enum class LineEnd : std::uint8_t { Never, IfNoOtherWay, Allowed, Always };

struct ShapedLetter {
    float advance = 0;  // the letters of a ligature share its width
    bool isBlank = false;
    LineEnd lineEnd = LineEnd::Never;
};

// A text as glyphs, in ems, so that it serves for any size and width.
struct ShapedText {
    std::vector<ShapedLetter> letters;
    std::vector<ShapedGlyph> glyphs;  // in the order of their letters; blanks have none
};

ShapedText ShapeText(const Font& font, const StyledText& text);

}  // namespace Stage
