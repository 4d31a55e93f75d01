/*
 * Checks how text is broken into lines, shaped into glyphs, aligned, fitted to a box and indexed
 * by character. The tests feed a string through one shared layout and then query its lines, glyphs
 * and cursors. Indices count the characters of the source, markup included, and y grows upwards
 * from the bottom of the box. Damaged font files and random strings cover the failure paths.
 */
#include <gmock/gmock.h>

#include "engine/core/Utf8.h"
#include "engine/text/Font.h"
#include "engine/text/TextLayout.h"
#include "support/Game.h"
#include "support/Matchers.h"

namespace Stage {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using Testing::Near;

class TextLayoutTest : public testing::Test {
protected:
    // Returns the shared layout, so a later call changes what an earlier result refers to.
    const TextLayout& Set(std::string_view text, float width = 1000, float height = 100) {
        layout.Update(Font::Get(), text, format, {0, 0, width, height});
        return layout;
    }

    float WidthOf(std::string_view text) { return Set(text).PreferredWidth(); }

    // The lines of a text in a box that is just as wide as `widest`.
    std::vector<std::string> Wrap(std::string_view text, std::string_view widest) {
        // WidthOf uses the same layout, but as an argument it finishes before the outer Set
        // starts, so the lines belong to the text and not to the measure.
        const auto lines = Set(text, WidthOf(widest)).Lines();
        std::vector<std::string> pieces;
        for (size_t i = 0; i < lines.size(); ++i) {
            // A line runs up to the start of the next one, so the pieces include tags and line
            // breaks and together give back the whole text.
            const size_t end = i + 1 < lines.size() ? lines[i + 1].firstCharacter : layout.CharacterCount();
            pieces.emplace_back(Utf8::Slice(text, lines[i].firstCharacter, end - lines[i].firstCharacter));
        }
        return pieces;
    }

    Testing::Game game;
    TextFormat format{.fontSize = 20};
    TextLayout layout;
};

TEST_F(TextLayoutTest, BreaksLinesWhereTheLanguageAllows) {
    // The space at the break hangs past the edge: the box is as wide as "the last" without it.
    EXPECT_THAT(Wrap("the last lamp", "the last"), ElementsAre("the last ", "lamp"));
    EXPECT_THAT(Wrap("the last <b>lamp</b>", "the last"), ElementsAre("the last ", "<b>lamp</b>"));
    EXPECT_THAT(Wrap("a pop-up", "a pop-u"), ElementsAre("a pop-", "up"));
    // The space before the exclamation mark is no place to break, so the word moves down with it.
    EXPECT_THAT(Wrap("il est là !", "il est là"), ElementsAre("il est ", "là !"));
    EXPECT_THAT(Wrap("il murmure « oui »", "il murmure « o"), ElementsAre("il murmure ", "« oui »"));
    // A full stop may not begin a line, so the character before it goes along even though it would
    // fit.
    EXPECT_THAT(Wrap("最后的灯。回家", "最后的灯"), ElementsAre("最后的", "灯。回家"));
    // Without a permitted break the word is split between letters.
    EXPECT_THAT(Wrap("mmmmm", "mmmi"), ElementsAre("mmm", "mm"));
    // Even a box of no width takes one letter per line, which keeps the breaking from going on
    // forever.
    EXPECT_THAT(Wrap("ab", ""), ElementsAre("a", "b"));
    // A final line break opens one more, empty line, and an empty text still has one line.
    EXPECT_THAT(Wrap("a\r\n\nb\n", "wide enough"), ElementsAre("a\r\n", "\n", "b\n", ""));
    EXPECT_THAT(Wrap("", "a"), ElementsAre(""));
}

TEST_F(TextLayoutTest, ShapesWithKerningAccentsAndTheFallbackFace) {
    EXPECT_LT(WidthOf("AV"), WidthOf("A") + WidthOf("V") - 0.1f);
    EXPECT_FLOAT_EQ(WidthOf("e\u0301"), WidthOf("é"));
    EXPECT_GT(WidthOf("<b>é</b>"), WidthOf("é"));
    EXPECT_FLOAT_EQ(WidthOf("<size=40>灯</size>"), 40);

    const auto glyphs = Set("a<i>a灯</i>灯").Glyphs();
    ASSERT_EQ(glyphs.size(), 4u);
    // Index 0 is a font's glyph for missing characters.
    for (const PlacedGlyph& glyph : glyphs) EXPECT_NE(glyph.key.index, 0u);
    // The italic a has a face of its own and needs no slant, while the italic Chinese character is
    // slanted artificially.
    EXPECT_NE(glyphs[1].key.face, glyphs[0].key.face);
    EXPECT_TRUE(glyphs[2].key.slant);
    EXPECT_FALSE(glyphs[1].key.slant || glyphs[3].key.slant);
}

TEST_F(TextLayoutTest, IndexesByCharactersWithMarkupAtNoWidth) {
    Set("灯<color=red>笼</color>\n家");
    // One character, 11 for the opening tag, one at index 12, 8 for the closing tag, the line
    // break at 21 and the last character at 22.
    EXPECT_EQ(layout.CharacterCount(), 23u);
    EXPECT_EQ(layout.Character(1).width, 0);
    EXPECT_THAT(layout.Character(1).cursor, Near(Vec2(20, 100)));
    EXPECT_EQ(layout.Character(12).width, 20);
    EXPECT_THAT(layout.Character(23).cursor, Near(Vec2(20, 76)));
    EXPECT_EQ(layout.LineOf(21), 0u);
    EXPECT_EQ(layout.LineOf(22), 1u);
    EXPECT_EQ(layout.CharacterNear({9, 90}), 0u);
    // Far to the right means the end of the first line's visible text, index 13, before the
    // closing tag.
    EXPECT_EQ(layout.CharacterNear({500, 90}), 13u);
    // Below the box the last line counts, and x 11 is past the middle of a 20 wide character, so
    // the cursor goes behind it.
    EXPECT_EQ(layout.CharacterNear({11, -50}), 23u);
    EXPECT_THAT(layout.Cover(12, 23), ElementsAre(Rect{20, 76, 20, 24}, Rect{0, 52, 20, 24}));
}

TEST_F(TextLayoutTest, AlignsAndSpacesLines) {
    format.lineSpacing = 2;
    format.alignment = TextAlignment::LowerRight;
    // The second line adds 24 times 2 to the first 24, giving 72. The space before the break does
    // not count towards the width of 40.
    EXPECT_EQ(Set("灯笼 \n家", 200).Extent(), (Rect{160, 0, 40, 72}));
    EXPECT_THAT(layout.Lines()[1].topLeft, Near(Vec2(180, 24)));
    EXPECT_FLOAT_EQ(layout.PreferredHeight(20), 24 + 48 + 48);

    format.alignment = TextAlignment::MiddleCenter;
    EXPECT_THAT(Set("灯笼\n家", 200).Extent().Center(), Near(Vec2(100, 50)));
}

TEST_F(TextLayoutTest, FitsByShrinkingOrByDroppingLines) {
    format.bestFit = true;
    // At 30 two characters fill the width of 60 and two lines of 36 fit the height; at 31 there
    // would be one per line and four lines too many.
    EXPECT_EQ(Set("灯笼回家", 60, 100).FontSize(), 30);
    EXPECT_EQ(Set("灯", 500, 500).FontSize(), format.maxSize);
    EXPECT_EQ(Set("灯笼回家", 1, 1).FontSize(), format.minSize);
    // A word is shrunk before it is split.
    EXPECT_EQ(Set("unbreakable", 100, 500).LineCount(), 1u);

    format = {.fontSize = 20, .truncate = true};
    // One character fits per line, and two lines of 24 fit into 50.
    EXPECT_EQ(Set("灯笼回家", 20, 50).Glyphs().size(), 2u);
    // The first line stays even where it does not fit.
    EXPECT_EQ(Set("灯笼回家", 20, 1).LineCount(), 1u);
}

TEST_F(TextLayoutTest, ARevealMovesNoGlyphButKeepsIndicesTrue) {
    const std::string text = "A fine AVenue of lanterns";
    const auto plain = Set(text, 100).Glyphs();
    // Copied, because the loop lays out other texts in the same layout.
    const std::vector<PlacedGlyph> expected(plain.begin(), plain.end());
    const size_t secondLine = layout.Lines()[1].firstCharacter;
    for (size_t shown = 0; shown < text.size(); ++shown) {
        // Hides the rest of the text behind a transparent colour, as a typewriter effect would.
        // The tag also lands between A and V, where it must not disturb the kerning.
        Set(text.substr(0, shown) + "<color=#00000000>" + text.substr(shown) + "</color>", 100);
        ASSERT_TRUE(std::ranges::equal(layout.Glyphs(), expected, {}, &PlacedGlyph::origin, &PlacedGlyph::origin));
        // The opening tag is 17 characters long. Placed exactly at the break it belongs to the
        // second line, whose first index then stays the same.
        EXPECT_EQ(layout.Lines()[1].firstCharacter, secondLine + (shown < secondLine ? 17 : 0));
        for (const PlacedGlyph& glyph : layout.Glyphs()) {
            EXPECT_EQ(layout.ColorOf(glyph, Colors::white).a, glyph.letter < shown ? 1 : 0);
        }
    }
}

TEST_F(TextLayoutTest, SurvivesAnyString) {
    const char* pieces[] = {"<b>", "</b>", "<size=1e30>", "</size>", "<",  "\xe7\x81", "\uFFFF", "\u0301", "\u200D",
                            "\n",  " ",    "\t",          "fi",      "灯", "«",        "שלום",   "😀",      "\u2028"};
    // A fixed seed brings a failing string back on the next run.
    RandomGenerator random(3);
    for (int round = 0; round < 500; ++round) {
        std::string text;
        for (int count = random.Range(0, 12); count > 0; --count) text += pieces[random.Range(0, std::size(pieces))];
        format.bestFit = format.truncate = round % 2;
        Set(text, random.Range(-10.f, 80.f));
        ASSERT_EQ(layout.CharacterCount(), Utf8::Length(text));
        // The count itself is a valid index, for the cursor behind the last character.
        for (size_t i = 0; i <= layout.CharacterCount(); ++i) {
            ASSERT_LE(layout.CharacterNear(layout.Character(i).cursor), layout.CharacterCount());
            ASSERT_LT(layout.LineOf(i), layout.LineCount());
        }
    }
}

TEST_F(TextLayoutTest, ADamagedFaceIsOneErrorAndOnlyWhenNeeded) {
    game.WriteContent("Fonts/Fallback.font", "not a font");
    Set("lantern");
    // Latin letters do not touch the fallback face, so its damage goes unnoticed until a Chinese
    // character asks for it.
    EXPECT_THAT(game.TakeErrors(), ElementsAre());
    EXPECT_EQ(Set("a灯笼").Glyphs().size(), 3u);
    EXPECT_THAT(game.TakeErrors(), ElementsAre(HasSubstr("Fonts/Fallback.font")));
}

TEST_F(TextLayoutTest, WithoutItsRegularFaceATextHasNoLines) {
    game.WriteContent("Fonts/Regular.font", "");
    Set("one");
    EXPECT_EQ(Set("two").LineCount(), 0u);
    EXPECT_EQ(layout.PreferredHeight(10), 0);
    EXPECT_THAT(game.TakeErrors(), ElementsAre(HasSubstr("Fonts/Regular.font")));
}

}  // namespace
}  // namespace Stage
