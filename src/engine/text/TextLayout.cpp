/*
 * Lays a text out in a box and answers questions about the result. Update repeats only the stages
 * its changed inputs call for: markup, shaping, then placing, in which lines, letters and glyphs
 * each build on the step before. The y axis points up, so lines descend from the top of the box.
 * Callers count characters, markup included, while the layout counts letters; LetterAt and
 * CharacterBefore convert between them.
 */
#include "engine/text/TextLayout.h"

#include <algorithm>
#include <cmath>

#include "engine/text/Font.h"

namespace Stage {
namespace {

constexpr float largestFittedSize = 1000;

// The share of the spare room that goes to the left of the text, and above it.
Vec2 SpareRoomShare(TextAlignment alignment) {
    constexpr int columns = 3;
    const int cell = static_cast<int>(alignment);
    // The enumerators run row by row, three to a row: MiddleRight is 5, so column 2 and row 1,
    // which gives shares of 1 and 0.5.
    return Vec2(cell % columns, cell / columns) / 2.f;
}

StyledText ApplyStyle(std::string_view text, const TextFormat& format) {
    // The size stays 0, so letters without a size tag take theirs when placed, and a new font size
    // needs no new shaping.
    const LetterStyle base{
        .bold = format.fontStyle == FontStyle::Bold || format.fontStyle == FontStyle::BoldItalic,
        .italic = format.fontStyle == FontStyle::Italic || format.fontStyle == FontStyle::BoldItalic};
    return format.richText ? ParseMarkup(text, base) : PlainText(text, base);
}

float WidestOf(std::span<const LineSpan> spans) {
    float widest = 0;
    for (const LineSpan& span : spans) widest = std::max(widest, span.width);
    return widest;
}

}  // namespace

void TextLayout::Update(const Font& font, std::string_view text, const TextFormat& format, const Rect& box) {
    bool mustShape = m_font != &font;
    if (mustShape || text != m_text || format != m_format) {
        StyledText styled = ApplyStyle(text, format);
        // Tints are not compared, as a change of colour alone leaves every glyph where it is.
        mustShape = mustShape || styled.letters != m_styled.letters || styled.styles != m_styled.styles;
        m_styled = std::move(styled);
        m_text = text;
    }
    // Must be worked out before the new format and box replace the old ones.
    const bool mustPlace = mustShape || format != m_format || box != m_box;
    m_font = &font;
    m_format = format;
    m_box = box;
    if (!font.IsUsable()) return ClearPlaces();

    if (mustShape) m_shaped = ShapeText(font, m_styled);
    if (mustPlace) Place();
    // Done even when nothing was placed anew: <color=red> turned into <color=blue> moves no letter
    // but shifts the character indices.
    for (size_t i = 0; i < m_lines.size(); ++i) m_lines[i].firstCharacter = CharacterBefore(m_spans[i].first);
}

void TextLayout::ClearPlaces() {
    m_spans.clear();
    m_lines.clear();
    m_letters.clear();
    m_glyphs.clear();
}

void TextLayout::Place() {
    ClearPlaces();
    m_fontSize = m_format.bestFit ? BestFitSize() : m_format.fontSize;
    m_spans = Break(m_fontSize, m_box.width);
    // Lines go from the bottom until the rest fits. Their letters get no place either.
    while (m_format.truncate && m_spans.size() > 1 && HeightOf(m_spans) > m_box.height + fitTolerance)
        m_spans.pop_back();
    PlaceLines();
    PlaceLetters();
    PlaceGlyphs();
}

std::vector<LineSpan> TextLayout::Break(float fontSize, float width) const {
    return BreakLines(m_shaped.letters, m_styled.styles, fontSize, m_format.wrap ? width : infinity);
}

float TextLayout::HeightOf(std::span<const LineSpan> spans) const {
    float sizes = 0;
    for (const LineSpan& span : spans.subspan(1)) sizes += span.largestSize;
    // The first line counts in full and only the later ones are spaced: two lines of size 20 at a
    // spacing of 1.5 come to (20 + 30) times the line height. There must be at least one line.
    return (spans.front().largestSize + sizes * m_format.lineSpacing) * Font::lineHeight;
}

bool TextLayout::Fits(float fontSize) const {
    const std::vector<LineSpan> spans = Break(fontSize, m_box.width);
    // The width needs its own test, since an unwrapped line or a single wide cluster can stick out
    // without a cut word.
    return std::ranges::none_of(spans, &LineSpan::cutsWord) && WidestOf(spans) <= m_box.width + fitTolerance &&
           HeightOf(spans) <= m_box.height + fitTolerance;
}

float TextLayout::BestFitSize() const {
    float fitting = Clamp(std::ceil(m_format.minSize), 1, largestFittedSize);
    float tooLarge = std::min(std::floor(m_format.maxSize), largestFittedSize) + 1;
    // Halves the range between a size taken to fit and one taken not to: 10 and 41 try 25 first.
    // The smallest size is returned untested if nothing larger fits, or if the limits are
    // reversed.
    while (tooLarge - fitting > 1) {
        const float middle = std::floor((fitting + tooLarge) / 2);
        (Fits(middle) ? fitting : tooLarge) = middle;
    }
    return fitting;
}

void TextLayout::PlaceLines() {
    const Vec2 share = SpareRoomShare(m_format.alignment);
    // Spare room may be negative, in which case a centred text sticks out equally above and below.
    float bottom = m_box.Max().y - (m_box.height - HeightOf(m_spans)) * share.y;
    for (const LineSpan& span : m_spans) {
        const float height = span.largestSize * Font::lineHeight;
        // Spacing changes the step down to a line but not the line's own height.
        bottom -= m_lines.empty() ? height : height * m_format.lineSpacing;
        const float left = m_box.Min().x + (m_box.width - span.width) * share.x;
        m_lines.push_back({.topLeft = {left, bottom + height}, .width = span.width, .height = height});
    }
}

void TextLayout::PlaceLetters() {
    Vec2 cursor;
    for (size_t line = 0; line < m_lines.size(); ++line) {
        cursor = m_lines[line].topLeft;
        for (size_t letter = m_spans[line].first; letter < m_spans[line].end; ++letter) {
            const float width = m_shaped.letters[letter].advance * m_styled.styles[letter].SizeOr(m_fontSize);
            m_letters.push_back({cursor, width});
            cursor.x += width;
        }
    }
    // One entry past the last letter gives the end of the text a position, even when the text is
    // empty.
    m_letters.push_back({cursor, 0});
}

void TextLayout::PlaceGlyphs() {
    // Glyphs and lines both follow letter order, so one pass serves all lines, and glyphs of
    // dropped lines are simply never reached.
    auto glyph = m_shaped.glyphs.begin();
    for (const LineSpan& span : m_spans) {
        // The largest size sets the baseline for the whole line, so letters of mixed sizes stand
        // on it together.
        const Vec2 toBaseline(0, -span.largestSize * m_font->BaselineDepth());
        for (; glyph != m_shaped.glyphs.end() && glyph->letter < span.end; ++glyph) {
            const float size = m_styled.styles[glyph->letter].SizeOr(m_fontSize);
            const Vec2 origin = m_letters[glyph->letter].cursor + toBaseline + glyph->offset * size;
            m_glyphs.push_back({glyph->key, origin, size, glyph->letter});
        }
    }
}

// The letter that a character is, or the next one for a character of markup.
size_t TextLayout::LetterAt(size_t character) const {
    // With letters from characters 0 and 4, character 2 gives letter 1, and character 7 gives 2,
    // the end.
    return std::ranges::lower_bound(m_styled.characterOfLetter, character) - m_styled.characterOfLetter.begin();
}

// The first character of the markup that leads up to a letter, or the letter's own.
size_t TextLayout::CharacterBefore(size_t letter) const {
    return letter == 0 ? 0 : m_styled.characterOfLetter[letter - 1] + 1;
}

TextCharacter TextLayout::Character(size_t index) const {
    if (m_letters.empty()) return {};
    const size_t letter = LetterAt(index);
    // The end of the text, anything past it and letters of dropped lines all share the final
    // position.
    if (letter + 1 >= m_letters.size()) return m_letters.back();
    const bool isMarkup = m_styled.characterOfLetter[letter] != index;
    return {m_letters[letter].cursor, isMarkup ? 0 : m_letters[letter].width};
}

size_t TextLayout::LineOf(size_t character) const {
    const auto after = std::ranges::upper_bound(m_lines, character, {}, &TextLine::firstCharacter);
    return after == m_lines.begin() ? 0 : after - m_lines.begin() - 1;
}

size_t TextLayout::CharacterNear(Vec2 point) const {
    if (m_lines.empty()) return 0;
    size_t line = 0;
    while (line + 1 < m_lines.size() && point.y < m_lines[line].topLeft.y - m_lines[line].height) ++line;

    // The gap after a line's last letter already belongs to the next line.
    const size_t lastGap = line + 1 < m_lines.size() ? m_spans[line].end - 1 : m_spans[line].end;
    size_t letter = m_spans[line].first;
    while (letter < lastGap && point.x > m_letters[letter].cursor.x + m_letters[letter].width / 2) ++letter;
    return CharacterBefore(letter);
}

std::vector<Rect> TextLayout::Cover(size_t first, size_t end) const {
    std::vector<Rect> pieces;
    for (size_t i = 0; i < m_lines.size(); ++i) {
        const size_t from = std::max(LetterAt(first), m_spans[i].first);
        const size_t to = std::min(LetterAt(end), m_spans[i].end);
        if (from >= to) continue;

        const TextLine& line = m_lines[i];
        const float left = m_letters[from].cursor.x;
        // The line's width leaves out the blanks at its end, so a selection stops at the last
        // visible letter, and one of only those blanks gives no piece.
        const float right = std::min(m_letters[to - 1].cursor.x + m_letters[to - 1].width, line.topLeft.x + line.width);
        if (left < right)
            pieces.push_back(Rect::FromCorners({left, line.topLeft.y - line.height}, {right, line.topLeft.y}));
    }
    return pieces;
}

Rect TextLayout::Extent() const {
    if (m_lines.empty()) return {};
    // With a common alignment, the widest line spans all the others from side to side.
    const TextLine& widest = *std::ranges::max_element(m_lines, {}, &TextLine::width);
    return Rect::FromCorners({widest.topLeft.x, m_lines.back().topLeft.y - m_lines.back().height},
                             {widest.topLeft.x + widest.width, m_lines.front().topLeft.y});
}

float TextLayout::PreferredWidth() const {
    // Uses the format's own size, not the fitted one, so the answer does not depend on the present
    // box.
    return m_lines.empty() ? 0 : WidestOf(Break(m_format.fontSize, infinity));
}

float TextLayout::PreferredHeight(float width) const {
    return m_lines.empty() ? 0 : HeightOf(Break(m_format.fontSize, width));
}

}  // namespace Stage
