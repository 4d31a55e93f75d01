#pragma once

#include <cstdint>
#include <memory>
#include <vector>

union SDL_Event;

namespace Stage {

// Turns SDL's events into InputEvents and queues them for the next frame. The window's event loop owns one and hands it
// every event.
class SdlInput {
public:
    SdlInput();
    ~SdlInput();

    // From now on, opens pads as they are plugged in. Without pad support the game simply has none.
    void ListenForPads();

    void Handle(const SDL_Event& event);

    // Once a frame: shows the phone's keyboard exactly while a field is being typed into.
    void UpdateKeyboard();

private:
    struct Pad;

    void HandleMouse(const SDL_Event& event);
    void HandleFinger(const SDL_Event& event);
    void HandlePad(const SDL_Event& event);
    void HandlePadAxis(const SDL_Event& event);

    std::vector<std::unique_ptr<Pad>> m_pads;
    std::vector<std::int64_t> m_fingers;  // SDL's id for each of our finger ids
    bool m_leftTriggerHeld = false;
    bool m_rightTriggerHeld = false;
    bool m_listensForPads = false;
};

}  // namespace Stage
