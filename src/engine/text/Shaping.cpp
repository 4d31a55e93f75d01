/*
 * Turns styled letters into glyphs and advances in ems. ClassifyLetters first notes blanks and
 * possible line ends; the text is then cut into runs of one face and style, and each run is shaped
 * as a whole. AddCluster writes the widths back to the letters and may tighten the line ends noted
 * before. Control characters join no run and keep the advance they were classified with.
 */
#include "engine/text/Shaping.h"

#include <algorithm>

#include <linebreak.h>
#include <utf8proc.h>

#include "engine/text/Font.h"
#include "engine/text/Markup.h"

namespace Stage {
namespace {

constexpr float tabWidth = 1;
constexpr char32_t firstEastAsian = U'\u2E80';
constexpr utf32_t breakerEndMark = 0xFFFF;

utf8proc_category_t CategoryOf(char32_t letter) {
    return utf8proc_category(static_cast<utf8proc_int32_t>(letter));
}

bool EndsLine(char32_t letter) {
    return letter == U'\n' || letter == U'\u2028' || letter == U'\u2029';
}

bool IsControl(char32_t letter) {
    // The line and paragraph separators have categories of their own, so the control category
    // alone would miss them.
    return EndsLine(letter) || CategoryOf(letter) == UTF8PROC_CATEGORY_CC;
}

// Accents and joiners are shaped with the letter before them.
bool ClingsToPrevious(char32_t letter) {
    const utf8proc_category_t category = CategoryOf(letter);
    return category == UTF8PROC_CATEGORY_MN || category == UTF8PROC_CATEGORY_ME || category == UTF8PROC_CATEGORY_CF;
}

// Which quotation marks open and which close depends on the language, and the text itself tells enough of that.
const char* QuotingLanguage(std::u32string_view letters) {
    if (letters.find(U'«') != letters.npos) return "fr";
    return std::ranges::any_of(letters, [](char32_t letter) { return letter >= firstEastAsian; }) ? "zh" : "en";
}

std::vector<ShapedLetter> ClassifyLetters(std::u32string_view letters) {
    [[maybe_unused]] static const bool tablesReady = (init_linebreak(), true);
    std::vector<utf32_t> codes(letters.begin(), letters.end());
    // The line breaker takes this value for the end of the text and would leave the rest
    // unexamined.
    std::ranges::replace(codes, breakerEndMark, utf32_t{U'\uFFFD'});
    std::vector<char> breaks(codes.size(), LINEBREAK_NOBREAK);
    set_linebreaks_utf32(codes.data(), codes.size(), QuotingLanguage(letters), breaks.data());

    std::vector<ShapedLetter> shaped(letters.size());
    for (size_t i = 0; i < letters.size(); ++i) {
        shaped[i].isBlank = IsControl(letters[i]) || CategoryOf(letters[i]) == UTF8PROC_CATEGORY_ZS;
        shaped[i].advance = letters[i] == U'\t' ? tabWidth : 0;
        // A place the breaker forbids is still a last resort for a word wider than its line; only
        // the inside of a cluster becomes Never later.
        shaped[i].lineEnd = EndsLine(letters[i])             ? LineEnd::Always
                            : breaks[i] == LINEBREAK_NOBREAK ? LineEnd::IfNoOtherWay
                                                             : LineEnd::Allowed;
    }
    return shaped;
}

// Letters [first, end) that one face draws in one style.
struct Run {
    size_t first = 0;
    size_t end = 0;
    GlyphKey look;
};

Run RunFrom(size_t first, const Font& font, const StyledText& text) {
    const LetterStyle& style = text.styles[first];
    // Starting with one letter already taken guarantees progress, even if that letter is an
    // accent.
    Run run{first, first + 1, font.LookOf(text.letters[first], style)};
    for (; run.end < text.letters.size(); ++run.end) {
        const char32_t letter = text.letters[run.end];
        if (IsControl(letter) || text.styles[run.end] != style) break;
        // An accent stays in the run even if the font would pick another face for it, as only one
        // face can place it on its base.
        if (!ClingsToPrevious(letter) && font.LookOf(letter, style) != run.look) break;
    }
    return run;
}

// A cluster is the glyphs that together draw the letters [first, end).
void AddCluster(std::span<const FontFace::Glyph> glyphs, size_t end, GlyphKey key, ShapedText& shaped) {
    const size_t first = glyphs.front().letter;
    float pen = 0;
    for (const FontFace::Glyph& glyph : glyphs) {
        key.index = glyph.index;
        if (!shaped.letters[first].isBlank) shaped.glyphs.push_back({key, first, glyph.offset + Vec2(pen, 0)});
        // Matches the growth Rasterise gives the shape. Marks without an advance add nothing, or
        // accented letters would become wider than plain ones.
        pen += glyph.advance + (key.embolden && glyph.advance > 0 ? FontFace::boldGrowth : 0);
    }
    for (size_t letter = first; letter < end; ++letter) {
        // A ligature of three letters 0.9 wide gives each 0.3. The first two may not end a line;
        // the third keeps its own rule.
        shaped.letters[letter].advance = pen / static_cast<float>(end - first);
        if (letter + 1 < end) shaped.letters[letter].lineEnd = LineEnd::Never;
    }
}

void AddRun(const Run& run, std::u32string_view letters, ShapedText& shaped) {
    const std::vector<FontFace::Glyph> glyphs = run.look.face->Shape(letters, run.first, run.end);
    for (auto first = glyphs.begin(); first != glyphs.end();) {
        // From left to right HarfBuzz gives clusters in ascending order, so equal ones are
        // adjacent. Glyphs for letters 5, 5, 7 in a run ending at 9 form the clusters [5, 7) and
        // [7, 9).
        const auto next = std::find_if(first, glyphs.end(), [&](const auto& g) { return g.letter != first->letter; });
        AddCluster({first, next}, next == glyphs.end() ? run.end : next->letter, run.look, shaped);
        first = next;
    }
}

}  // namespace

ShapedText ShapeText(const Font& font, const StyledText& text) {
    ShapedText shaped{.letters = ClassifyLetters(text.letters)};
    for (size_t next = 0; next < text.letters.size();) {
        if (IsControl(text.letters[next])) {
            ++next;
            continue;
        }
        const Run run = RunFrom(next, font, text);
        AddRun(run, text.letters, shaped);
        next = run.end;
    }
    return shaped;
}

}  // namespace Stage
