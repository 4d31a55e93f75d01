#pragma once

#include "engine/core/Component.h"
#include "engine/core/SceneEvent.h"

namespace Wendrake {

// A point of a story scene to which a save returns. What is bound to `toRestore` puts the scene in that state.
class Checkpoint : public Stage::Component {
public:
    static void Describe(Stage::Type<Checkpoint>& type);

    void Restore() { toRestore.Raise(); }

    int id = 0;  // raised until no earlier checkpoint of the scene has it
    Stage::SceneEvent toRestore;

private:
    void OnAuthoringEdit() override;

    bool m_hasSettledId = false;
};

}  // namespace Wendrake
