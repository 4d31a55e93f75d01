/*
 * Holds a single item and raises an event at each change. Both events go out after m_item is
 * updated, so a listener that asks GetItem sees the new state.
 */
#include "interaction/items/Inventory.h"

#include "engine/Stage.h"
#include "interaction/interactables/Interactable.h"
#include "interaction/items/Item.h"

namespace Wendrake {

void Inventory::Describe(Stage::Type<Inventory>& type) {
    type.Field("onAddItem", &Inventory::onAddItem)
        .Field("onRemoveItem", &Inventory::onRemoveItem)
        .Operation("Add", &Inventory::Add)
        .Operation("Switch", &Inventory::Switch)
        .Operation("Remove", Stage::Overload<>(&Inventory::Remove))
        .Operation("Remove", Stage::Overload<Stage::Ref<Item>>(&Inventory::Remove))
        .Operation("RemoveAt", &Inventory::RemoveAt);
}

void Inventory::Add(Stage::Ref<Item> item) {
    if (m_item || !item) return;
    m_item = item;
    if (item->interactable) item->interactable->HidePanel();
    onAddItem.Raise(item);
}

// Holding A, a switch to B raises onRemoveItem for A and then onAddItem for B. Null or the item
// already held changes nothing.
void Inventory::Switch(Stage::Ref<Item> item) {
    if (item && item != m_item) Remove();
    Add(item);
}

// The parameter is a copy of the reference, so it still names the item for the event after m_item
// is cleared, even when RemoveAt passes m_item itself.
void Inventory::Remove(Stage::Ref<Item> item) {
    if (!item || item != m_item) return;
    m_item = nullptr;
    onRemoveItem.Raise(item);
}

void Inventory::RemoveAt(int index) {
    if (index == 0) Remove(m_item);
}

}  // namespace Wendrake
