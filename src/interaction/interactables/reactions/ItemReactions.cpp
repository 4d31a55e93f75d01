/*
 * Reactions that move items in and out of the acting character's inventory or change an item's
 * state. Picking up and dropping go through Inventory, whose events tell its listeners; the state
 * changes go straight to the item. Those that act on the held item do nothing when the hands are
 * empty.
 */
#include "interaction/interactables/reactions/ItemReactions.h"

#include "engine/Stage.h"
#include "interaction/interactables/Interactor.h"
#include "interaction/items/Inventory.h"
#include "interaction/items/Item.h"
#include "toolkit/utilities/ComponentExtensions.h"

namespace Wendrake {

void InteractorPickUpReaction::Describe(Stage::Type<InteractorPickUpReaction>& type) {
    type.Base<DelayedReaction>()
        .Field("multipleObjects", &InteractorPickUpReaction::multipleObjects)
        .Field("item", &InteractorPickUpReaction::item)
        .Field("parent", &InteractorPickUpReaction::parent);
}

void InteractorPickUpReaction::OnAuthoringReset() {
    item = ComponentExtensions::GetNearestComponent<Item>(*this);
}

// With multipleObjects, the parent must be set and acts as a stock: its first child is taken, and
// an empty parent gives no item, which ends the pick-up quietly.
Stage::Ref<Item> InteractorPickUpReaction::NextItem() const {
    if (!multipleObjects) return item;
    return parent->ChildCount() > 0 ? parent->Child(0).GetComponent<Item>() : nullptr;
}

void InteractorPickUpReaction::ImmediateReaction(Interactor& interactor) {
    const Stage::Ref<Item> next = NextItem();
    if (!next) return;
    // The item may have been kept inactive until now, so it is switched on before the inventory's
    // listeners hear of it.
    next->GetObject().SetActive(true);
    interactor.inventory()->Switch(next);
}

std::string InteractorPickUpReaction::ToString() const {
    return item ? item->Name() : "";
}

void InteractorDropReaction::Describe(Stage::Type<InteractorDropReaction>& type) {
    type.Base<DelayedReaction>()
        .Field("specificLocation", &InteractorDropReaction::specificLocation)
        .Field("location", &InteractorDropReaction::location)
        .Field("deactivateItemCollider", &InteractorDropReaction::deactivateItemCollider)
        .Field("SetChildOfLocation", &InteractorDropReaction::SetChildOfLocation);
}

void InteractorDropReaction::ImmediateReaction(Interactor& interactor) {
    // Kept in a local, because the inventory no longer gives the item out once it is removed, and
    // the steps below still need it.
    const Stage::Ref<Item> item = interactor.HeldItem();
    if (!item) return;
    interactor.inventory()->Remove(item);
    // Without a specific location the work ends with the removal, so the collider and parent
    // options have no effect then.
    if (!specificLocation) return;
    item->DropAt(location);
    if (deactivateItemCollider) item->Deactivate();
    if (SetChildOfLocation) item->GetTransform().SetParent(location);
}

void InteractorItemStateReaction::Describe(Stage::Type<InteractorItemStateReaction>& type) {
    type.Base<DelayedReaction>().Field("hash", &InteractorItemStateReaction::hash).AsShorthand();
}

// The item is looked up when the reaction runs, so the state goes to whatever is held at that
// moment.
void InteractorItemStateReaction::ImmediateReaction(Interactor& interactor) {
    if (const Stage::Ref<Item> item = interactor.HeldItem()) item->ChangeState(hash);
}

void ItemStateReaction::Describe(Stage::Type<ItemStateReaction>& type) {
    type.Base<DelayedReaction>()
        .Field("item", &ItemStateReaction::item)
        .Field("stateHash", &ItemStateReaction::stateHash);
}

void ItemStateReaction::OnAuthoringReset() {
    item = ComponentExtensions::GetNearestComponent<Item>(*this);
}

void ItemStateReaction::ImmediateReaction(Interactor&) {
    item->ChangeState(stateHash);
}

}  // namespace Wendrake
