/*
 * Tries small interface components one at a time: press feedback on a button, objects kept by
 * platform, a gamepad button mapped to a click, and an axis that repeats while held. Input comes
 * from the simulated hand, and each test runs just enough time for a transition or a repeat. Where
 * a component's effect is an event, an OnOffEvent is its target and the test counts how often that
 * fires.
 */
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFixture.h"
#include "toolkit/ui/ControllerMappedElement.h"
#include "toolkit/utilities/OnOffEvent.h"

namespace Testing {
namespace {

using Helper::Utilities::OnOffEvent;
using Stage::Key;

class SmallBehaviours : public UiFixture {
protected:
    // The count is captured by reference, so it must stay alive for as long as the toggle may
    // fire.
    void CountToggles(std::string_view path, int& count) const {
        OnOffEvent& toggle = game.Find<OnOffEvent>(path);
        toggle.onExecute.Join(&toggle, [&count](bool) { ++count; });
    }

    int right = 0;
    int left = 0;
};

TEST_F(SmallBehaviours, AButtonShowsAPressUntilTheFingerSlidesOff) {
    Show(R"(
  - name: Button
    components: [UiImage, ScalableButton, TextColorTransitionButton: {normal: "#ff0000", pressed: "#0000ff"}]
    children: [{name: Label, components: [Text]}]
)");
    const Stage::Transform& button = game.Find("Button").GetTransform();
    hand.Press({500, 250});
    game.Run(0.2f);
    EXPECT_THAT(button.LocalScale(), Near(Stage::Vec3(0.9f, 0.9f, 1)));
    EXPECT_THAT(game.Find<Stage::Text>().color, Near(Stage::Color(0, 0, 1)));

    // The finger is still down here; leaving the button is enough to undo the press.
    hand.MoveTo({10, 10});
    game.Run(0.2f);
    EXPECT_THAT(button.LocalScale(), Near(Stage::Vec3(1)));
    hand.Release();
    EXPECT_THAT(game.Find<Stage::Text>().color, Near(Stage::Color(1, 0, 0)));
}

TEST_F(SmallBehaviours, ObjectsStayOnlyOnTheirPlatforms) {
    Show(R"(
  - {name: Phones, components: [ActivateOnlyOnPlatforms: Mobile]}
  - {name: Desks, components: [ActivateOnlyOnPlatforms: PC]}
  - {name: Mixed, components: [ActivateOnlyOnPlatforms: [Switch, Android]]}
)");
    EXPECT_TRUE(game.Find("Phones").IsActive());
    EXPECT_FALSE(game.Find("Desks").IsActive());
    // One matching platform in the list is enough.
    EXPECT_TRUE(game.Find("Mixed").IsActive());
}

TEST_F(SmallBehaviours, AMappedPadButtonClicksOnceEnabledAndWhileUnlocked) {
    Show(R"(
  - name: Button
    components:
      - OnOffEvent
      - Button: {onClick: {call: OnOffEvent.Execute}}
      - ControllerMappedElement: {m_settings: {code: A, icon: Art/Interface/circle}, m_icon: Icon}
    children: [{name: Icon, components: [UiImage]}]
)");
    int clicks = 0;
    CountToggles("Button", clicks);
    // The element has not been enabled yet, so this tap does not click and the icon stays hidden.
    hand.TapKey(Key::PadEast);
    EXPECT_FALSE(game.Find("Icon").IsActive());

    game.Find<Helper::UI::ControllerMappedElement>().SetEnabled(true);
    // Code A answers to the east button, not the south one, so these two taps make one click.
    hand.TapKey(Key::PadEast);
    hand.TapKey(Key::PadSouth);
    EXPECT_TRUE(game.Find("Icon").IsActive());

    // Locking the button silences the pad and hides the icon as well, which leaves the count at 1.
    game.Find<Stage::Button>().interactable = false;
    hand.TapKey(Key::PadEast);
    EXPECT_FALSE(game.Find("Icon").IsActive());
    EXPECT_EQ(clicks, 1);
}

TEST_F(SmallBehaviours, AHeldAxisRepeatsUnlessItsGroupIsLocked) {
    Show(R"(
  - name: Stick
    components:
      - CanvasGroup
      - AxisAsEvent:
          m_repeat: true
          m_onPositive: {target: Right, call: OnOffEvent.Execute}
          m_onNegative: {target: Left, call: OnOffEvent.Execute}
    children: [{name: Right, components: [OnOffEvent]}, {name: Left, components: [OnOffEvent]}]
)");
    CountToggles("Right", right);
    CountToggles("Left", left);
    hand.PressKey(Key::Right);
    game.Run(0.9f);
    // The press itself fires once, and the first repeat takes longer than 0.9 s to come. After 1.7
    // s in all there have been two repeats, hence 3.
    EXPECT_EQ(right, 1);
    game.Run(0.8f);
    EXPECT_EQ(right, 3);

    // Released first, so that the two directions do not cancel out.
    hand.ReleaseKey(Key::Right);
    hand.PressKey(Key::Left);
    game.Run(0.9f);
    // Locked after the first event but before a repeat is due; the key stays down for 2 s more
    // without adding to the count.
    game.Find<Stage::CanvasGroup>().interactable = false;
    game.Run(2);
    EXPECT_EQ(left, 1);
}

}  // namespace
}  // namespace Testing
