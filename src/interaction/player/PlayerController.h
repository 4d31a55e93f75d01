#pragma once

#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Layers.h"
#include "engine/ui/PointerEvent.h"
#include "interaction/items/Item.h"
#include "toolkit/utilities/LockablePlayer.h"

namespace Wendrake {

class CharacterMotor;
class InteractionPanels;
class Interactor;
class Inventory;

// Of the object that the player controls.
constexpr std::string_view playerTag = "Player";

// Turns touches on the ground into walking, and holds the lock with which scenes keep the player still.
class PlayerController : public Stage::Component, public Helper::Utilities::LockablePlayer {
public:
    static void Describe(Stage::Type<PlayerController>& type);

    // The last one to start; empty in a scene that has none.
    static Stage::Ref<PlayerController> currentPlayer();

    Stage::Ref<CharacterMotor> motor() const { return m_motor; }
    Stage::Ref<Interactor> interactor() const { return m_interactor; }
    // Neither locked nor paused.
    bool canMove() const;

    // The ground's press, drag, release and tap.
    void OnPointerEnter(const Stage::PointerEvent& event);
    void OnPointerMove(const Stage::PointerEvent& event);
    void OnPointerExit(const Stage::PointerEvent& event);
    void OnGroundClick(const Stage::PointerEvent& event);

    // Locks are not counted: one unlocking ends them all.
    void TogglePlayerInteractivity(bool interactive) override { TogglePlayerInteractivity(interactive, true); }
    void TogglePlayerInteractivity(bool interactive, bool stopWalk);

    void ForceKeepItem(bool value) { forceKeepItem = value; }
    // A tap on the character: it stops, and offers the actions of the item that it holds.
    void OnPlayerInteractableClick();

    // An interactable that is gone is ignored.
    void OnInteractableNear(Stage::Ref<Interactable> interactable) { ShowInteractionPanel(interactable); }
    void ShowInteractionPanel(Stage::Ref<Interactable> interactable);
    // Hides all panels, or those of one interactable.
    void Deselect();
    void Deselect(Stage::Ref<Interactable> interactable);
    // Walks to it, and ends in its rotation.
    void OnInteractableClick(Stage::Ref<Interactable> interactable);

    // The first ground within reach on the way from a position to the character; failing that, the character's place.
    Stage::Vec3 GetNearestNavmeshPos(Stage::Vec3 position) const;

    bool forceKeepItem = false;  // a tap on the character does nothing
    Stage::LayerMask walkLayer;  // what a touch may land on
    Stage::Event<> OnClick;      // at each press that it accepts

private:
    void OnAuthoringReset() override;
    void OnStart() override;
    void OnFrame() override;
    bool CanMove() const override { return canMove(); }

    bool Accepts(const Stage::PointerEvent& event) const;
    void MoveToPointer(const Stage::PointerEvent& event);
    bool IsInteracting() const;
    void ShowItemPanel(const Item& item);
    void CloseItemPanel();

    Stage::Ref<CharacterMotor> m_motor;
    Stage::Ref<Interactor> m_interactor;
    Stage::Ref<Inventory> m_inventory;
    Item::Action m_dropItemAction;  // the last entry of every held item's panel
    Stage::Ref<InteractionPanels> m_interactionPanel;
    std::optional<Stage::PointerEvent> m_press;  // the latest event, while the ground is pressed
    Stage::Vec3 m_previousCameraPosition;        // both as of the last destination
    Stage::Vec2 m_previousPointerPosition;
    bool m_inputLocks = false;
};

}  // namespace Wendrake
