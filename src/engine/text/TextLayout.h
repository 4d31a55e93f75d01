#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "engine/maths/Maths.h"
#include "engine/text/LineBreaking.h"
#include "engine/text/Markup.h"
#include "engine/text/Shaping.h"
#include "engine/text/TextFormat.h"

namespace Stage {

class Font;

struct TextLine {
    size_t firstCharacter = 0;
    Vec2 topLeft;
    float width = 0;  // without the spaces at its end
    float height = 0;
};

struct TextCharacter {
    Vec2 cursor;  // its left edge, at the top of its line
    float width = 0;
};

struct PlacedGlyph {
    GlyphKey key;
    Vec2 origin;  // on the baseline
    float size = 0;
    size_t letter = 0;  // index into StyledText::letters
};

// A text set in a box: where its lines, characters and glyphs lie, in the box's units, y up.
// Characters are the code points of the string as given, markup included at no width.
class TextLayout {
public:
    // Redoes only what the change calls for: when just colour tags moved, nothing is shaped or placed again.
    // Without a usable font the layout has no lines; an empty text has one. The font must outlast the layout.
    void Update(const Font& font, std::string_view text, const TextFormat& format, const Rect& box);

    size_t LineCount() const { return m_lines.size(); }
    std::span<const TextLine> Lines() const { return m_lines; }

    size_t CharacterCount() const { return m_styled.characterCount; }
    // An index at or past the end gives the place after the last character.
    TextCharacter Character(size_t index) const;
    size_t LineOf(size_t character) const;
    // The index of the gap between characters that lies nearest to a point.
    size_t CharacterNear(Vec2 point) const;
    // What the characters [first, end) cover: one rectangle for each line that they show on.
    std::vector<Rect> Cover(size_t first, size_t end) const;
    // The smallest rectangle round all lines.
    Rect Extent() const;

    // What the text needs at the format's own size: unwrapped, and wrapped at a width.
    float PreferredWidth() const;
    float PreferredHeight(float width) const;
    // The size in use, which best fit may have chosen.
    float FontSize() const { return m_fontSize; }

    std::span<const PlacedGlyph> Glyphs() const { return m_glyphs; }
    Color ColorOf(const PlacedGlyph& glyph, const Color& base) const { return m_styled.tints[glyph.letter].Over(base); }

private:
    std::vector<LineSpan> Break(float fontSize, float width) const;
    float HeightOf(std::span<const LineSpan> spans) const;
    bool Fits(float fontSize) const;
    float BestFitSize() const;
    void ClearPlaces();
    void Place();
    void PlaceLines();
    void PlaceLetters();
    void PlaceGlyphs();
    size_t LetterAt(size_t character) const;
    size_t CharacterBefore(size_t letter) const;

    const Font* m_font = nullptr;
    std::string m_text;
    TextFormat m_format;
    Rect m_box;
    float m_fontSize = 0;

    StyledText m_styled;
    ShapedText m_shaped;
    std::vector<LineSpan> m_spans;
    std::vector<TextLine> m_lines;
    std::vector<TextCharacter> m_letters;  // one for each letter on a line, and one for the place after the last
    std::vector<PlacedGlyph> m_glyphs;
};

}  // namespace Stage
