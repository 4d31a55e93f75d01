/*
 * Gathers the interactables in the scene of its own object, replacing any earlier list, and runs
 * `Init` on each, whose own guard makes a repeated call harmless.
 */
#include "interaction/interactables/InteractableReferences.h"

#include "engine/Stage.h"
#include "engine/core/SceneSearch.h"
#include "interaction/interactables/Interactable.h"

namespace Wendrake {

void InteractableReferences::Describe(Stage::Type<InteractableReferences>& type) {
    type.Field("interactables", &InteractableReferences::interactables)
        .Operation("Init", &InteractableReferences::Init);
}

void InteractableReferences::Init() {
    interactables = Stage::FindComponentsIn<Interactable>(GetObject().GetScene());
    for (const Stage::Ref<Interactable>& interactable : interactables) interactable->Init();
}

}  // namespace Wendrake
