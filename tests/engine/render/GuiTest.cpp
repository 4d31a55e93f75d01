/*
 * Plays taps, drags and raw pointer events against widgets and checks what the widget calls
 * answer. Show puts a test's body into a Panel, which runs it inside a fixed area whenever the
 * interface is built, and steps the game so that the widgets exist before the first input. Input
 * takes effect in the steps that follow it, so tests step again before they look at results.
 */
#include <gmock/gmock.h>

#include "engine/input/Input.h"
#include "engine/render/Gui.h"
#include "support/Hand.h"
#include "support/Picture.h"

namespace Stage {
namespace {

using namespace Testing;
using testing::ElementsAre;

struct Panel : GuiComponent {
    void OnGui(Gui& gui) override {
        gui.Area({100, 100, 600, 400}, [&] { body(gui); });
    }

    std::function<void(Gui&)> body;
};

class GuiTest : public testing::Test {
protected:
    Panel& Show(std::function<void(Gui&)> body) {
        Panel& panel = *Object::Create("Panel")->AddComponent<Panel>();
        panel.body = std::move(body);
        game.Step(3);
        return panel;
    }

    // From the top left of the area.
    static Vec2 InArea(float x, float y) { return {100 + x, 720 - 100 - y}; }

    Game game;
    Hand hand{game};
};

TEST_F(GuiTest, OnlyTheButtonThatIsTappedAnswersAndOnlyOnceInAnUndrawnRun) {
    std::vector<int> pressed;
    Show([&](Gui& gui) {
        for (int i = 0; i < 2; ++i) {
            // Both buttons carry the same text, so they can be told apart only by something other
            // than their label.
            if (gui.Button({i * 200.f, 50, 150, 60}, "Same", 24)) pressed.push_back(i);
        }
    });
    // The buttons span x 0 to 150 and 200 to 350. So 250 hits the second, 175 falls into the gap
    // and 20 hits the first.
    for (const float x : {250.f, 175.f, 20.f}) hand.Tap(InArea(x, 80));
    game.Step(3);
    EXPECT_THAT(pressed, ElementsAre(1, 0));
}

TEST_F(GuiTest, ARowTellsWhichButtonPressedIt) {
    std::vector<PointerButton> presses;
    Show([&](Gui& gui) {
        if (const auto button = gui.Row("► Tree", {.indent = 15, .tooltip = "100%s"})) presses.push_back(*button);
    });
    // Lies left of the indent of 15 and must not count, or a fourth press would lead the list.
    hand.Tap(InArea(5, 10));
    for (const PointerButton button : {PointerButton::Right, PointerButton::Left, PointerButton::Middle}) {
        // Press and release are queued together, with no step between them, and must still make
        // one click.
        Input::Queue(PointerInput{PointerInput::Action::Press, InArea(500, 10), mousePointer, button});
        Input::Queue(PointerInput{PointerInput::Action::Release, InArea(500, 10), mousePointer, button});
        game.Step(3);
    }
    EXPECT_THAT(presses, ElementsAre(PointerButton::Right, PointerButton::Left, PointerButton::Middle));
}

TEST_F(GuiTest, AScrollViewShowsColouredTextAndFollowsItsBarAndItsCaller) {
    Vec2 scroll;
    Panel& panel = Show([&](Gui& gui) {
        gui.ScrollView(scroll, 64, [&] { gui.Label("<color=red>TOP</color>" + std::string(100, '\n'), 40); });
    });
    const auto showsTop = [] {
        // When no red is visible, this relies on the centre of an empty box lying outside the
        // rectangle.
        return Rect::FromCorners(InArea(0, 50), InArea(150, 0)).Contains(Picture::Take().BoxOf(Colors::red).Center());
    };
    EXPECT_TRUE(showsTop());

    // Grabs the bar at the right edge of the 600 wide area. The 101 lines are far taller than the
    // area, so 185 units of drag scroll by more than 1000.
    hand.Drag(InArea(570, 15), InArea(570, 200));
    EXPECT_GT(scroll.y, 1000);
    EXPECT_FALSE(showsTop());

    // The view reads this variable as well as writing it, so resetting it must move the content
    // back.
    scroll = {};
    game.Step(3);
    EXPECT_EQ(scroll.y, 0);
    EXPECT_TRUE(showsTop());

    panel.SetEnabled(false);
    game.Step();
    EXPECT_FALSE(showsTop());
}

TEST_F(GuiTest, AnExceptionAmongWidgetsEndsOnlyThatCall) {
    Vec2 scroll;
    Show([&](Gui& gui) { gui.ScrollView(scroll, 10, [] { throw std::runtime_error("slip"); }); });
    // One error for each of the three steps in Show: the interface is built again after a failure.
    EXPECT_EQ(game.TakeErrors().size(), 3u);
}

}  // namespace
}  // namespace Stage
