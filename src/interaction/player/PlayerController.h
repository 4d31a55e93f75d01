#pragma once

#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Layers.h"
#include "engine/ui/PointerEvent.h"
#include "toolkit/utilities/LockablePlayer.h"

namespace Wendrake {

class CharacterMotor;

// Turns touches on the ground into walking, and holds the lock with which scenes keep the player still.
class PlayerController : public Stage::Component, public Helper::Utilities::LockablePlayer {
public:
    static void Describe(Stage::Type<PlayerController>& type);

    // The last one to start; empty in a scene that has none.
    static Stage::Ref<PlayerController> currentPlayer();

    Stage::Ref<CharacterMotor> motor() const { return m_motor; }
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
    // A tap on the character.
    void OnPlayerInteractableClick();

    // The first ground within reach on the way from a position to the character; failing that, the character's place.
    Stage::Vec3 GetNearestNavmeshPos(Stage::Vec3 position) const;

    bool forceKeepItem = false;  // a tap on the character does nothing
    Stage::LayerMask walkLayer;  // what a touch may land on
    Stage::Event<> OnClick;      // at each press that it accepts
    Stage::Event<Stage::Vec3> onGroundTargeted;

private:
    void OnAuthoringReset() override;
    void OnStart() override;
    void OnFrame() override;
    bool CanMove() const override { return canMove(); }

    bool Accepts(const Stage::PointerEvent& event) const;
    void MoveToPointer(const Stage::PointerEvent& event);

    Stage::Ref<CharacterMotor> m_motor;
    std::optional<Stage::PointerEvent> m_press;  // the latest event, while the ground is pressed
    Stage::Vec3 m_previousCameraPosition;        // both as of the last destination
    Stage::Vec2 m_previousPointerPosition;
    bool m_inputLocks = false;
};

}  // namespace Wendrake
