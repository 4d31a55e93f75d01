/*
 * Presses and releases a key in a fresh game for each key state, and records the frames in which
 * the component raises its event.
 */
#include <gmock/gmock.h>

#include "engine/input/Input.h"
#include "support/Game.h"
#include "toolkit/input/KeyCallMethod.h"

namespace Wendrake {
namespace {

TEST(KeyCallMethodTest, RaisesItsEventInTheFramesOfItsKeyState) {
    // The press is queued before frame 1 and the release before frame 4, so Hold covers frames 1
    // to 3.
    const std::pair<std::string, std::vector<int>> cases[] = {{"Pressed", {1}}, {"Hold", {1, 2, 3}}, {"Released", {4}}};
    for (const auto& [state, expected] : cases) {
        Testing::Game game;
        game.Load(fmt::format("[{{name: Bell, components: [KeyCallMethod: {{key: Space, keyState: {}}}]}}]", state));
        std::vector<int> frames;
        KeyCallMethod& bell = game.Find<KeyCallMethod>();
        bell.method.Join(&bell, [&] { frames.push_back(Stage::Time::FrameCount()); });
        for (const bool down : {true, false}) {
            Stage::Input::Queue(Stage::KeyInput{Stage::Key::Space, down});
            game.Step(3);
        }
        EXPECT_EQ(frames, expected) << state;
    }
}

}  // namespace
}  // namespace Wendrake
