/*
 * Tests what the acting character holds at the moment of the check, either the held item's current
 * state, compared by hash, or its property flags, a comparison left to the interactor.
 */
#include "interaction/interactables/conditions/ItemConditions.h"

#include "engine/Stage.h"
#include "interaction/interactables/Interactor.h"
#include "interaction/items/Item.h"

namespace Wendrake {

void InteractorItemStateCondition::Describe(Stage::Type<InteractorItemStateCondition>& type) {
    type.Field("state", &InteractorItemStateCondition::state)
        .Field("hash", &InteractorItemStateCondition::hash)
        .AsShorthand();
}

bool InteractorItemStateCondition::Check(const Interactor& interactor) const {
    const Stage::Ref<Item> item = interactor.HeldItem();
    // Empty hands fail before the state is read, so they do not match a `hash` left at 0.
    return item && item->currentState().hash() == hash;
}

void InteractorPropertiesCondition::Describe(Stage::Type<InteractorPropertiesCondition>& type) {
    type.Field("properties", &InteractorPropertiesCondition::properties).AsShorthand();
}

bool InteractorPropertiesCondition::Check(const Interactor& interactor) const {
    return interactor.HoldsAnyOf(properties);
}

}  // namespace Wendrake
