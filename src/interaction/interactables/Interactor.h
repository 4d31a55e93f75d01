#pragma once

#include "engine/core/Component.h"

namespace Stage {
class Animator;
}

namespace Wendrake {

class CharacterMotor;
class Inventory;
class Item;
class PlayerController;
class StateCollection;

// The acting side of an interaction: all that conditions and reactions know of the character who takes an action.
class Interactor : public Stage::Component {
public:
    static void Describe(Stage::Type<Interactor>& type);

    Stage::Ref<Stage::Animator> animator() const { return m_animator; }
    Stage::Ref<Inventory> inventory() const { return m_inventory; }
    Stage::Ref<CharacterMotor> motor() const { return m_motor; }
    Stage::Ref<StateCollection> states() const { return m_states; }
    // Empty with empty hands, or without an inventory.
    Stage::Ref<Item> HeldItem() const;
    // Whether the state of the item that it holds has any of these flags.
    bool HoldsAnyOf(int properties) const;

    bool isInteracting() const { return m_isInteracting; }
    // True lasts until the animator is in a state tagged "Locomotion", which may be at once.
    void SetInteracting(bool interacting);

    // Switches the controller off for the walk that was just ordered, until that walk ends or is replaced.
    void BeginForcedWalk();
    void EndForcedWalk();

    Stage::Ref<PlayerController> controller;

private:
    void OnAuthoringReset() override;
    void OnDisable() override;

    Stage::Sequence WaitForLocomotion();
    Stage::Sequence WatchForcedWalk();

    Stage::Ref<Stage::Animator> m_animator;
    Stage::Ref<Inventory> m_inventory;
    Stage::Ref<CharacterMotor> m_motor;
    Stage::Ref<StateCollection> m_states;
    bool m_isInteracting = false;
    bool m_isWalkForced = false;
};

}  // namespace Wendrake
