#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <vector>

#include "engine/core/Event.h"

namespace Stage {

class TypeRegistry;
struct GameSettings;
struct RuntimeParts;

struct RuntimeOptions {
    std::vector<std::filesystem::path> contentFolders;  // a resource comes from the first that has it
    std::filesystem::path dataFolder;                   // saves and preferences
    std::uint64_t seed = 0;
    bool headless = true;  // no display or sound device, and background work finishes before each frame
    bool aids = false;
};

// The places in a frame where services do their work, in order.
enum class Phase {
    Input,
    // scene requests; starts; then for each physics step, `OnPhysicsStep` and
    Physics,
    Pointer,
    // `OnFrame`; sequences
    Animation,
    Navigation,
    // `OnLateFrame`
    Particles,
    Sound,
    Layout,
    Drawing,
    // end-of-frame waits; destruction
    EndOfFrame,
};

// One run of a game: its scenes, its clock and everything held in a `RunState`. There is one at a time.
class Runtime final : public Entity {
public:
    // Throws `ContentError` when the game's settings are wrong.
    Runtime(RuntimeOptions options, TypeRegistry types);
    ~Runtime() override;

    // Throws when there is none.
    static Runtime& Current();
    static bool Exists();

    // Runs one frame that lasts `seconds` of real time.
    void Step(float seconds);
    Event<>& During(Phase phase);

    const RuntimeOptions& Options() const { return m_options; }
    TypeRegistry& Types();
    GameSettings& Settings();

    // Asks whoever steps the frames to stop.
    void Quit() { m_wantsToQuit = true; }
    bool WantsToQuit() const { return m_wantsToQuit; }

private:
    friend struct RuntimeParts;

    void RunPhysicsSteps();
    void RunCleanUps();

    RuntimeOptions m_options;
    std::unique_ptr<RuntimeParts> m_parts;
    bool m_wantsToQuit = false;
};

}  // namespace Stage
