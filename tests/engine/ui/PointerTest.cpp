/*
 * Follows pointer input from the queue to the object that receives it: which graphic or collider
 * is hit, which ancestor handles the event, and in what order enter, down, up, click, drag and
 * exit arrive. Event triggers write each event down as the object's name and a word, and the tests
 * compare these lists. Fingers and the mouse are tracked separately, and a resting mouse is looked
 * at again when the scene moves beneath it.
 */
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/PointerHits.h"
#include "engine/ui/UiFixture.h"

namespace {

using namespace Stage;
using namespace Testing;
using testing::ElementsAre;
using enum PointerInput::Action;

class Pointers : public UiFixture {
protected:
    // Drags are noted on request, because an object without a drag listener leaves the drag to its
    // ancestors.
    void Listen(const std::string& name, bool toDrags = false) {
        EventTrigger& trigger = *game.Find(name).GetOrAddComponent<EventTrigger>();
        const auto note = [&](EventTrigger::Trigger& event, const std::string& what) {
            event.Join(&trigger, [this, entry = name + " " + what](const PointerEvent& pointer) {
                m_heard.push_back(entry);
                // A copy, so that positions can be checked after the event is over.
                last = pointer;
            });
        };
        note(trigger.onPointerEnter, "enter");
        note(trigger.onPointerExit, "exit");
        note(trigger.onPointerDown, "down");
        note(trigger.onPointerUp, "up");
        note(trigger.onPointerClick, "click");
        if (!toDrags) return;
        note(trigger.onBeginDrag, "begin");
        note(trigger.onDrag, "drag");
        note(trigger.onEndDrag, "end");
    }

    // Hands over the list and empties it, so a call returns what has happened since the one
    // before.
    std::vector<std::string> Heard() { return std::exchange(m_heard, {}); }

    // Where nothing is hit there is no object, and the name is empty.
    static std::string NameAt(Vec2 point) { return HitAt(point).object ? HitAt(point).object->Name() : ""; }

    PointerEvent last;

private:
    std::vector<std::string> m_heard;
};

constexpr Vec2 middle(500, 250);
// Page spans x 200 to 800. Card is the 100 square in the centre, and Label covers it completely,
// so a hit on Card's area is really a hit on its child, which has no listener.
constexpr std::string_view card = R"(
    - name: Page
      components: [RectTransform: {size: [600, 400]}, UiImage: {}]
      children:
        - name: Card
          components: [UiImage: {}]
          children: [{name: Label, components: [UiImage: {}]}]
    )";

TEST_F(Pointers, ATapWithinOneFrameIsWholeAndGoesToTheNearestHandler) {
    Show(card);
    Listen("Card");
    // Both inputs arrive before the same frame; if just the latest state counted, the tap would be
    // lost. The exit follows because a lifted finger is nowhere.
    Input::Queue(PointerInput{Press, middle, 0});
    Input::Queue(PointerInput{Release, middle, 0});
    game.Step();
    EXPECT_THAT(Heard(), ElementsAre("Card enter", "Card down", "Card up", "Card click", "Card exit"));
}

TEST_F(Pointers, APressThatLeavesIsNoClick) {
    Show(card);
    Listen("Card");
    // The release happens over Page, outside Card, so the exit comes before the up and no click
    // follows.
    hand.Drag(middle, {700, 250}, 1);
    EXPECT_THAT(Heard(), ElementsAre("Card enter", "Card down", "Card exit", "Card up"));
}

TEST_F(Pointers, ADragTakesThePressFromAChildButAWobbleDoesNot) {
    Show(card);
    Listen("Card");
    Listen("Page", true);
    // 5 pixels are too few for a drag, so the press stays with Card and ends in a click.
    hand.Drag(middle, middle + Vec2(5, 0));
    EXPECT_THAT(Heard(), testing::Contains("Card click"));

    hand.Press(middle);
    // Throws away the enter and down events of the press.
    Heard();
    hand.MoveTo(middle + Vec2(30, 0));
    EXPECT_EQ(last.position - last.pressPosition, Vec2(30, 0));
    hand.Release();
    // Once Page takes over the drag, Card gets its up without a click. The finger is still above
    // both when it lifts, so the exits come last.
    EXPECT_THAT(Heard(), ElementsAre("Card up", "Page begin", "Page drag", "Page end", "Card exit", "Page exit"));
}

TEST_F(Pointers, EachFingerHasItsOwnPress) {
    Show(card);
    Listen("Card");
    Listen("Page");
    // This finger rests on Page, left of Card, while a second one taps Card. Both presses must end
    // in a click of their own.
    hand.Press({250, 250});
    Hand(game, 1).Tap(middle);
    hand.Release();
    EXPECT_THAT(Heard(), testing::IsSupersetOf({"Card click", "Page click"}));
}

TEST_F(Pointers, ARestingMouseNoticesWhatMovesAndAHandlerMayDestroyItself) {
    Show(card);
    Listen("Card");
    Hand mouse(game, mousePointer);
    mouse.MoveTo({700, 250});
    // Card now covers x 650 to 750, beneath a mouse that has not moved.
    RectOf("Card").SetAnchoredPosition({200, 0});
    game.Step();
    EXPECT_THAT(Heard(), ElementsAre("Card enter"));

    Object& target = game.Find("Card");
    game.Find<EventTrigger>().onPointerDown.Join(&target, [&](const PointerEvent&) { DestroyNow(&target); });
    mouse.Tap(Vec2(700, 250));
    // With its target destroyed during the down, the tap has nobody left to tell about the up, the
    // click or the exit.
    EXPECT_THAT(Heard(), ElementsAre("Card down"));
}

TEST_F(Pointers, TheTopmostGraphicThatTakesThePointerIsHit) {
    Show(R"(
    - {name: Back, components: [RectTransform: stretch, UiImage: {}]}
    - name: Raised
      components: [RectTransform: left, Canvas: {overrideSorting: true, sortingOrder: 1}, UiImage: {}]
    - name: Veil
      components: [RectTransform: stretch, CanvasGroup: {alpha: 0}, UiImage: {}]
    - name: Window
      components: [RectMask: {}]
      children: [{name: Wide, components: [RectTransform: {size: [800, 20]}, UiImage: {}]}]
    - {name: Decoration, components: [RectTransform: stretch, UiImage: {raycastTarget: false}]}
    - {name: Shrunk, scale: [0, 0, 0], components: [UiImage: {}]}
    )");
    // Shrunk has no area, Decoration does not take the pointer, and so the next one below is hit.
    EXPECT_EQ(NameAt(middle), "Wide");
    EXPECT_EQ(NameAt({50, 250}), "Raised");
    // Wide reaches this far but is cut off by the mask of Window. Veil is invisible and still
    // takes the pointer.
    EXPECT_EQ(NameAt({700, 250}), "Veil");
    game.Find<CanvasGroup>().blocksRaycasts = false;
    EXPECT_EQ(NameAt({700, 250}), "Back");
    game.Find<Canvas>("Canvas").SetEnabled(false);
    // Raised has a canvas of its own, yet it goes with the outer one.
    EXPECT_EQ(NameAt({50, 250}), "");
}

TEST_F(Pointers, WhatTheInterfaceLeavesGoesThroughVolumesToAColliderThatListens) {
    Show("    - {name: Panel, components: [RectTransform: left, UiImage: {}]}");
    game.Load(R"(
    - {name: Camera, tag: MainCamera, position: [0, 0, -10], components: [Camera: {orthographicSize: 5}]}
    - name: Wall
      components: [BoxCollider: {size: [40, 40, 2]}]
      children: [{name: Volume, position: [2, 1, -4], components: [SphereCollider: {radius: 2, isTrigger: true}]}]
    )",
              "World");
    Listen("Wall");
    // The wall lies behind this point as well, but Panel has the first claim and keeps the tap
    // from it.
    hand.Tap(Vec2(50, 250));
    EXPECT_THAT(Heard(), testing::IsEmpty());

    hand.Press({600, 300});
    EXPECT_THAT(Heard(), ElementsAre("Wall enter", "Wall down"));
    // The camera shows 10 units over 500 pixels, so 100 right and 50 up of the centre is (2, 1).
    // The volume in front is a trigger and lets the pointer through to the wall's near face at z
    // -1.
    EXPECT_THAT(last.hit.worldPosition, Near(Vec3(2, 1, -1), 0.01f));
}

}  // namespace
