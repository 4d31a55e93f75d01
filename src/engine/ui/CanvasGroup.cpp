/*
 * Combines the groups from the topmost parent down to an object, one `Entering` for each step, so
 * that a walk down the tree can carry the result on without climbing again.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/ui/RunningComponents.h"

namespace Stage {

void CanvasGroup::Describe(Type<CanvasGroup>& type) {
    type.Field("alpha", &CanvasGroup::alpha)
        .Field("interactable", &CanvasGroup::interactable)
        .Field("blocksRaycasts", &CanvasGroup::blocksRaycasts)
        .Field("ignoreParentGroups", &CanvasGroup::ignoreParentGroups)
        .Operation("SetAlpha", &CanvasGroup::SetAlpha)
        .Operation("SetInteractable", &CanvasGroup::SetInteractable)
        .Operation("SetBlocksRaycasts", &CanvasGroup::SetBlocksRaycasts);
}

GroupEffect GroupEffect::On(const Object& object) {
    const Ref<Transform> parent = object.GetTransform().Parent();
    return (parent ? On(parent->GetObject()) : GroupEffect()).Entering(object);
}

GroupEffect GroupEffect::Entering(const Object& object) const {
    const CanvasGroup* group = FindRunning<CanvasGroup>(object);
    if (!group) return *this;
    // Alphas multiply: 0.5 above and 0.4 here give 0.2, but 0.4 with `ignoreParentGroups`, which
    // starts afresh and so also lifts a lock from above.
    const GroupEffect above = group->ignoreParentGroups ? GroupEffect() : *this;
    return {above.alpha * Clamp01(group->alpha), above.interactable && group->interactable,
            above.blocksRaycasts && group->blocksRaycasts};
}

}  // namespace Stage
