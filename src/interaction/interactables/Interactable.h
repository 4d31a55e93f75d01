#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/SceneEvent.h"
#include "engine/maths/Rotations.h"
#include "engine/physics/Contacts.h"

namespace Stage {
class ParticleSystem;
}

namespace Wendrake {

class ConditionCollection;
class Interactor;

// Something that offers actions. They appear on a panel while the player is inside the trigger collider on its object,
// and a sparkle below it plays while the player could take all of them.
class Interactable : public Stage::Component, public Stage::TriggerListener {
public:
    static void Describe(Stage::Type<Interactable>& type);

    // Finds the sparkle, the player and the collider. Only the first call counts.
    void Init();

    // Takes that action, if there is one and its conditions hold.
    void Interact(Interactor& interactor, int interactionIndex);
    // Takes the first action whose conditions hold.
    void Interact(Interactor& interactor);

    // Whether the point is within reach of the place to stand.
    bool CanInteract(const Stage::Vec3& from) const;
    // Where a character who comes from that point stops, just within reach, and which way it then faces.
    Stage::Mat4 GetInteractionLocation(const Stage::Vec3& from) const;
    void GetInteractionLocation(const Stage::Vec3& from, Stage::Transform& target) const;

    // These two put it on, and take it off, the player's near list.
    void ShowPanel();
    void HidePanel();
    void Select() { onSelect.Raise(); }
    void Deselect() { onDeselect.Raise(); }

    // Despite the name, true lets the sparkle start.
    void DisableInteractionParticle(bool show) { ParticleShow = show; }
    void ShowInteractionParticle();
    void HideInteractionParticle();

    // Active, with its collider enabled.
    bool IsUsable() const;
    Stage::Vec3 panelPosition() const;
    // Empty except while its reactions are being set off.
    Stage::Ref<Interactor> currentInteractor() const { return m_currentInteractor; }

    void OnTriggerEnter(Stage::Collider& other) override;
    void OnTriggerExit(Stage::Collider& other) override;
    void OnDrawAids(Stage::Aids& aids) override;

    Stage::SceneEvent onSelect;  // when its panel comes up with at least one button
    Stage::SceneEvent onDeselect;
    float maxInteractingDistance = 2;
    float panelYPosition = 1;  // above `panelPosition`
    std::vector<Stage::Ref<ConditionCollection>> conditionCollections;
    Stage::Ref<Stage::ParticleSystem> interactionSignParticle;
    bool ParticleShow = true;
    bool rotateTowardLocation = false;  // the walk to it ends with a turn into the location's rotation

private:
    void OnCreate() override { Init(); }
    void OnStart() override;
    void OnFrame() override;

    void FindSign();
    bool TryAction(ConditionCollection& action, Interactor& interactor);
    Stage::Vec3 PlaceToStand() const;

    Stage::Ref<Stage::Transform> m_interactionLocation;
    Stage::Ref<Stage::Transform> m_panelAnchor;
    Stage::Ref<Interactor> m_currentInteractor;
    Stage::Ref<Interactor> m_playerInteractor;
    Stage::Ref<Stage::Collider> m_collider;
    bool m_initialized = false;
};

}  // namespace Wendrake
