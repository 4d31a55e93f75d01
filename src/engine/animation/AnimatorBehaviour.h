#pragma once

#include <cstdint>

#include "engine/core/Attachment.h"

namespace Stage {

class Animator;

// A state of an animator's layer, as it plays. The hashes are `NameHash` values.
struct AnimatorStateInfo {
    int layer = 0;
    std::int32_t nameHash = 0;  // of "Throw"
    std::int32_t pathHash = 0;  // of "Base.Throw"
    std::int32_t tagHash = 0;
    float normalizedTime = 0;  // how many times it has played: it runs on past 1
};

// Logic that a controller attaches to one of its states. Each animator has its own copy.
class AnimatorBehaviour : public Attachment {
public:
    // When the state begins, or begins to be faded in.
    virtual void OnStateEnter(Animator&, const AnimatorStateInfo&) {}
    // In each later frame in which it plays.
    virtual void OnStateUpdate(Animator&, const AnimatorStateInfo&) {}
    // When nothing of it shows any more.
    virtual void OnStateExit(Animator&, const AnimatorStateInfo&) {}
};

}  // namespace Stage
