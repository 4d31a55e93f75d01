#pragma once

#include <chrono>
#include <cstdint>
#include <optional>

#include "engine/input/SdlInput.h"

namespace Stage {

class Runtime;

// Steps a runtime until it quits or its window is closed. With a window, frames take real time and keep to the target
// frame rate; without one, they are all 1/60 s long and follow each other at once.
class FrameLoop {
public:
    explicit FrameLoop(Runtime& runtime) : m_runtime(runtime) {}

    void Run(std::optional<std::int64_t> frameLimit = {});

private:
    using Clock = std::chrono::steady_clock;

    void StepInRealTime();
    void HandleEvents();
    void WaitForNextFrame();

    Runtime& m_runtime;
    SdlInput m_input;
    Clock::time_point m_frameStart;
    Clock::time_point m_frameDue;
};

}  // namespace Stage
