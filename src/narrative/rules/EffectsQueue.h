#pragma once

#include <vector>

#include "narrative/model/Effect.h"

namespace RezazidEruraz::Engine {

// The effects of a story that wait for player turns to pass.
class EffectsQueue {
public:
    // An effect that is already waiting starts its count again.
    void AddEffect(std::shared_ptr<Effects::Effect> effect);
    // Counts one turn and plays what falls due, the last queued first.
    void Update();

private:
    struct Info {
        std::shared_ptr<Effects::Effect> effect;
        std::uint8_t turnsLeft;
    };

    std::vector<Info> m_infos;
};

}  // namespace RezazidEruraz::Engine
