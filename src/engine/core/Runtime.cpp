/*
 * Builds the one run of a game, steps it frame by frame and takes it down again. Step hands
 * control to the clock, the scenes, the lifecycle and the sequencer in a fixed order, raising
 * phase events between them for the services that have joined. Run states add their clean-ups to a
 * shared list as they are made, and the run empties it from the back when it ends.
 */
#include "engine/core/Runtime.h"

#include "engine/core/RunState.h"
#include "engine/core/RuntimeParts.h"
#include "engine/core/Worker.h"

namespace Stage {

Runtime::Runtime(RuntimeOptions options, TypeRegistry types)
    : m_options(std::move(options)), m_parts(std::make_unique<RuntimeParts>()) {
    if (Exists()) throw std::logic_error("There can be only one Runtime at a time");
    m_parts->types = std::move(types);
    RuntimeParts::runtime = this;
    // A constructor that throws gets no destructor call, so the clean-ups and the pointer are seen
    // to here.
    try {
        m_parts->settings = GameSettings::Load();
    } catch (...) {
        RunCleanUps();
        RuntimeParts::runtime = nullptr;
        throw;
    }
}

Runtime::~Runtime() {
    // Scenes go first, while run states and Current still work for the components being destroyed.
    m_parts->scenes.DestroyEverything();
    m_parts->lifecycle.ReleaseMemory();
    RunCleanUps();
    RuntimeParts::runtime = nullptr;
}

Runtime& Runtime::Current() {
    return RuntimeParts::CurrentRuntime();
}

bool Runtime::Exists() {
    return RuntimeParts::runtime;
}

TypeRegistry& Runtime::Types() {
    return m_parts->types;
}

GameSettings& Runtime::Settings() {
    return m_parts->settings;
}

Event<>& Runtime::During(Phase phase) {
    return m_parts->phases[static_cast<int>(phase)];
}

void Runtime::Step(float seconds) {
    Lifecycle& lifecycle = m_parts->lifecycle;
    if (m_options.headless) Worker::WaitForAll();
    m_parts->clock.Advance(seconds);

    During(Phase::Input).Raise();
    // New scenes come in before the starts, so their components start in this same frame.
    m_parts->scenes.ServeRequests();
    lifecycle.RunStarts();
    RunPhysicsSteps();
    During(Phase::Pointer).Raise();
    lifecycle.RunFrame();
    m_parts->sequencer.ResumeDue();
    During(Phase::Animation).Raise();
    During(Phase::Navigation).Raise();
    lifecycle.RunLateFrame();
    During(Phase::Particles).Raise();
    During(Phase::Sound).Raise();
    During(Phase::Layout).Raise();
    During(Phase::Drawing).Raise();
    m_parts->scenes.ReportDrawn();
    m_parts->sequencer.ResumeAtEndOfFrame();
    lifecycle.DestroyDue();
    During(Phase::EndOfFrame).Raise();
    lifecycle.ReleaseMemory();
}

void Runtime::RunPhysicsSteps() {
    while (m_parts->clock.TakePhysicsStep()) {
        m_parts->lifecycle.RunPhysicsStep();
        During(Phase::Physics).Raise();
    }
}

// A clean-up may bring another run state back to life, which is then cleaned up in its turn.
void Runtime::RunCleanUps() {
    auto& cleanUps = m_parts->cleanUps;
    while (!cleanUps.empty()) {
        // Taken off the list before it runs, because running it may add another.
        const std::function<void()> last = std::move(cleanUps.back());
        cleanUps.pop_back();
        last();
    }
}

void Detail::AtEndOfRun(std::function<void()> cleanUp) {
    RuntimeParts::Current().cleanUps.push_back(std::move(cleanUp));
}

}  // namespace Stage
