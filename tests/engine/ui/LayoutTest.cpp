/*
 * Checks the boxes that layout groups, fitters and layout elements arrive at, first for a fresh
 * scene and then after a change and a step of the game. Widths are settled before heights, so a
 * component may derive its height from the width it was given. A counter in a test component shows
 * whether a frame measured anything again.
 */
#include "engine/ui/LayoutElement.h"
#include "engine/ui/UiFixture.h"

namespace {

using namespace Stage;
using namespace Testing;

// Flows a fixed area into the width that it is given, as a text does.
class Paragraph : public LayoutComponent, public LayoutSource {
public:
    // The height reads the current width, so it is right only once the width has been applied: 500
    // wide gives 20, and 100 wide gives 100.
    LayoutSize Measure(Dimension dimension) override {
        ++measurements;
        return {.preferred = dimension == Horizontal ? 1000 : 10000 / RectTransform::Of(GetObject()).Width()};
    }

    int measurements = 0;
};

using Layouts = UiFixture;

TEST_F(Layouts, ARowSharesOutSurplusAndShortage) {
    Show(R"(
    - name: Row
      components:
        - RectTransform: {anchor: bottom-left, size: [530, 100]}
        - HorizontalLayoutGroup: {padding: {left: 10, right: 10}, spacing: 10, childAlignment: MiddleLeft}
      children:
        - {name: A, components: [LayoutElement: {minWidth: 50, preferredWidth: 100, preferredHeight: 40}]}
        - {name: Aside, components: [LayoutElement: {ignoreLayout: true}]}
        - {name: B, components: [LayoutElement: {preferredWidth: 100, flexibleWidth: 1, flexibleHeight: 1}]}
    )");
    EXPECT_THAT(Box("A"), Is(10, 30, 100, 40));
    // Padding and spacing leave 500 of the 530. A takes its preferred 100, and B, the flexible
    // one, takes its 100 and the surplus of 300.
    EXPECT_THAT(Box("B"), Is(120, 0, 400, 100));
    // Aside stays centred in the row and uses up neither room nor spacing.
    EXPECT_THAT(Box("Aside"), Is(215, 0, 100, 100));

    RectOf("Row").SetWidth(155);
    game.Step();
    // Now 125 are left, with a minimum of 50 and a preference of 200 in total. Both children get
    // half of the way from minimum to preferred: A 50 plus 25, B 0 plus 50.
    EXPECT_THAT(Box("A"), Is(10, 30, 75, 40));
    EXPECT_THAT(Box("B"), Is(95, 0, 50, 100));
}

TEST_F(Layouts, AFittedColumnFollowsItsChildrenWithinTheFrame) {
    Show(R"(
    - name: Column
      components:
        - RectTransform: bottom-left
        - VerticalLayoutGroup: {spacing: 5, childAlignment: UpperRight}
        - ContentSizeFitter: {horizontalFit: Preferred, verticalFit: Preferred}
      children:
        - {name: A, components: [LayoutElement: {preferredWidth: 80, preferredHeight: 20}]}
        - name: Inner
          components: [HorizontalLayoutGroup: {}]
          children:
            - {name: B, components: [LayoutElement: {preferredWidth: 30, preferredHeight: 40}]}
            - {name: C, components: [LayoutElement: {preferredWidth: 30, preferredHeight: 10}]}
    )");
    // As wide as the widest child, and 20 plus 5 plus 40 high.
    EXPECT_THAT(Box("Column"), Is(0, 0, 80, 65));
    EXPECT_THAT(Box("B"), Is(20, 0, 30, 40));

    game.Find<LayoutElement>("C").SetPreferredWidth(170);
    game.Step();
    // Inner grows to 200 and the column with it, although the change was made two levels down; A
    // keeps to the right edge.
    EXPECT_THAT(Box("A"), Is(120, 45, 80, 20));

    game.Find("C").GetTransform().SetSiblingIndex(0);
    game.Step();
    EXPECT_THAT(Box("B"), Is(170, 0, 30, 40));

    game.Find("B").SetActive(false);
    game.Step();
    // Without B the row is just C, 170 by 10.
    EXPECT_THAT(Box("Column"), Is(0, 0, 170, 35));

    Destroy(&game.Find("Inner"));
    game.Step(2);
    // The spacing goes together with the second child.
    EXPECT_THAT(Box("Column"), Is(0, 0, 80, 20));
}

TEST_F(Layouts, HeightsFollowWidthsAndNothingIsLaidOutAgainWithoutAChange) {
    game.Register<Paragraph>();
    Show(R"(
    - name: Page
      components: [RectTransform: stretch, VerticalLayoutGroup: {padding: {right: 500}}]
      children: [{name: Words, components: [Paragraph: {}]}]
    )");
    // The padding leaves 500 of the width, and the height of 20 hangs from the top of the screen.
    EXPECT_THAT(Box("Words"), Is(0, 480, 500, 20));

    const int measurements = game.Find<Paragraph>().measurements;
    // Moving the page changes no size, so ten frames must pass without a single new measurement.
    RectOf("Page").SetAnchoredPosition({0, 10});
    game.Step(10);
    EXPECT_EQ(game.Find<Paragraph>().measurements, measurements);

    Screen::SetSize(600, 500);
    game.Step();
    // The width falls to 100 and the height rises to 100. The top is at 510, since the page still
    // sits 10 higher.
    EXPECT_THAT(Box("Words"), Is(0, 410, 100, 100));
}

}  // namespace
