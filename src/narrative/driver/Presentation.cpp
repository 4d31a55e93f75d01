/*
 * Looks up the force button by the name of its root object and the path below it.
 */
#include "narrative/driver/Presentation.h"

#include "engine/core/Object.h"
#include "engine/core/Search.h"

namespace RezazidEruraz::Engine {

Stage::Ref<Stage::Object> FindForceButton() {
    const Stage::Ref<Stage::Object> objects = Stage::FindObject("Rezazid Eruraz Objects");
    if (!objects) return nullptr;
    const Stage::Ref<Stage::Transform> button = objects->GetTransform().Find("Buttons/Force Button");
    // Null makes ShowForceButton throw, so renaming either object in the scene breaks launches
    // that want the button.
    return button ? &button->GetObject() : nullptr;
}

}  // namespace RezazidEruraz::Engine
