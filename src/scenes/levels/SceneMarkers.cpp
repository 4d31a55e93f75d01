/*
 * Registers StoneBehaviour's crowd field and its ThrowToVillager operation by name, so that scenes
 * can refer to them.
 */
#include "scenes/levels/SceneMarkers.h"

#include "engine/Stage.h"
#include "scenes/agents/Crowd.h"

namespace Wendrake {

void StoneBehaviour::Describe(Stage::Type<StoneBehaviour>& type) {
    type.Field("targetingCrowd", &StoneBehaviour::targetingCrowd)
        .Operation("ThrowToVillager", &StoneBehaviour::ThrowToVillager);
}

}  // namespace Wendrake
