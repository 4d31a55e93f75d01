/*
 * Renders a label and judges it by its pixels, or by its rectangle where a fitter sizes it. Show
 * loads a black label on white and steps once; a test then takes a Picture, often changes the
 * content or colour, and compares it with another. Ink is measured as the count or box of one
 * colour, so the limits leave room for blended edges.
 */
#include <gmock/gmock.h>

#include "engine/core/Utf8.h"
#include "engine/ui/Text.h"
#include "support/Game.h"
#include "support/Matchers.h"
#include "support/Picture.h"

namespace Stage {
namespace {

using Testing::Near;
using Testing::Picture;

class TextTest : public testing::Test {
protected:
    // In the middle of a white screen.
    Text& Show(std::string_view fields, float scale = 1, std::string_view moreComponents = "") {
        // Doubled braces are literal YAML braces to fmt. moreComponents has to be a whole list
        // item, since it lands among the components.
        game.Load(fmt::format(R"(
            - name: Canvas
              components: [Canvas, UiImage]
              children:
                - name: Label
                  scale: [{1}, {1}, 1]
                  components:
                    - RectTransform: {{size: [1200, 700]}}
                    - Text: {{color: "#000000", alignment: MiddleCenter, {0}}}
                    {2}
        )",
                              fields, scale, moreComponents));
        game.Step();
        return game.Find<Text>();
    }

    Testing::Game game;
};

TEST_F(TextTest, DrawsLettersWhereTheLayoutSaysInTheirColours) {
    Text& text =
        Show(R"(fontSize: 120, text: "<color=red>H</color><color=#0000ff>灯</color><color=#00ff0000>H</color>")");
    const Picture picture = Picture::Take();
    const auto expectWithin = [&](const Color& color, size_t character) {
        const Rect cell = text.Rectangle().LocalToScreen(text.Layout().Cover(character, character + 1).at(0));
        const Rect ink = picture.BoxOf(color);
        EXPECT_TRUE(cell.Contains(ink.Min()) && cell.Contains(ink.Max()));
        EXPECT_GT(ink.width, cell.width * 0.75f);
        EXPECT_GT(ink.height, cell.height * 0.4f);
    };
    // Indices count the tags too: the opening tag fills 0 to 10, so H is 11; 8 characters of
    // closing and 15 of opening tag follow, which puts 灯 at 35.
    expectWithin(Colors::red, 11);
    expectWithin(Colors::blue, 35);
    EXPECT_EQ(picture.Count(Colors::green), 0);

    // Half alpha over white turns red into 1, 0.5, 0.5, so the component's alpha also applies to
    // letters coloured by tags.
    text.color.a = 0.5f;
    EXPECT_GT(Picture::Take().Count({1, 0.5f, 0.5f}), picture.Count(Colors::red) * 0.9);
}

TEST_F(TextTest, BoldIsHeavierBeyondAsciiToo) {
    Text& text = Show("fontSize: 100");
    for (const std::string letter : {"é", "灯"}) {
        text.SetContent(letter);
        const int regular = Picture::Take().Count(Colors::black);
        text.SetContent("<b>" + letter + "</b>");
        EXPECT_GT(Picture::Take().Count(Colors::black), regular * 1.2) << letter;
    }
}

TEST_F(TextTest, StaysSharpWhenMagnified) {
    Show("fontSize: 10, text: 一", 50);
    const Picture picture = Picture::Take();
    const Rect stroke = picture.BoxOf(Colors::black);
    ASSERT_GT(stroke.width, 400);
    // A glyph of size 10 merely enlarged 50 times would smear grey over these points, 2 pixels off
    // the stroke.
    EXPECT_THAT(picture.At(Vec2(stroke.Center().x, stroke.Max().y + 2)), Near(Colors::white));
    EXPECT_THAT(picture.At(Vec2(stroke.Center().x, stroke.Min().y - 2)), Near(Colors::white));
}

TEST_F(TextTest, GlyphsSurviveTheAtlasFillingUp) {
    Text& text = Show("fontSize: 200, text: 灯");
    const int ink = Picture::Take().Count(Colors::black);

    std::u32string many;
    // Sixty distinct large glyphs crowd the atlas, and the discarded picture below makes them be
    // drawn. If 灯 had lost its place to another, the ink would no longer add up within 1 percent.
    for (char32_t letter = U'一'; many.size() < 60; ++letter) many += letter;
    text.SetContent(Utf8::Encode(many));
    Picture::Take();

    text.SetContent("灯笼");
    const int both = Picture::Take().Count(Colors::black);
    text.SetContent("笼");
    EXPECT_NEAR(both, ink + Picture::Take().Count(Colors::black), both / 100);
}

TEST_F(TextTest, AFitterFollowsItsContent) {
    Text& text =
        Show("fontSize: 20, text: 灯", 1, "- ContentSizeFitter: {horizontalFit: Preferred, verticalFit: Preferred}");
    EXPECT_THAT(text.Rectangle().Size(), Near(Vec2(20, 24)));
    text.SetContent("灯笼\n家");
    game.Step();
    EXPECT_THAT(text.Rectangle().Size(), Near(Vec2(40, 48)));
}

}  // namespace
}  // namespace Stage
