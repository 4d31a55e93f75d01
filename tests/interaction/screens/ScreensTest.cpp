/*
 * Tries out small pieces of the screens: pages turned by swipes, clicks told apart from double
 * clicks, a fade, and the choice of resolution. Most tests show a fragment of interface written as
 * text, whose event triggers call the component under test, so that a tap or drag takes the same
 * way as in play.
 */
#include "engine/services/PhoneDevice.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Selection.h"
#include "engine/ui/UiFixture.h"
#include "interaction/screens/Click.h"
#include "interaction/screens/PagesManager.h"
#include "interaction/screens/ScreenActions.h"
#include "interaction/screens/ScreenFitting.h"
#include "toolkit/utilities/PlaneFader.h"

namespace Testing {
namespace {

using namespace Wendrake;
using Screens = UiFixture;

TEST_F(Screens, PagesTurnOnALongSwipeButNotToAPageThatIsOff) {
    Show(R"(
  - name: Book
    components:
      - RectTransform: stretch
      - UiImage
      - PagesManager: {pagesContainer: Pages, nextButton: Next}
      - EventTrigger: {onEndDrag: {call: PagesManager.OnEndDrag}}
    children:
      - {name: Next, components: [Button]}
      - name: Pages
        children:
          - {name: One, components: [CanvasGroup]}
          - {name: Two, components: [CanvasGroup], children: [{name: Word, components: [Button]}]}
          - {name: Three, active: false}
)");
    const PagesManager& book = game.Find<PagesManager>();
    // A swipe has to be longer than 200: -200 stays on page 0 and -201 turns to page 1. The first
    // swipe goes right with no page before it, and the last stays at 1 because Three is inactive.
    for (const auto& [swipe, page] : {std::pair(300, 0), {-200, 0}, {-201, 1}, {-300, 1}}) {
        hand.Drag({500, 50}, {500 + swipe, 50});
        EXPECT_EQ(book.currentPage, page) << swipe;
    }
    game.Run(3);
    EXPECT_NEAR(game.Find("Pages").GetTransform().LocalPosition().x, -1000, 0.1f);
    // Page 1 is the last one that can be reached, so Next is off, and the page left behind no
    // longer takes input.
    EXPECT_FALSE(game.Find<Stage::Button>("Next").interactable);
    EXPECT_FALSE(game.Find<Stage::CanvasGroup>("One").interactable);

    book.SelectClickable();
    EXPECT_EQ(Stage::Selection::Get().Current()->Name(), "Word");
}

TEST_F(Screens, ADoubleClickIsNeverAlsoASingleOne) {
    Show("  - {name: Pad, components: [UiImage, Click, EventTrigger: {onPointerClick: {call: Click.OnClick}}]}");
    Click& click = game.Find<Click>();
    std::string heard;
    click.onClick.Join(&click, [&](const auto&) { heard += "single "; });
    click.onDoubleClick.Join(&click, [&](const auto&) { heard += "double "; });

    // The first two taps make the double click. The third may still become one, so after 0.4
    // seconds it is not yet reported, and "single" is heard later. A tap while the component is
    // disabled adds nothing.
    for (int taps = 0; taps < 3; ++taps) hand.Tap("Pad");
    game.Run(0.4f);
    EXPECT_EQ(heard, "double ");
    game.Run(0.2f);
    click.SetEnable(false);
    hand.Tap("Pad");
    game.Run(1);
    EXPECT_EQ(heard, "double single ");
}

TEST_F(Screens, AFadeComesBackEvenWhenItsButtonHasGone) {
    Show("  - {name: Blink, components: [FadeInOut]}");
    game.Find<FadeInOut>().Execute();
    // The button goes in the middle of its own fade. The fader must carry on without it, dark at
    // 0.5 seconds and clear again by 1.1, or the screen would stay covered.
    Stage::DestroyNow(Stage::Ref(&game.Find("Blink")));
    game.Run(0.5f);
    EXPECT_GT(Helper::Utilities::PlaneFader::instance()->progress(), 0.95f);
    game.Run(0.6f);
    EXPECT_EQ(Helper::Utilities::PlaneFader::instance()->progress(), 0);
}

TEST_F(Screens, TheStartingResolutionCountsDownFromTheHighestAndAButtonPicksAnother) {
    Show(R"(
  - {name: Display, components: [SetDefaultResolution]}
  - name: Window
    components:
      - UiImage
      - EventTrigger: {onPointerClick: {target: ../Display, call: SetDefaultResolution.SetResolution, with: [1, false]}})");
    SetDefaultResolution& display = game.Find<SetDefaultResolution>();
    const std::vector<glm::ivec2> offered = Stage::Screen::Resolutions();
    // The index counts back from the end of the list, so 0 is the last entry. At 99 it runs past
    // the beginning and must settle on the first one.
    for (const auto& [index, size] : {std::pair(0, offered.back()), {99, offered.front()}}) {
        display.resolutionIndex = index;
        display.SetStartingResolution();
        game.Step(5);
        EXPECT_EQ(Stage::Screen::Size(), Stage::Vec2(size));
    }
    EXPECT_FALSE(Stage::PhoneDevice::Current().ScreenMaySleep());

    ASSERT_TRUE(Stage::Screen::IsFullScreen());
    // The trigger passes 1 and false. Here the index counts from the front of the list, unlike the
    // starting one, and false leaves full screen.
    hand.Tap("Window");
    EXPECT_EQ(Stage::Screen::Size(), Stage::Vec2(offered.at(1)));
    EXPECT_FALSE(Stage::Screen::IsFullScreen());
}

}  // namespace
}  // namespace Testing
