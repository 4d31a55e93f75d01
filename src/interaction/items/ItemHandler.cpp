/*
 * Reacts to the inventory's add and remove events by hanging the item on a bone or letting it
 * fall. For a two-handed item, Take measures the handles once and OnBodyGoals then uses those
 * offsets at each call, first posing the item and then sending the hands to its handles. The item
 * follows the neck and the hands follow the item.
 */
#include "interaction/items/ItemHandler.h"

#include "engine/Stage.h"
#include "engine/animation/Animator.h"
#include "interaction/items/Inventory.h"
#include "interaction/items/Item.h"
#include "toolkit/utilities/ComponentExtensions.h"
#include "toolkit/utilities/TransformExtensions.h"

namespace Wendrake {

void ItemHandler::Describe(Stage::Type<ItemHandler>& type) {
    type.Field("inventory", &ItemHandler::inventory)
        .Field("animator", &ItemHandler::animator)
        .Field("objectRelativePosition", &ItemHandler::objectRelativePosition)
        .Field("objectRelativeRotation", &ItemHandler::objectRelativeRotation)
        .Field("handsRotation", &ItemHandler::handsRotation);
}

void ItemHandler::OnAuthoringReset() {
    inventory = ComponentExtensions::GetNearestComponent<Inventory>(*this);
    animator = ComponentExtensions::GetNearestComponent<Stage::Animator>(*this);
}

void ItemHandler::OnEnable() {
    inventory->onAddItem.Join(this, &ItemHandler::Take);
    inventory->onRemoveItem.Join(this, &ItemHandler::LetGo);
    // Take dereferences both bones, so they must be found before an item is added.
    m_hand = animator->Bone(Stage::HumanBone::RightHand);
    m_neck = animator->Bone(Stage::HumanBone::Neck);
}

void ItemHandler::OnDisable() {
    // The inventory may already be gone when this is switched off.
    if (!inventory) return;
    inventory->onAddItem.LeaveAll(this);
    inventory->onRemoveItem.LeaveAll(this);
}

void ItemHandler::Take(Stage::Ref<Item> item) {
    // Comes before the parenting, so that the body is kinematic and no settling sequence moves the
    // item once it hangs on the bone.
    item->Pick();
    Stage::Transform& bone = item->IsHeldInBothHands() ? *m_neck : *m_hand;
    item->GetTransform().SetParent(&bone);
    TransformExtensions::Reset(item->GetTransform());
    if (!item->IsHeldInBothHands()) return;
    MeasureHandles(*item);
    HoldBeforeChest(*item);
}

void ItemHandler::LetGo(Stage::Ref<Item> item) {
    // Detached first, so that it falls freely in the world instead of being carried along by the
    // hand.
    item->GetTransform().SetParent(nullptr);
    item->Drop();
}

// In the neck's space, so that the grip does not depend on which way the character faced when it picked the item up.
void ItemHandler::MeasureHandles(const Item& item) {
    const Stage::Transform& left = *item.leftHandle;
    const Stage::Transform& right = *item.rightHandle;
    // The negated mean of the two handles' angles: with 80 and 100 degrees about y, the offset is
    // -90 about y.
    m_objectRotationOffset = -(left.LocalEulerAngles() + right.LocalEulerAngles()) / 2.f;
    // The negated middle of the handles in the item's own space. Handles at (-0.2, 0.1, 0) and
    // (0.2, 0.1, 0) have their middle at (0, 0.1, 0), which gives (0, -0.1, 0).
    m_objectOffsetPosition = -item.GetTransform().PointToLocal((left.Position() + right.Position()) / 2.f);
}

void ItemHandler::HoldBeforeChest(const Item& item) const {
    item.GetTransform().SetLocalPosition(objectRelativePosition + m_objectOffsetPosition);
    item.GetTransform().SetLocalEulerAngles(objectRelativeRotation + m_objectRotationOffset);
}

void ItemHandler::OnBodyGoals(Stage::BodyGoals& goals) {
    const Stage::Ref<Item> item = inventory->GetItem();
    // Leaves the goals untouched for empty hands and for an item held in one hand.
    if (!item || !item->IsHeldInBothHands()) return;
    // Must precede the reading of the handles below, whose world positions depend on the item's
    // pose.
    HoldBeforeChest(*item);
    // The turn is applied within the item's axes, so the hands keep their grip however the item is
    // tilted. Both hands share it.
    const Stage::Quat grip = item->GetTransform().Rotation() * Stage::Euler(handsRotation);
    const auto goalAt = [&](const Stage::Transform& handle) {
        return Stage::HandGoal{
            .position = handle.Position(), .rotation = grip, .positionWeight = 1, .rotationWeight = 1};
    };
    goals.rightHand = goalAt(*item->rightHandle);
    goals.leftHand = goalAt(*item->leftHandle);
}

}  // namespace Wendrake
