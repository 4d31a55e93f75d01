#include "world/save/Checkpoint.h"

#include "engine/Stage.h"
#include "engine/core/SceneSearch.h"

namespace Wendrake {

void Checkpoint::Describe(Stage::Type<Checkpoint>& type) {
    type.Field("id", &Checkpoint::id)
        .Field("toRestore", &Checkpoint::toRestore)
        .Operation("Restore", &Checkpoint::Restore);
}

// Other scenes do not count: saves hold the id, so it cannot depend on what else happens to be loaded.
void Checkpoint::OnAuthoringEdit() {
    const auto checkpoints = Stage::FindComponentsIn<Checkpoint>(GetObject().GetScene());
    const auto holdsMyId = [this](const Stage::Ref<Checkpoint>& other) {
        return other.Get() != this && other->m_hasSettledId && other->id == id;
    };
    while (id < std::numeric_limits<int>::max() && std::ranges::any_of(checkpoints, holdsMyId)) ++id;
    m_hasSettledId = true;
}

}  // namespace Wendrake
