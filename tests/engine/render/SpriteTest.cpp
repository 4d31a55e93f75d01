/*
 * Draws sprites and checks their placement, blending, trimming, slicing, sorting, culling and
 * behaviour when a picture cannot be loaded. Most tests paint an image, store it as a sprite with
 * WriteSprite, load a scene that names it and look at pixels. The sprite must be written before
 * the scene that uses it. At 10 pixels per unit in both sprite and view, one image pixel becomes
 * one screen pixel, which lets several tests count exactly.
 */
#include "DrawingFixture.h"
#include "engine/render/Graphics.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"

namespace Stage {
namespace {

using namespace Testing;
using testing::ElementsAre;
using testing::HasSubstr;

using SpriteTest = DrawingFixture;

// Counts rows from the bottom of the image and does not clip, so callers keep the rectangle inside
// it.
void Fill(Image& image, int left, int bottom, int width, int height, const Color& color) {
    for (int y = bottom; y < bottom + height; ++y) {
        for (int x = left; x < left + width; ++x) image.Set(x, y, Pixel::From(color));
    }
}

void PitchCamera() {
    Transform& camera = Camera::Main()->GetTransform();
    camera.SetEulerAngles({30, 0, 0});
    // The rotation must be set first, because Forward depends on it. Backing off along it keeps
    // the origin in the centre of the screen.
    camera.SetPosition(camera.Forward() * -50.f);
}

TEST_F(SpriteTest, StandsOnItsPivotTheRightWayUpAndFlipsAboutIt) {
    Image flag(20, 40, Pixel::From(Colors::blue));
    Fill(flag, 0, 30, 10, 10, Colors::red);
    WriteSprite(game, "Flag", flag, "{pivot: [0, 0], pixelsPerUnit: 10}");
    game.Load("[{name: Flag, position: [1, 0, 0], components: [SpriteRenderer: Flag]}]");
    // The pivot is the lower left corner, at pixel (110, 50). The red part starts 30 rows above
    // it, so at y = 80.
    EXPECT_EQ(Picture::Take().BoxOf(Colors::red), (Rect{110, 80, 10, 10}));

    game.Find<SpriteRenderer>().flipX = game.Find<SpriteRenderer>().flipY = true;
    // Mirrored about the pivot, x 110 to 120 becomes 100 to 110, and y 80 to 90 becomes 10 to 20.
    EXPECT_EQ(Picture::Take().BoxOf(Colors::red), (Rect{100, 10, 10, 10}));
}

TEST_F(SpriteTest, BlendsByAlphaWithoutADarkFringe) {
    Image dot(2, 1);
    dot.Set(0, 0, Pixel::From(Colors::white));
    WriteSprite(game, "Dot", dot, "{pixelsPerUnit: 0.5}");
    // The three overlap with equal depth and sorting values, so the test also needs them drawn in
    // the order of the scene, with Paper first.
    game.Load(R"(
      - {name: Paper, scale: [20, 10, 1], components: [SpriteRenderer: Square]}
      - {name: Dot, components: [SpriteRenderer: Dot]}
      - {name: Glass, position: [5, 0, 0], components: [SpriteRenderer: {sprite: Square, color: [1, 0, 0, 0.5]}]})");
    const Picture picture = Picture::Take();
    // This point lies midway between the white and the clear pixel. Mixing colour already
    // multiplied by alpha gives 0.5 + 0.5 * 1 = 1 over the paper. Mixing the two separately would
    // give 0.5 * 0.5 + 0.5 = 0.75, a grey fringe.
    EXPECT_THAT(picture.AtWorld({0, 0, 0}), Near(Colors::white));
    EXPECT_THAT(picture.AtWorld({5, 0, 0}), Near(Color(1, 0.5f, 0.5f)));
}

TEST_F(SpriteTest, TrimmingClearCornersLosesNoPixel) {
    Image wedge(90, 90);
    // Each row is one pixel shorter than the one below, from 80 down to 1, which adds up to 80 *
    // 81 / 2 = 3240.
    for (int y = 0; y < 80; ++y) Fill(wedge, 5, y + 5, 80 - y, 1, Colors::green);
    WriteSprite(game, "Wedge", wedge, "{pixelsPerUnit: 10}");
    game.Load("[{name: Wedge, components: [SpriteRenderer: Wedge]}]");
    EXPECT_EQ(Picture::Take().Count(Colors::green), 80 * 81 / 2);
    // The clear margin is cut off and so is the empty upper right corner: a rectangle that loses
    // one corner has five.
    EXPECT_EQ(game.Find<SpriteRenderer>().sprite->Shape().vertices.size(), 5u);
}

TEST_F(SpriteTest, APictureDrawnFarSmallerShowsTheMeanOfItsPixels) {
    Image checks(64, 64);
    for (int y = 0; y < 64; ++y) {
        for (int x = 0; x < 64; ++x) checks.Set(x, y, Pixel::From((x + y) % 2 == 0 ? Colors::red : Colors::blue));
    }
    WriteSprite(game, "Checks", checks, "{pixelsPerUnit: 64}");
    game.Load("[{name: Checks, components: [SpriteRenderer: Checks]}]");
    const Picture picture = Picture::Take();
    // The sprite is 10 pixels wide, so each covers 6.4 image pixels both ways. Asking for 64 of
    // the 100 leaves room for different values at the rim.
    EXPECT_GE(picture.Count(Color(0.5f, 0, 0.5f)), 8 * 8);
    EXPECT_EQ(picture.Count(Colors::red, 0.2f) + picture.Count(Colors::blue, 0.2f), 0);
}

TEST_F(SpriteTest, SlicedKeepsItsBorderAndTiledRepeats) {
    Image frame(10, 10, Pixel::From(Colors::red));
    Fill(frame, 2, 2, 6, 6, Colors::blue);
    WriteSprite(game, "Frame", frame, "{pixelsPerUnit: 10, border: [3, 3, 3, 3]}");
    game.Load("[{name: Frame, components: [SpriteRenderer: {sprite: Frame, drawMode: Sliced, size: [8, 4]}]}]");
    // The frame fills {60, 30, 80, 40}. Its border is not stretched, so the red ring stays 2
    // pixels wide. Stretched with the whole image, it would be 16 wide at the sides.
    EXPECT_EQ(Picture::Take().BoxOf(Colors::blue), (Rect{62, 32, 76, 36}));

    game.Find<SpriteRenderer>().drawMode = SpriteRenderer::DrawMode::Tiled;
    game.Find<SpriteRenderer>().size = {2.4f, 1};
    // A width of 24 pixels holds two whole tiles and 4 columns of a third, of which 2 are blue.
    // That makes 14 blue columns in 6 rows.
    EXPECT_EQ(Picture::Take().Count(Colors::blue), 6 * (6 + 6 + 2));
}

TEST_F(SpriteTest, FacesThePitchedCameraWhateverItsHeading) {
    PitchCamera();
    game.Load(R"(
      - {name: Tree, rotation: [0, 90, 0], scale: [2, 4, 1], components: [SpriteRenderer: {sprite: Square, faceCamera: true}]})");
    // The full 20 x 40 pixels are seen. Turned by 90 degrees it would show its edge, and standing
    // upright before a camera pitched by 30 it would look shorter.
    EXPECT_EQ(Picture::Take().BoxOf(Colors::white), (Rect{90, 30, 20, 40}));
}

TEST_F(SpriteTest, SortsByLayerThenOrderThenDistanceAlongTheGround) {
    PitchCamera();
    game.Load(R"(
      - {name: Near, scale: [9, 9, 1], components: [SpriteRenderer: {sprite: Square, color: [1, 0, 0]}]}
      - {name: Lifted, position: [0, 2, 0.5], scale: [9, 9, 1], components: [SpriteRenderer: {sprite: Square, color: [0, 0, 1]}]}
      - {name: Rug, scale: [9, 9, 1], components: [SpriteRenderer: {sprite: Square, sortingLayer: Ground, sortingOrder: 9}]})");
    // Measured along the view, Lifted is nearer, as its height of 2 outweighs the 0.5 it lies
    // further back. Along the ground it is behind, so red wins. The order of 9 does not lift Rug
    // out of its lower layer.
    EXPECT_THAT(Picture::Take().At(100, 50), Near(Colors::red));
    game.Find<SpriteRenderer>("Lifted").sortingOrder = 1;
    EXPECT_THAT(Picture::Take().At(100, 50), Near(Colors::blue));
    game.Find<SpriteRenderer>("Near").sortingLayer = 1;
    // Near still has the lower order, so the layer decides before the order does.
    EXPECT_THAT(Picture::Take().At(100, 50), Near(Colors::red));
}

TEST_F(SpriteTest, AGroupSortsAsOneThingAlsoInsideAnother) {
    game.Load(R"(
      - {name: Bush, components: [SpriteRenderer: {sprite: Square, color: [0, 1, 0]}]}
      - name: Figure
        position: [0, 0, 1]
        components: [SortingGroup: {}]
        children:
          - {name: Coat, components: [SpriteRenderer: {sprite: Square, color: [1, 0, 0], sortingOrder: 5}]}
          - name: Lantern
            components: [SortingGroup: {sortingOrder: 4}]
            children: [{name: Flame, components: [SpriteRenderer: {sprite: Square, sortingOrder: 9}]}])");
    // The group counts as one thing at z = 1, behind Bush. Coat's order of 5 matters only inside
    // the group.
    EXPECT_THAT(Picture::Take().At(100, 50), Near(Colors::green));
    game.Find("Figure").GetTransform().SetPosition({0, 0, -1});
    // Inside Figure, Coat's 5 is compared with Lantern's 4, and Flame's 9 stays hidden within
    // Lantern.
    EXPECT_THAT(Picture::Take().At(100, 50), Near(Colors::red));
    game.Find<SortingGroup>("Lantern").SetEnabled(false);
    // Without its group, Flame competes in Figure directly, and 9 beats 5.
    EXPECT_THAT(Picture::Take().At(100, 50), Near(Colors::white));
}

TEST_F(SpriteTest, WhatIsOutOfViewIsNeitherVisibleNorSubmitted) {
    game.Load(R"(
      - {name: Middle, components: [SpriteRenderer: Square]}
      - {name: Edge, position: [10.4, 0, 0], components: [SpriteRenderer: Square]}
      - {name: Beyond, position: [10.6, 0, 0], components: [SpriteRenderer: Square]}
      - {name: Behind, position: [0, 0, -11], components: [SpriteRenderer: Square]}
      - {name: Masked, layer: Interface, components: [SpriteRenderer: Square]}
      - {name: Off, components: [SpriteRenderer: {sprite: Square, enabled: false}]})");
    Camera::Main()->cullingMask = ~LayerMask::Of(Layer::Named("Interface"));
    std::vector<std::string> visible;
    for (const auto& renderer : FindComponents<Renderer>()) {
        if (renderer->IsVisible()) visible.push_back(renderer->Name());
    }
    // The view ends at x = 10. Edge starts at 9.9 and reaches in, Beyond starts at 10.1. Behind
    // lies at z = -11, one unit behind the camera.
    EXPECT_THAT(visible, ElementsAre("Middle", "Edge"));

    const Batch& batch = Graphics::Get().Gather(*Camera::Main());
    // Two sprites of four corners each. They share a texture and material, so one call is enough.
    EXPECT_EQ(batch.Vertices().size(), 8u);
    EXPECT_EQ(batch.Calls().size(), 1u);
}

TEST_F(SpriteTest, AMissingOrDamagedPictureIsOneErrorAndTheSceneIsDrawnWithoutIt) {
    game.WriteContent("Junk.png", "no picture");
    // Fifty bytes keep the PNG signature and header chunk, 8 + 25 bytes, so the file begins like a
    // real picture and breaks off later.
    game.WriteContent("Cut.png", Image(64, 64, {1, 2, 3, 255}).ToPng().substr(0, 50));
    game.Load(R"(
      - {name: Good, components: [SpriteRenderer: Square]}
      - {name: A, components: [SpriteRenderer: Absent]}
      - {name: B, components: [SpriteRenderer: Junk]}
      - {name: C, components: [SpriteRenderer: Cut]}
      - {name: D, components: [SpriteRenderer: {sprite: Cut, drawMode: Tiled}]})");
    Picture::Take();
    EXPECT_EQ(Picture::Take().Count(Colors::white), 100);
    // C and D share one broken file, and two pictures are taken, yet each name is reported once.
    EXPECT_THAT(game.TakeErrors(), ElementsAre(HasSubstr("Absent"), HasSubstr("Junk.png"), HasSubstr("Cut.png")));
}

}  // namespace
}  // namespace Stage
