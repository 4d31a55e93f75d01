/*
 * Turns each SDL event into at most one InputEvent on Input's queue. Handle picks by event type
 * and passes mouse, finger and pad events on to their own handlers, which drop repeats, map SDL's
 * codes to the engine's and turn positions into screen pixels from the bottom left. Between events
 * it remembers which finger holds which slot, whether each trigger is down and which pads are
 * open. UpdateKeyboard works the other way, carrying Input's typing flag to SDL.
 */
#include "engine/input/SdlInput.h"

#include <algorithm>
#include <limits>

#include <SDL.h>

#include "engine/input/Input.h"
#include "engine/render/Screen.h"

namespace Stage {
namespace {

// Marks a slot of m_fingers as free, so that its index can go to a later finger.
constexpr std::int64_t noFinger = std::numeric_limits<std::int64_t>::min();
// A trigger must go past this, not just reach it: of SDL's 32767 steps, 16383 is still up and
// 16384 is pressed.
constexpr float triggerPressPoint = 0.5f;

using Action = PointerInput::Action;

// Works only while Key lists the letters, digits and F keys in unbroken runs, in the same order as
// SDL. SDLK_c is 2 past SDLK_a, so it gives Key::C.
Key KeyAfter(Key first, int steps) {
    return static_cast<Key>(static_cast<int>(first) + steps);
}

// Goes by the keycode, which follows the keyboard's layout, not by the key's place on the board.
Key KeyFor(SDL_Keycode code) {
    if (code >= SDLK_a && code <= SDLK_z) return KeyAfter(Key::A, code - SDLK_a);
    if (code >= SDLK_0 && code <= SDLK_9) return KeyAfter(Key::Digit0, code - SDLK_0);
    if (code >= SDLK_F1 && code <= SDLK_F12) return KeyAfter(Key::F1, code - SDLK_F1);
    switch (code) {
        case SDLK_AC_BACK:
        case SDLK_ESCAPE: return Key::Escape;
        case SDLK_KP_ENTER:
        case SDLK_RETURN: return Key::Return;
        case SDLK_SPACE: return Key::Space;
        case SDLK_TAB: return Key::Tab;
        case SDLK_BACKSPACE: return Key::Backspace;
        case SDLK_DELETE: return Key::Delete;
        case SDLK_HOME: return Key::Home;
        case SDLK_END: return Key::End;
        case SDLK_PAGEUP: return Key::PageUp;
        case SDLK_PAGEDOWN: return Key::PageDown;
        case SDLK_LEFT: return Key::Left;
        case SDLK_RIGHT: return Key::Right;
        case SDLK_UP: return Key::Up;
        case SDLK_DOWN: return Key::Down;
        case SDLK_LSHIFT: return Key::LeftShift;
        case SDLK_RSHIFT: return Key::RightShift;
        case SDLK_LCTRL: return Key::LeftControl;
        case SDLK_RCTRL: return Key::RightControl;
        case SDLK_LALT: return Key::LeftAlt;
        case SDLK_RALT: return Key::RightAlt;
        default: return Key::None;
    }
}

// SDL orders its buttons differently from Key, so PadButton cannot be used here: SDL's 4 is Back,
// while PadButton(4) is the left shoulder. The triggers are absent because SDL reports them as
// axes.
Key KeyForPadButton(int button) {
    switch (button) {
        case SDL_CONTROLLER_BUTTON_A: return Key::PadSouth;
        case SDL_CONTROLLER_BUTTON_B: return Key::PadEast;
        case SDL_CONTROLLER_BUTTON_X: return Key::PadWest;
        case SDL_CONTROLLER_BUTTON_Y: return Key::PadNorth;
        case SDL_CONTROLLER_BUTTON_LEFTSHOULDER: return Key::PadLeftShoulder;
        case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER: return Key::PadRightShoulder;
        case SDL_CONTROLLER_BUTTON_BACK: return Key::PadBack;
        case SDL_CONTROLLER_BUTTON_START: return Key::PadStart;
        case SDL_CONTROLLER_BUTTON_LEFTSTICK: return Key::PadLeftStick;
        case SDL_CONTROLLER_BUTTON_RIGHTSTICK: return Key::PadRightStick;
        case SDL_CONTROLLER_BUTTON_DPAD_DOWN: return Key::PadDown;
        case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: return Key::PadRight;
        case SDL_CONTROLLER_BUTTON_DPAD_LEFT: return Key::PadLeft;
        case SDL_CONTROLLER_BUTTON_DPAD_UP: return Key::PadUp;
        default: return Key::None;
    }
}

// Empty for the side buttons, so that HandleMouse drops them instead of taking them for one of the
// three.
std::optional<PointerButton> ButtonFor(int button) {
    switch (button) {
        case SDL_BUTTON_LEFT: return PointerButton::Left;
        case SDL_BUTTON_RIGHT: return PointerButton::Right;
        case SDL_BUTTON_MIDDLE: return PointerButton::Middle;
        default: return std::nullopt;
    }
}

// SDL counts from the top left.
Vec2 FractionToScreen(Vec2 fraction) {
    // On a screen 1080 pixels high, a touch a quarter of the way down has y = 0.25 and lands at
    // 0.75 * 1080 = 810.
    return Vec2(fraction.x, 1 - fraction.y) * Screen::Size();
}

// On a dense display a window has fewer points than the screen has pixels.
Vec2 WindowToScreen(Uint32 windowId, int x, int y) {
    // Used when the window cannot be found: one point then counts as one pixel.
    Vec2 points = Screen::Size();
    if (SDL_Window* window = SDL_GetWindowFromID(windowId)) {
        int width = 0;
        int height = 0;
        SDL_GetWindowSize(window, &width, &height);
        points = Vec2(width, height);
    }
    // In a window of 800 by 600 points on a screen of 1600 by 1200 pixels, (200, 150) is the
    // fraction (0.25, 0.25) and becomes (400, 900). The lower limit of 1 avoids dividing by zero
    // when a window has no size.
    return FractionToScreen(Vec2(x, y) / glm::max(points, Vec2(1)));
}

}  // namespace

// Owns one open controller; destroying the Pad closes it.
struct SdlInput::Pad {
    std::unique_ptr<SDL_GameController, decltype(&SDL_GameControllerClose)> controller;
};

// The constructor and destructor are defined here because m_pads can only be destroyed where Pad
// is a complete type.
SdlInput::SdlInput() = default;

SdlInput::~SdlInput() {
    // The pads must close while SDL's controller subsystem is still up. Left to the member's own
    // destruction, they would close after it had quit.
    m_pads.clear();
    if (m_listensForPads) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

void SdlInput::ListenForPads() {
    // The flag is set only on success, so one quit in the destructor matches one start, and a call
    // after a failure tries again.
    if (!m_listensForPads) m_listensForPads = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
}

void SdlInput::Handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_KEYDOWN:
        // A key that KeyFor does not know is still queued, as Key::None.
        case SDL_KEYUP: Input::Queue(KeyInput{KeyFor(event.key.keysym.sym), event.type == SDL_KEYDOWN}); break;
        case SDL_TEXTINPUT: Input::Queue(TextInput{event.text.text}); break;
        case SDL_MOUSEWHEEL: Input::Queue(WheelInput{Vec2(event.wheel.x, event.wheel.y)}); break;
        case SDL_MOUSEMOTION:
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: HandleMouse(event); break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: HandleFinger(event); break;
        case SDL_CONTROLLERDEVICEADDED:
        case SDL_CONTROLLERDEVICEREMOVED:
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP: HandlePad(event); break;
        case SDL_CONTROLLERAXISMOTION: HandlePadAxis(event); break;
        case SDL_WINDOWEVENT:
            // Leave carries no position of its own; its pointer is the mouse by default.
            if (event.window.event == SDL_WINDOWEVENT_LEAVE) Input::Queue(PointerInput{Action::Leave});
            break;
        default: break;
    }
}

void SdlInput::UpdateKeyboard() {
    // Compares with SDL's actual state, not a remembered one, so text input that was already on is
    // stopped too, and SDL is called only when something must change.
    if (Input::IsTyping() == (SDL_IsTextInputActive() == SDL_TRUE)) return;
    if (Input::IsTyping()) {
        SDL_StartTextInput();
    } else {
        SDL_StopTextInput();
    }
}

// SDL repeats each touch as a mouse event and may repeat the mouse as a touch; the repeats are dropped.
void SdlInput::HandleMouse(const SDL_Event& event) {
    if (event.type == SDL_MOUSEMOTION) {
        const SDL_MouseMotionEvent& motion = event.motion;
        if (motion.which == SDL_TOUCH_MOUSEID) return;
        Input::Queue(PointerInput{Action::Move, WindowToScreen(motion.windowID, motion.x, motion.y)});
        return;
    }
    const SDL_MouseButtonEvent& click = event.button;
    const auto button = ButtonFor(click.button);
    if (click.which == SDL_TOUCH_MOUSEID || !button) return;
    const Action action = event.type == SDL_MOUSEBUTTONDOWN ? Action::Press : Action::Release;
    Input::Queue(PointerInput{action, WindowToScreen(click.windowID, click.x, click.y), mousePointer, *button});
}

void SdlInput::HandleFinger(const SDL_Event& event) {
    const SDL_TouchFingerEvent& touch = event.tfinger;
    if (touch.touchId == SDL_MOUSE_TOUCHID) return;

    // A finger's index in m_fingers is the id the rest of the engine sees, and it stays the same
    // from press to release. If SDL's fingers 70 and 71 hold slots 0 and 1 and 70 lifts, the next
    // finger takes slot 0 while 71 keeps 1.
    auto slot = std::ranges::find(m_fingers, touch.fingerId);
    if (slot == m_fingers.end()) {
        // A move or lift of a finger whose press was not seen is dropped.
        if (event.type != SDL_FINGERDOWN) return;
        slot = std::ranges::find(m_fingers, noFinger);
        // The list grows only when every slot is taken. Inserting may move the storage, so the
        // iterator is taken anew.
        if (slot == m_fingers.end()) slot = m_fingers.insert(slot, noFinger);
    }
    *slot = event.type == SDL_FINGERUP ? noFinger : touch.fingerId;

    Action action = Action::Move;
    if (event.type == SDL_FINGERDOWN) action = Action::Press;
    if (event.type == SDL_FINGERUP) action = Action::Release;
    // Freeing a slot does not remove it, so the index still holds for the release.
    const int finger = static_cast<int>(slot - m_fingers.begin());
    Input::Queue(PointerInput{action, FractionToScreen({touch.x, touch.y}), finger});
}

void SdlInput::HandlePad(const SDL_Event& event) {
    if (event.type == SDL_CONTROLLERDEVICEADDED) {
        // SDL reports buttons and axes only for a controller that is open. Here `which` is a
        // device index, good for opening only.
        if (SDL_GameController* controller = SDL_GameControllerOpen(event.cdevice.which)) {
            m_pads.push_back(std::make_unique<Pad>(Pad{{controller, SDL_GameControllerClose}}));
        }
    } else if (event.type == SDL_CONTROLLERDEVICEREMOVED) {
        // On removal `which` is an instance id instead of an index, so every pad is asked whether
        // it is still attached. Erasing one closes it.
        std::erase_if(m_pads, [](const auto& pad) { return !SDL_GameControllerGetAttached(pad->controller.get()); });
    } else {
        Input::Queue(KeyInput{KeyForPadButton(event.cbutton.button), event.type == SDL_CONTROLLERBUTTONDOWN});
    }
}

void SdlInput::HandlePadAxis(const SDL_Event& event) {
    // The raw value runs from -32768 to 32767, so the lowest would come out just below -1 without
    // the limit.
    const float value = std::max(-1.0f, static_cast<float>(event.caxis.value) / SDL_JOYSTICK_AXIS_MAX);
    // A trigger sends a stream of values, but only crossing the press point queues a key: 0.3,
    // 0.6, 0.8, 0.4 gives a press at 0.6 and a release at 0.4.
    const auto pullTrigger = [value](Key key, bool& held) {
        const bool pulled = value > triggerPressPoint;
        if (std::exchange(held, pulled) != pulled) Input::Queue(KeyInput{key, pulled});
    };
    switch (event.caxis.axis) {
        case SDL_CONTROLLER_AXIS_LEFTX: Input::Queue(StickInput{0, value}); break;
        // SDL's stick axis is positive downwards, StickInput's upwards.
        case SDL_CONTROLLER_AXIS_LEFTY: Input::Queue(StickInput{1, -value}); break;
        case SDL_CONTROLLER_AXIS_TRIGGERLEFT: pullTrigger(Key::PadLeftTrigger, m_leftTriggerHeld); break;
        case SDL_CONTROLLER_AXIS_TRIGGERRIGHT: pullTrigger(Key::PadRightTrigger, m_rightTriggerHeld); break;
        default: break;
    }
}

}  // namespace Stage
