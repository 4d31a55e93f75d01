/*
 * Checks where anchored rectangles end up on screen and what becomes of them when the screen, the
 * parent or the transform changes. A box is given in pixels from the bottom left of a screen that
 * starts at 1000 by 500. An anchored position is an offset from the parent's anchor, so it stays
 * the same while the box moves. The last test compares the three canvas modes on the same screen.
 */
#include "engine/ui/UiFixture.h"

namespace {

using namespace Stage;
using namespace Testing;

using Rectangles = UiFixture;

TEST_F(Rectangles, AnchorsPlaceThemAndTheyFollowTheScreen) {
    Show(R"(
    - name: Corner
      components: [RectTransform: {anchor: top-right, position: [-20, -10], size: [100, 50]}]
    - name: Sheet
      components: [RectTransform: {anchor: stretch, size: [-40, -40]}]
      children:
        - name: Footer
          active: false
          components: [RectTransform: {anchor: stretch-bottom, size: [0, 30]}]
    - name: Plain
      children: [{name: Half, components: [RectTransform: {anchor: {min: [0.5, 0], max: [1, 1]}, pivot: [0, 0]}]}]
    )");
    // From the corner at (1000, 500) go 20 and 10 inwards, then the size of 100 by 50 to the left
    // and down.
    EXPECT_THAT(Box("Corner"), Is(880, 440, 100, 50));
    // Sheet is 40 smaller than the screen and so 20 in from each side. Footer is placed although
    // it is inactive.
    EXPECT_THAT(Box("Footer"), Is(20, 20, 960, 30));
    // Plain declares no rectangle, and its child is still measured against the whole canvas.
    EXPECT_THAT(Box("Half"), Is(500, 0, 500, 500));

    Screen::SetSize(600, 800);
    game.Step();
    EXPECT_THAT(Box("Corner"), Is(480, 740, 100, 50));
    EXPECT_THAT(Box("Footer"), Is(20, 20, 560, 30));
    EXPECT_THAT(Box("Half"), Is(300, 0, 300, 800));
}

TEST_F(Rectangles, AnUnknownAnchorIsAMistake) {
    // The message has to name the valid spelling, not just reject the wrong one.
    EXPECT_THAT([&] { Show("    - {name: A, components: [RectTransform: top-rigth]}"); },
                testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("top-right")));
}

TEST_F(Rectangles, AMoveOfTheTransformHolds) {
    Show("    - {name: Badge, components: [RectTransform: top-right]}");
    game.Find("Badge").GetTransform().SetPosition({900, 450, 0});
    // The new position is turned back into an offset from the anchor, 100 left of and 50 below the
    // corner; otherwise the next layout would undo the move.
    EXPECT_THAT(RectOf("Badge").AnchoredPosition(), Near(Vec2(-100, -50)));
    Copy(game.Find("Badge"), &game.Find("Canvas").GetTransform())->SetName("Copy");
    EXPECT_EQ(Box("Copy"), Box("Badge"));

    Screen::SetSize(2000, 500);
    game.Step(2);
    // The offset holds while the corner moves out to x 2000: the right edge is at 1900 and the
    // left one at 1800.
    EXPECT_THAT(Box("Badge"), Is(1800, 350, 100, 100));
}

TEST_F(Rectangles, ANewParentKeepsThePlaceOnScreenOrTheAnchoredPosition) {
    Show(R"(
    - {name: Tray, components: [RectTransform: {position: [100, 0], size: [200, 200]}]}
    - {name: Stays, components: [RectTransform: {anchor: bottom-left, position: [10, 10]}]}
    - {name: Moves, components: [RectTransform: {anchor: bottom-left, position: [10, 10]}]}
    )");
    Transform& tray = game.Find("Tray").GetTransform();
    const Ref<Object> copy = Copy(game.Find("Moves"), &tray);
    copy->SetName("Copy");
    // By default the place on screen is kept, and the anchored position is worked out anew.
    game.Find("Stays").GetTransform().SetParent(&tray);
    // Here the anchored position is kept, so the box moves to 10 and 10 inside Tray, whose lower
    // left corner is at (500, 150).
    game.Find("Moves").GetTransform().SetParent(&tray, Keep::LocalPose);

    EXPECT_THAT(Box("Stays"), Is(10, 10, 100, 100));
    EXPECT_THAT(Box("Moves"), Is(510, 160, 100, 100));
    EXPECT_THAT(Box("Copy"), Is(510, 160, 100, 100));
}

TEST_F(Rectangles, EveryKindOfCanvasShowsItsUnitsAtTheRightSize) {
    game.Load(R"(
    - name: Camera
      tag: MainCamera
      position: [0, 0, -10]
      components: [Camera: {orthographicSize: 5}]
    - name: Overlay
      components: [Canvas: {}, CanvasScaler: {referenceResolution: [2000, 250], matchWidthOrHeight: 0}]
      children: [{name: A, components: [RectTransform: bottom-left]}]
    - name: InView
      components: [Canvas: {mode: Camera}, CanvasScaler: {referenceResolution: [2000, 250]}]
      children: [{name: B, components: [RectTransform: top-right]}]
    - name: Sign
      position: [2, 1, 0]
      scale: [0.01, 0.01, 0.01]
      components: [RectTransform: {size: [400, 200]}, Canvas: {mode: World}]
    )");
    game.Step();
    // Matching the width scales by 1000 / 2000, so 100 units become 50 pixels.
    EXPECT_THAT(Box("A"), Is(0, 0, 50, 50));
    // Without a match setting the height decides: 500 / 250 doubles the size.
    EXPECT_THAT(Box("B"), Is(800, 300, 200, 200));
    // 400 by 200 units at a scale of 0.01 are 4 by 2 in the world, at 50 pixels each. The centre
    // at (2, 1) falls on pixel (600, 300).
    EXPECT_THAT(Box("Sign"), Is(500, 250, 200, 100));
}

}  // namespace
