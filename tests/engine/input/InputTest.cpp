/*
 * Checks how queued input events turn into the state that game code reads during a frame. Events
 * go in through Input::Queue and take effect with the next Step, so a test queues, steps and then
 * compares. Keys, the pointer, touches and axes keep their state from one step to the next until
 * another event changes it.
 */
#include "engine/input/Input.h"
#include "support/Game.h"
#include "support/Matchers.h"

namespace {

using namespace Stage;
using namespace Testing;
using enum PointerInput::Action;

TEST(Input, APressAndReleaseWithinOneFrameShowsForExactlyThatFrame) {
    Game game;
    Input::Queue(KeyInput{Key::Escape, true});
    Input::Queue(KeyInput{Key::Escape, false});
    Input::Queue(PointerInput{Press, {10, 20}});
    Input::Queue(PointerInput{Release, {11, 21}});
    // Held has to be true as well, although the key is already up again: a game that asks once per
    // frame would otherwise miss the tap.
    const auto states = [] {
        return std::array{Input::KeyPressed(Key::Escape), Input::KeyHeld(Key::Escape), Input::KeyReleased(Key::Escape),
                          Input::PointerHeld(), Input::PointerReleased()};
    };
    EXPECT_THAT(states(), testing::Each(false));
    game.Step();
    EXPECT_THAT(states(), testing::Each(true));
    game.Step();
    EXPECT_THAT(states(), testing::Each(false));
    EXPECT_EQ(Input::PointerPosition(), Vec2(11, 21));
}

TEST(Input, AutoRepeatIsNoNewPress) {
    Game game;
    for (const bool isFirst : {true, false}) {
        // The second press comes without a release in between, as a keyboard sends it while a key
        // is held down.
        Input::Queue(KeyInput{Key::K, true});
        game.Step();
        EXPECT_EQ(Input::KeyPressed(Key::K), isFirst);
    }
}

TEST(Input, ThePointerStaysWithTheFirstFinger) {
    Game game;
    Input::Queue(PointerInput{Press, {100, 100}, 0});
    Input::Queue(PointerInput{Press, {500, 500}, 1});
    game.Step();
    EXPECT_EQ(Input::Touches().size(), 2u);

    // The second finger lifts while the first is still down, so the pointer neither moves nor
    // counts as released.
    Input::Queue(PointerInput{Release, {500, 500}, 1});
    game.Step();
    EXPECT_TRUE(Input::PointerHeld());
    EXPECT_FALSE(Input::PointerReleased());
    EXPECT_EQ(Input::PointerPosition(), Vec2(100, 100));
}

TEST(Input, AxesFollowKeysAndTheStickBeyondItsDeadZone) {
    Game game;
    const auto axesAfter = [&](InputEvent event) {
        Input::Queue(event);
        game.Step();
        return Vec2(Input::Axis("Horizontal"), Input::Axis("Vertical"));
    };
    // A push of 0.1 lies within the dead zone. One of 0.6 reads as 0.5, as a dead zone of 0.2 with
    // the rest stretched to full range gives: (0.6 - 0.2) / 0.8.
    EXPECT_THAT(axesAfter(StickInput{1, 0.1f}), Near(Vec2(0, 0)));
    EXPECT_THAT(axesAfter(StickInput{1, -0.6f}), Near(Vec2(0, -0.5f)));
    EXPECT_THAT(axesAfter(KeyInput{Key::A, true}), Near(Vec2(-1, -0.5f)));
    // A is still held from the call before, so left and right cancel out while the stick keeps its
    // value.
    EXPECT_THAT(axesAfter(KeyInput{Key::Right, true}), Near(Vec2(0, -0.5f)));
    EXPECT_THROW(Input::Axis("Diagonal"), std::invalid_argument);
}

TEST(Input, EveryKeyCanBeNamedInData) {
    Reader reader;
    // Button 15 has a name that data can use. The next number is past the end and gives None, not
    // some neighbouring key.
    EXPECT_EQ(reader.Read<Key>(Node::Parse("PadUp", "keys")), PadButton(15));
    EXPECT_EQ(PadButton(16), Key::None);
}

}  // namespace
