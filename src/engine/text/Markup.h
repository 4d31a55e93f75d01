#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/maths/Maths.h"

namespace Stage {

// What decides a letter's shape and place.
struct LetterStyle {
    bool bold = false;
    bool italic = false;
    float size = 0;  // 0: the text's own

    float SizeOr(float textSize) const { return size > 0 ? size : textSize; }
    bool operator==(const LetterStyle&) const = default;
};

// What the colour tags round a letter ask for. The innermost gives the hue; all their alphas multiply, so that a
// transparent span hides the coloured words in it and a fading text takes them along.
struct LetterTint {
    std::optional<Color> color;

    Color Over(const Color& base) const {
        return color ? Color{color->r, color->g, color->b, color->a * base.a} : base;
    }
};

// A string with its markup resolved. The letters are the characters that are not markup.
struct StyledText {
    std::u32string letters;
    std::vector<LetterStyle> styles;
    std::vector<LetterTint> tints;
    std::vector<std::uint32_t> characterOfLetter;
    size_t characterCount = 0;
};

// Obeys <b>, <i>, <size=N> and <color=C> with their closing tags. Anything else, and any tag that lacks its
// partner, stays as plain text.
StyledText ParseMarkup(std::string_view text, const LetterStyle& base);
StyledText PlainText(std::string_view text, const LetterStyle& style);

}  // namespace Stage
