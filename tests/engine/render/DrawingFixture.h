#pragma once

#include <gmock/gmock.h>

#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "support/Game.h"
#include "support/Matchers.h"
#include "support/Picture.h"

namespace Testing {

// A screen of 200 x 100 pixels, on which a black camera shows x from -10 to 10 and y from -5 to 5, and a white sprite
// "Square" of one unit.
class DrawingFixture : public testing::Test {
protected:
    DrawingFixture() {
        Stage::Screen::SetSize(200, 100);
        WriteSprite(game, "Square", Stage::Image(4, 4, {255, 255, 255, 255}), "{pixelsPerUnit: 4}");
        game.Load("[{name: Camera, tag: MainCamera, position: [0, 0, -10], components: [Camera: {}]}]", "View");
    }

    Game game;
};

}  // namespace Testing
