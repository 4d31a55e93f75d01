#pragma once

#include <span>
#include <vector>

namespace Stage {

struct LetterStyle;
struct ShapedLetter;

// A box that was sized to a text must hold it, whatever rounding did on the way.
constexpr float fitTolerance = 0.01f;

// The letters [first, end) of one line.
struct LineSpan {
    size_t first = 0;
    size_t end = 0;
    float width = 0;        // without the blanks at its end
    float largestSize = 0;  // of its letters
    bool cutsWord = false;  // it had to end where the line-breaking rules allow no end
};

// Fills each line as far as it goes. There is always a last line, if only an empty one.
std::vector<LineSpan> BreakLines(std::span<const ShapedLetter> letters, std::span<const LetterStyle> styles,
                                 float fontSize, float width);

}  // namespace Stage
