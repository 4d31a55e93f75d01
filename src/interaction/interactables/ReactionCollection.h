#pragma once

#include "interaction/interactables/Reaction.h"

namespace Wendrake {

// What an action does: its reactions, set off in order without waiting for one another.
class ReactionCollection : public Collection<Reaction> {
public:
    void React(Interactor& interactor);

private:
    void OnStart() override { Prepare(); }

    void Prepare();

    bool m_isPrepared = false;
};

}  // namespace Wendrake
