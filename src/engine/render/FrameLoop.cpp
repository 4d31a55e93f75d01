#include "engine/render/FrameLoop.h"

#include <thread>

#include <SDL.h>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/render/Display.h"
#include "engine/render/Graphics.h"
#include "engine/render/Window.h"

namespace Stage {
namespace {

constexpr float headlessFrame = 1.f / 60;
// After a hitch the game slows down rather than leaps.
constexpr float longestFrame = 0.1f;

}  // namespace

void FrameLoop::Run(std::optional<std::int64_t> frameLimit) {
    Graphics::Get();  // joins the frame
    const bool hasWindow = Display::Get().GetWindow();
    if (hasWindow) m_input.ListenForPads();
    m_frameStart = m_frameDue = Clock::now();
    for (std::int64_t frame = 0; frame != frameLimit && !m_runtime.WantsToQuit(); ++frame) {
        hasWindow ? StepInRealTime() : m_runtime.Step(headlessFrame);
    }
}

// A display that has gone away ends the game as a request to quit does.
void FrameLoop::StepInRealTime() {
    WaitForNextFrame();
    if (Window::DisplayLost()) {
        Log::Warning("The display of the window has gone away: the game ends");
        return m_runtime.Quit();
    }
    HandleEvents();
    const Clock::time_point now = Clock::now();
    const std::chrono::duration<float> elapsed = now - std::exchange(m_frameStart, now);
    m_runtime.Step(std::min(elapsed.count(), longestFrame));
}

void FrameLoop::HandleEvents() {
    for (SDL_Event event; SDL_PollEvent(&event);) {
        if (event.type == SDL_QUIT) m_runtime.Quit();
        m_input.Handle(event);
    }
    m_input.UpdateKeyboard();
}

// Frames are due at even intervals, so that oversleeping does not add up; one that is late is not caught up on.
void FrameLoop::WaitForNextFrame() {
    const int rate = Display::Get().targetFrameRate;
    if (rate <= 0) return;
    m_frameDue = std::max(m_frameDue + Clock::duration(std::chrono::seconds(1)) / rate, Clock::now());
    std::this_thread::sleep_until(m_frameDue);
}

}  // namespace Stage
