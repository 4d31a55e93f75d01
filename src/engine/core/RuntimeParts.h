/*
 * Gathers the services of the run in one struct, which the core reaches through a static pointer
 * that the Runtime sets and clears.
 */
#pragma once

#include <array>

#include "engine/assets/GameSettings.h"
#include "engine/core/Clock.h"
#include "engine/core/Lifecycle.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneList.h"
#include "engine/core/Sequencer.h"
#include "engine/core/TypeRegistry.h"

namespace Stage {

// The inside of the `Runtime`, for the core's own source files.
struct RuntimeParts {
    static RuntimeParts& Current() { return *CurrentRuntime().m_parts; }
    static Runtime& CurrentRuntime() {
        if (!runtime) [[unlikely]]
            MissingReference::Throw("Runtime", false);
        return *runtime;
    }

    static inline Runtime* runtime = nullptr;

    TypeRegistry types;
    GameSettings settings;
    Clock clock;
    Lifecycle lifecycle;
    // Must stand below lifecycle, which its constructor already uses: members are made in the
    // order written.
    SceneList scenes{lifecycle};
    Sequencer sequencer;
    // EndOfFrame must stay the last phase: its value of 9 gives the ten slots that During indexes.
    std::array<Event<>, static_cast<int>(Phase::EndOfFrame) + 1> phases;
    std::vector<std::function<void()>> cleanUps;
};

}  // namespace Stage
