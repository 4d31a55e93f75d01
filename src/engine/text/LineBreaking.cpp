/*
 * Splits shaped letters into lines greedily. BreakLines starts each line where the last one ended,
 * and FillLine returns at least one letter, so the loop moves on.
 */
#include "engine/text/LineBreaking.h"

#include <algorithm>
#include <optional>

#include "engine/text/Markup.h"
#include "engine/text/Shaping.h"

namespace Stage {
namespace {

LineSpan FillLine(size_t first, std::span<const ShapedLetter> letters, std::span<const LetterStyle> styles,
                  float fontSize, float width) {
    // Both candidates are snapshots of the line at its latest possible end. With letters one unit
    // wide and room for 4, "ab cd" overflows at d and falls back to "ab ", whose width is 2.
    // Blanks advance the pen but never overflow.
    LineSpan line{.first = first, .end = first};
    std::optional<LineSpan> betweenWords;
    std::optional<LineSpan> insideWord;
    float pen = 0;
    while (line.end < letters.size()) {
        const ShapedLetter& letter = letters[line.end];
        const float size = styles[line.end].SizeOr(fontSize);
        pen += letter.advance * size;
        if (!letter.isBlank) {
            const bool overflows = pen > width + fitTolerance;
            if (overflows && betweenWords) return *betweenWords;
            if (overflows && insideWord) return *insideWord;
            line.width = pen;
        }
        // A leading blank counts, so a line of blanks still has a height.
        if (!letter.isBlank || line.end == first) line.largestSize = std::max(line.largestSize, size);
        ++line.end;

        if (letter.lineEnd == LineEnd::Always) break;
        if (letter.lineEnd == LineEnd::Allowed) betweenWords = line;
        if (letter.lineEnd == LineEnd::IfNoOtherWay) {
            insideWord = line;
            insideWord->cutsWord = true;
        }
    }
    return line;
}

}  // namespace

std::vector<LineSpan> BreakLines(std::span<const ShapedLetter> letters, std::span<const LetterStyle> styles,
                                 float fontSize, float width) {
    std::vector<LineSpan> lines;
    for (size_t next = 0; next < letters.size(); next = lines.back().end) {
        lines.push_back(FillLine(next, letters, styles, fontSize, width));
    }
    if (letters.empty() || letters.back().lineEnd == LineEnd::Always) {
        // The empty line after a final line end has no letters to take a size from.
        lines.push_back({.first = letters.size(), .end = letters.size(), .largestSize = fontSize});
    }
    return lines;
}

}  // namespace Stage
