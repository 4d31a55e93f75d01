/*
 * Cooks a folder of SVG pictures into a game's content and loads one back, to compare its sprite
 * settings and pixels with the attributes in the source.
 */
#include <gmock/gmock.h>

#include "engine/assets/Resources.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "support/Game.h"
#include "tools/Cook.h"

namespace Wendrake::Tools {
namespace {

using testing::HasSubstr;

TEST(ArtCookerTest, CooksPicturesWithTheirSettingsAndNamesTheMistakes) {
    Testing::Game game;
    const Stage::Files::TemporaryFolder sources;
    Stage::Files::Replace(sources.Path() / "flag.svg", R"(
        <svg xmlns="http://www.w3.org/2000/svg" width="20" height="10" data-pivot=".5 0" data-pixels-per-unit="5"
             data-border="1 2 3 4"><rect width="20" height="5" fill="red"/></svg>)");
    Stage::Files::Replace(sources.Path() / "pivot.svg", R"(<svg data-pivot="middle"/>)");
    Stage::Files::Replace(sources.Path() / "torn.svg", "<svg>\n<g></svg>");

    // Two of the three files are wrong, so the result is false, yet flag is still cooked.
    EXPECT_FALSE(Cook(sources.Path(), game.ContentFolder()));
    EXPECT_THAT(game.TakeErrors(),
                testing::UnorderedElementsAre(HasSubstr("pivot.svg: data-pivot"), HasSubstr("torn.svg:2:")));

    const auto flag = Stage::Resources::Load<Stage::Sprite>("flag");
    ASSERT_TRUE(flag);
    // 20 x 10 pixels at 5 per unit make 4 x 2 units; the pivot at half the width and zero height
    // puts the corner at (-2, 0).
    EXPECT_EQ(flag->LocalRect(), (Stage::Rect{-2, 0, 4, 2}));
    EXPECT_EQ(flag->Border().right, 3);
    // Row 0 is the bottom one: red fills the upper half of the SVG and is found in row 9.
    EXPECT_EQ(flag->Picture()->Pixels().At(0, 9), Stage::Pixel::From(Stage::Colors::red));
    EXPECT_EQ(flag->Picture()->Pixels().At(0, 0).a, 0);
}

}  // namespace
}  // namespace Wendrake::Tools
