/*
 * Draws small scenes, takes a picture of the screen and checks single pixels, counts or bounding
 * boxes of a colour. It covers drawing order, group fading, the draw modes of an image, and masks.
 * The screen is 1000 by 500 pixels with its origin at the bottom left, and a rectangle without a
 * size is 100 square.
 */
#include "engine/ui/UiFixture.h"
#include "engine/ui/UiImage.h"
#include "support/Picture.h"

namespace {

using namespace Stage;
using namespace Testing;

class CanvasDrawing : public UiFixture {
protected:
    // "Frame" is red, 40 pixels square, with a hole of 20 in the middle.
    CanvasDrawing() {
        // The hole is left transparent, so slicing and masking can be told from a plain filled
        // square.
        Image frame(40, 40, Pixel::From(Colors::red));
        for (int y = 10; y < 30; ++y) {
            for (int x = 10; x < 30; ++x) frame.Set(x, y, {});
        }
        WriteSprite(game, "Frame", frame, "{border: [10, 10, 10, 10]}");
    }

    // Goes first in a scene, below everything else, so that blended and counted colours start from
    // a known black.
    static constexpr std::string_view black =
        "    - {name: Back, components: [RectTransform: stretch, UiImage: {color: '#000000'}]}";
};

TEST_F(CanvasDrawing, LaterObjectsAndHigherCanvasesLieOnTopAndGroupsFade) {
    Show(std::string(black) + R"(
    - name: Raised
      components: [RectTransform: left, Canvas: {overrideSorting: true, sortingOrder: 1}, UiImage: {color: '#00ff00'}]
    - name: Outer
      components: [RectTransform: stretch, CanvasGroup: {alpha: 0.5}]
      children:
        - {name: Band, components: [RectTransform: stretch-middle, CanvasGroup: {alpha: 0.5}, UiImage: {}]}
        - {name: Free, components: [RectTransform: right, CanvasGroup: {ignoreParentGroups: true}, UiImage: {}]}
    - {name: Off, components: [RectTransform: top, Canvas: {enabled: false}, UiImage: {}]}
    )");
    const Picture picture = Picture::Take();
    // Band crosses this point too and comes later in the scene, but the sorting order of Raised
    // puts it on top.
    EXPECT_THAT(picture.At(50, 250), Near(Colors::green));
    // The two nested groups multiply: 0.5 times 0.5 of white over black.
    EXPECT_NEAR(picture.At(500, 250).r, 0.25, 0.01);
    // Free leaves out the 0.5 of Outer and stays fully white.
    EXPECT_THAT(picture.At(950, 250), Near(Colors::white));
    // Off would be here if its disabled canvas still drew.
    EXPECT_THAT(picture.At(500, 450), Near(Colors::black));
}

TEST_F(CanvasDrawing, SlicingKeepsTheBorderAndPreservingKeepsTheShape) {
    Show(std::string(black) + R"(
    - name: Panel
      components: [RectTransform: {anchor: bottom-left, size: [400, 200]}, UiImage: {sprite: Frame, drawMode: Sliced}]
    )");
    // A border of 10 around 400 by 200 leaves a hole of 380 by 180, so 11600 red pixels. The
    // tolerance allows for the blurred inner edge.
    EXPECT_NEAR(Picture::Take().Count(Colors::red, 0.5f), 400 * 200 - 380 * 180, 1200);

    game.Find<UiImage>("Panel").drawMode = UiImage::DrawMode::Simple;
    game.Find<UiImage>("Panel").preserveAspect = true;
    // The square sprite fits into 400 by 200 as 200 by 200.
    EXPECT_EQ(Picture::Take().BoxOf(Colors::red), (Rect{0, 0, 200, 200}));
}

TEST_F(CanvasDrawing, ASqueezedMiddleLeavesNoNotchInTheBorder) {
    Show(std::string(black) + R"(
    - components: [RectTransform: {anchor: bottom-left, size: [22, 100]}, UiImage: {sprite: Frame, drawMode: Sliced}]
)");
    const Picture picture = Picture::Take();
    // Borders of 10 on both sides leave a middle of just 2 pixels. Row 8 lies within the lower
    // border, so a gap between the slices would show as black.
    for (int x = 0; x < 22; ++x) EXPECT_THAT(picture.At(x, 8), Near(Colors::red)) << x;
}

TEST_F(CanvasDrawing, AFilledImageShowsItsShare) {
    Show(std::string(black) + "\n    - {name: Gauge, components: [UiImage: {drawMode: Filled, fillAmount: 0.375}]}");
    // Gauge covers x 450 to 550 and y 200 to 300, and 0.375 of its 10000 pixels is 3750. The
    // horizontal fill ends at x 487.5 and the vertical one at y 237.5, so neither contains the
    // other's point. The radial fill turns through 135 degrees, which is three of the square's
    // eight equal wedges.
    const std::pair<UiImage::FillMethod, Vec2> cases[] = {{UiImage::FillMethod::Horizontal, {460, 290}},
                                                          {UiImage::FillMethod::Vertical, {540, 210}},
                                                          {UiImage::FillMethod::Radial, {545, 230}}};
    for (const auto& [method, filledPoint] : cases) {
        game.Find<UiImage>("Gauge").fillMethod = method;
        const Picture picture = Picture::Take();
        EXPECT_NEAR(picture.Count(Colors::white), 3750, 60);
        EXPECT_THAT(picture.At(filledPoint), Near(Colors::white));
    }
}

TEST_F(CanvasDrawing, MasksKeepTheirChildrenInsideAndLeaveLaterObjectsAlone) {
    Show(std::string(black) + R"(
    - name: Window
      components: [RectTransform: left, RectMask: {}]
      children: [{name: Wide, components: [RectTransform: {size: [900, 20]}, UiImage: {color: '#00ff00'}]}]
    - name: Stencil
      components: [UiImage: {sprite: Frame}, Mask: {showGraphic: false}]
      children: [{name: Low, components: [RectTransform: {size: [900, 20]}, UiImage: {color: '#0000ff'}]}]
    - {name: After, components: [RectTransform: right, UiImage: {}]}
    )");
    const Picture picture = Picture::Take();
    // Wide is 900 across and is cut to the 100 of its window.
    EXPECT_EQ(picture.BoxOf(Colors::green), (Rect{0, 240, 100, 20}));
    EXPECT_EQ(picture.BoxOf(Colors::blue), (Rect{450, 240, 100, 20}));
    // The mask follows the sprite's shape and not its rectangle: in the hole of Frame the child is
    // hidden.
    EXPECT_THAT(picture.At(500, 250), Near(Colors::black));
    // The mask's own graphic shapes the stencil without being seen.
    EXPECT_EQ(picture.Count(Colors::red), 0);
    // A full square proves that neither mask is still in force for After.
    EXPECT_EQ(picture.Count(Colors::white), 100 * 100);
}

}  // namespace
