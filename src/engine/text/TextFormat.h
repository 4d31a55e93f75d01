#pragma once

namespace Stage {

enum class FontStyle { Normal, Bold, Italic, BoldItalic };

enum class TextAlignment {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight,
};

// How a text is set in its box. Sizes are the height of the em, in the box's units.
struct TextFormat {
    float fontSize = 28;
    FontStyle fontStyle = FontStyle::Normal;
    TextAlignment alignment = TextAlignment::UpperLeft;
    float lineSpacing = 1;  // a factor on the distance between lines
    bool richText = true;   // whether markup is obeyed or shown
    bool wrap = true;       // whether lines break at the box's width
    bool truncate = false;  // whether lines below the box are dropped; the first always stays
    bool bestFit = false;   // in place of `fontSize`, the largest whole size from `minSize` to `maxSize` that fits
    float minSize = 10;
    float maxSize = 40;

    bool operator==(const TextFormat&) const = default;
};

}  // namespace Stage
