#pragma once

#include "engine/core/Ref.h"
#include "engine/core/RunState.h"

namespace Helper::Utilities {

// The player, as the fader needs it. The player's component inherits this and makes itself the current one.
class LockablePlayer {
public:
    static Stage::Ref<LockablePlayer> Current() { return *s_current; }
    static void SetCurrent(Stage::Ref<LockablePlayer> player) { *s_current = player; }

    virtual bool CanMove() const = 0;
    virtual void TogglePlayerInteractivity(bool interactive) = 0;

protected:
    ~LockablePlayer() = default;

private:
    static inline Stage::RunState<Stage::Ref<LockablePlayer>> s_current;
};

}  // namespace Helper::Utilities
