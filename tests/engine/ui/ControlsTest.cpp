/*
 * Plays buttons, sliders and scroll views with simulated fingers, keys and a mouse, and checks
 * what they show and report. Scenes are built first, then listeners are joined, then the hand acts
 * while the game steps through frames. Clicks are collected by object name, so their order can be
 * compared as well as their number.
 */
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selection.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UiFixture.h"

namespace {

using namespace Stage;
using namespace Testing;
using testing::ElementsAre;

class Controls : public UiFixture {
protected:
    // Joins the buttons that exist at the time of the call, so it has to follow Show.
    void ListenToButtons() {
        for (const Ref<Button>& button : FindComponents<Button>()) {
            button->onClick.Join(button.Get(), [this, name = button->Name()] { clicks.push_back(name); });
        }
    }

    std::vector<std::string> clicks;
};

TEST_F(Controls, AButtonShowsItsStateAndIsDeafWhileItsGroupIsLocked) {
    Show(R"(
    - name: Menu
      components: [RectTransform: stretch, CanvasGroup: {}]
      children: [{name: Play, components: [UiImage: {}, Button: {}]}]
    )");
    ListenToButtons();
    // The button sets no colours of its own, so the defaults apply.
    const StateColors colors;
    const Graphic& face = game.Find<Graphic>();

    hand.Press({500, 250});
    EXPECT_EQ(face.Tint(), colors.pressed);
    hand.Release();
    // Gives the tint time to fade back; straight after the release it may still be on its way.
    game.Run(0.2f);
    EXPECT_THAT(face.Tint(), Near(colors.normal));

    hand.TapKey(Key::Return);
    game.Find<CanvasGroup>().interactable = false;
    hand.Tap("Play");
    game.Run(0.2f);
    EXPECT_THAT(face.Tint(), Near(colors.disabled));
    // A press with its release, a Return key and a tap on the locked button add up to one click.
    EXPECT_THAT(clicks, ElementsAre("Play"));
}

TEST_F(Controls, KeysReachOnlyWhatAFingerCould) {
    Show(R"(
    - {name: A, position: [-300, 0, 0], components: [UiImage: {}, Button: {}]}
    - {name: Locked, position: [-150, 0, 0], components: [UiImage: {}, Button: {interactable: false}]}
    - {name: Covered, components: [UiImage: {}, Button: {}]}
    - {name: Cover, components: [UiImage: {}]}
    - {name: Skipped, position: [150, 0, 0], components: [UiImage: {}, Button: {navigation: None}]}
    - {name: B, position: [300, 0, 0], components: [UiImage: {}, Button: {}]}
    )");
    ListenToButtons();
    game.Find<Button>("A").Select();
    // Return clicks A. Right passes over the locked button, the covered one and the one without
    // navigation, and lands on B. Up finds nothing and leaves the selection there for the gamepad
    // button.
    for (const Key key : {Key::Return, Key::Right, Key::Up, Key::PadSouth}) hand.TapKey(key);
    EXPECT_THAT(clicks, ElementsAre("A", "B"));

    game.Find("B").SetActive(false);
    // An object that is switched off must not keep the selection.
    EXPECT_FALSE(Selection::Get().Current());
}

TEST_F(Controls, ASliderFollowsPressDragAndKeysAndReportsOnlyChanges) {
    Show(R"(
    - name: Volume
      components:
        - RectTransform: {size: [400, 40]}
        - UiImage: {}
        - Slider: {fill: Fill, handle: Handle, minValue: -1, value: 0}
      children:
        - {name: Fill, components: [RectTransform: stretch]}
        - {name: Handle, components: [RectTransform: {anchor: stretch-center, size: [40, 0]}, UiImage: {}]}
    )");
    std::vector<float> values;
    Slider& slider = game.Find<Slider>();
    slider.onValueChanged.Join(&slider, [&](float value) { values.push_back(value); });

    // The press is 10 to the right of the handle's centre, and this offset is kept: the handle
    // goes to 600, three quarters along the track from 300 to 700, which is 0.5 between -1 and 1.
    hand.Drag({510, 250}, {610, 250}, 1);
    EXPECT_THAT(Box("Fill"), Is(300, 230, 300, 40));
    EXPECT_THAT(Box("Handle"), Is(580, 230, 40, 40));
    // A press off the handle makes it jump: 400 is a quarter of the track, so -0.5. Beyond the
    // left end the value stays at -1.
    hand.Drag({400, 250}, {0, 0}, 2);
    hand.TapKey(Key::Right);
    // The key adds 0.2, a tenth of the range.
    EXPECT_THAT(values, testing::Pointwise(testing::FloatNear(1e-4f), {0.5f, -0.5f, -1.f, -0.8f}));
}

TEST_F(Controls, AScrollViewGlidesOnAndComesToRestWithinItsEnds) {
    Show(R"(
    - name: Window
      components: [RectTransform: {size: [200, 200]}, RectMask: {}, ScrollView: {content: Sheet}]
      children:
        - name: Sheet
          components: [RectTransform: {anchor: stretch-top, size: [0, 600]}, UiImage: {}, Button: {}]
    )");
    ListenToButtons();
    const auto scrolled = [&] { return RectOf("Sheet").AnchoredPosition(); };

    // Pulls the sheet down although it is already at its top; it gives way and then springs back
    // to 0.
    hand.Drag({500, 300}, {550, 200});
    EXPECT_LT(scrolled().y, -10);
    game.Run(1.5f);
    EXPECT_THAT(scrolled(), Near(Vec2(0, 0)));

    // The finger covers 100, and the rest of the way is momentum. The end is at 400, the sheet's
    // 600 less the window's 200.
    hand.Drag({500, 200}, {500, 300}, 4);
    EXPECT_LT(scrolled().y, 150);
    game.Run(3);
    EXPECT_THAT(scrolled(), Near(Vec2(0, 400)));
    // The sheet is a button as well, but a drag takes the press away from it.
    EXPECT_THAT(clicks, testing::IsEmpty());

    Hand(game, mousePointer).MoveTo({500, 250});
    Input::Queue(WheelInput{{0, 1}});
    game.Step();
    // One notch of the wheel moves the sheet by 60.
    EXPECT_THAT(scrolled(), Near(Vec2(0, 340)));
}

}  // namespace
