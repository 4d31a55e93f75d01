/*
 * Shows the name of the item a character holds for a while, then hides it again. It listens to the
 * inventory for items that come and go, and to the held item for changes of state, which may
 * change its name. Both paths end in Setup, which writes the name, plays the animation and starts
 * the timed hiding.
 */
#include "interaction/items/InventoryUI.h"

#include "engine/Stage.h"
#include "engine/ui/Text.h"
#include "interaction/items/Inventory.h"
#include "interaction/items/Item.h"
#include "toolkit/animation/AnimationBase.h"
#include "toolkit/utilities/ComponentExtensions.h"
#include "world/text/TextManager.h"

namespace Wendrake {

void InventoryUI::Describe(Stage::Type<InventoryUI>& type) {
    type.Field("inventory", &InventoryUI::inventory)
        .Field("animation", &InventoryUI::animation)
        .Field("currentItemName", &InventoryUI::currentItemName)
        .Field("displayDuration", &InventoryUI::displayDuration)
        .Operation("Show", &InventoryUI::Show)
        .Operation("Hide", &InventoryUI::Hide);
}

void InventoryUI::OnAuthoringReset() {
    inventory = ComponentExtensions::GetNearestComponent<Inventory>(*this);
}

void InventoryUI::OnEnable() {
    if (!inventory) return;
    inventory->onAddItem.Join(this, &InventoryUI::OnItemAdded);
    inventory->onRemoveItem.Join(this, &InventoryUI::OnItemRemoved);
}

// Undoes what OnEnable joined, so that enabling again does not join the same handlers twice.
void InventoryUI::OnDisable() {
    if (!inventory) return;
    inventory->onAddItem.LeaveAll(this);
    inventory->onRemoveItem.LeaveAll(this);
}

void InventoryUI::OnItemAdded(Stage::Ref<Item> item) {
    item->onStateChanged.Join(this, &InventoryUI::OnItemStateChanged);
    Setup(*item);
}

void InventoryUI::OnItemRemoved(Stage::Ref<Item> item) {
    item->onStateChanged.LeaveAll(this);
    currentItemName->SetContent({});
    Hide();
    // Ends any hiding still waiting on its timer, so it cannot rewind the display for an item that
    // comes next.
    StopAllSequences();
}

// The event does not say which item changed, so the held one is asked for again.
void InventoryUI::OnItemStateChanged() {
    if (const Stage::Ref<Item> item = inventory->GetItem()) Setup(*item);
}

void InventoryUI::Setup(const Item& item) {
    currentItemName->SetContent(TextManager::GetLine(item.currentState().itemNameHash()));
    Show();
    StartSequence(HideLater());
}

Stage::Sequence InventoryUI::HideLater() {
    co_await Stage::Seconds(displayDuration);
    Hide();
}

void InventoryUI::Show() {
    animation->Play();
}

// Hiding is the showing animation run back, so both directions share one animation.
void InventoryUI::Hide() {
    animation->Rewind();
}

}  // namespace Wendrake
