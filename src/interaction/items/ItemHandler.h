#pragma once

#include "engine/animation/BodyGoals.h"
#include "engine/core/Component.h"

namespace Stage {
class Animator;
}

namespace Wendrake {

class Inventory;
class Item;

// Beside a character's animator: puts what enters the inventory in the right hand, or before the chest with both hands
// on its handles, and lets fall what leaves it.
class ItemHandler : public Stage::Component, public Stage::BodyGoalSetter {
public:
    static void Describe(Stage::Type<ItemHandler>& type);

    void OnBodyGoals(Stage::BodyGoals& goals) override;

    Stage::Ref<Inventory> inventory;
    Stage::Ref<Stage::Animator> animator;
    // A two-handed item's pose, from the neck, and the hands' turn on it. Rotations are Euler angles.
    Stage::Vec3 objectRelativePosition;
    Stage::Vec3 objectRelativeRotation;
    Stage::Vec3 handsRotation;

private:
    void OnAuthoringReset() override;
    void OnEnable() override;
    void OnDisable() override;

    void Take(Stage::Ref<Item> item);
    void LetGo(Stage::Ref<Item> item);
    void MeasureHandles(const Item& item);
    void HoldBeforeChest(const Item& item) const;

    Stage::Ref<Stage::Transform> m_hand;
    Stage::Ref<Stage::Transform> m_neck;
    // What brings the middle of the handles, rather than the item's origin, to the relative pose.
    Stage::Vec3 m_objectOffsetPosition;
    Stage::Vec3 m_objectRotationOffset;
};

}  // namespace Wendrake
