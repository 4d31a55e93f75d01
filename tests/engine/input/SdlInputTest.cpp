/*
 * Feeds handmade SDL events to SdlInput and checks what the engine's input shows after the next
 * step. Zeroed events are filled with just the fields that matter to the case.
 */
#include <SDL2/SDL_events.h>

#include "engine/input/Input.h"
#include "engine/input/SdlInput.h"
#include "engine/render/Screen.h"
#include "support/Game.h"
#include "support/Matchers.h"

namespace {

using namespace Stage;
using namespace Testing;

TEST(SdlInput, TheBackKeyIsEscapeAndATouchCountsOnceFromTheBottomLeft) {
    Game game;
    Screen::SetSize(1000, 500);
    SdlInput sdl;

    SDL_Event back{.key = {}};
    back.type = SDL_KEYDOWN;
    back.key.keysym.sym = SDLK_AC_BACK;
    sdl.Handle(back);

    SDL_Event finger{.tfinger = {}};
    finger.type = SDL_FINGERDOWN;
    // The id needs more than 32 bits, so a narrower type would cut it off.
    finger.tfinger.fingerId = 7'000'000'000;
    // SDL gives touches as fractions from the top left, the engine in pixels from the bottom left:
    // 0.25 * 1000 = 250 and (1 - 0.1) * 500 = 450.
    finger.tfinger.x = 0.25f;
    finger.tfinger.y = 0.1f;
    sdl.Handle(finger);

    SDL_Event echo{.button = {}};
    echo.type = SDL_MOUSEBUTTONDOWN;
    // SDL can report a touch a second time as a mouse click with this id. It must be dropped,
    // which leaves two events: the key and the finger.
    echo.button.which = SDL_TOUCH_MOUSEID;
    echo.button.button = SDL_BUTTON_LEFT;
    sdl.Handle(echo);

    game.Step();
    EXPECT_EQ(Input::Events().size(), 2u);
    EXPECT_TRUE(Input::KeyPressed(Key::Escape));
    EXPECT_THAT(Input::PointerPosition(), Near(Vec2(250, 450)));

    finger.type = SDL_FINGERUP;
    sdl.Handle(finger);
    game.Step();
    EXPECT_TRUE(Input::PointerReleased());
    EXPECT_TRUE(Input::Touches().empty());
}

}  // namespace
