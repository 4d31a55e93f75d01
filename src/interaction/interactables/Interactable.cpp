/*
 * Links the player's approach to the actions on an object. Trigger contacts put the interactable
 * on the near list or take it off, and `OnFrame` checks the actions against the player to start or
 * stop the sparkle. Both `Interact` calls go through `TryAction`, which runs the action and marks
 * the interactor as busy if it was taken. `Init` must have found the player and the collider
 * before the sparkle can play.
 */
#include "interaction/interactables/Interactable.h"

#include <algorithm>
#include <utility>

#include "engine/Stage.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Collider.h"
#include "engine/render/Aids.h"
#include "interaction/interactables/ConditionCollection.h"
#include "interaction/interactables/GetNearInteractables.h"
#include "interaction/interactables/Interactor.h"
#include "interaction/player/PlayerController.h"

namespace Wendrake {
namespace {

constexpr std::string_view playerTriggerTag = "PlayerTrigger";
constexpr std::string_view signTag = "InteractionParticles";
// A walk aims a little inside the reach, since it stops a little short.
constexpr float shareOfReach = 0.9f;

}  // namespace

void Interactable::Describe(Stage::Type<Interactable>& type) {
    type.Field("onSelect", &Interactable::onSelect)
        .Field("onDeselect", &Interactable::onDeselect)
        .Field("m_interactionLocation", &Interactable::m_interactionLocation)
        .Field("maxInteractingDistance", &Interactable::maxInteractingDistance)
        .Field("panelYPosition", &Interactable::panelYPosition)
        .Field("_panelPosition", &Interactable::m_panelAnchor)
        .Field("conditionCollections", &Interactable::conditionCollections)
        .Field("interactionSignParticle", &Interactable::interactionSignParticle)
        .Field("ParticleShow", &Interactable::ParticleShow)
        .Field("rotateTowardLocation", &Interactable::rotateTowardLocation)
        .Operation(
            "Interact", +[](Interactable& self, Stage::Ref<Interactor> interactor) { self.Interact(*interactor); })
        .Operation("ShowPanel", &Interactable::ShowPanel)
        .Operation("HidePanel", &Interactable::HidePanel)
        .Operation("Select", &Interactable::Select)
        .Operation("Deselect", &Interactable::Deselect)
        .Operation("DisableInteractionParticle", &Interactable::DisableInteractionParticle)
        .Operation("ShowInteractionParticle", &Interactable::ShowInteractionParticle)
        .Operation("HideInteractionParticle", &Interactable::HideInteractionParticle);
}

void Interactable::Init() {
    // `InteractableReferences` may call this before `OnCreate` does. The flag makes the later call
    // return without searching or logging again.
    if (std::exchange(m_initialized, true)) return;
    FindSign();
    // Looked up just once. If no tagged player exists at this moment, `OnFrame` returns early from
    // then on.
    if (const auto player = Stage::FindTagged(playerTag)) m_playerInteractor = player->GetComponent<Interactor>();
    m_collider = GetComponent<Stage::Collider>();
}

void Interactable::FindSign() {
    const auto systems = GetComponentsInChildren<Stage::ParticleSystem>();
    for (const Stage::Ref<Stage::ParticleSystem>& system : systems) {
        if (!system->GetObject().HasTag(signTag)) continue;
        // Also logged when the assigned system is not the tagged one. A tagged system replaces the
        // assigned one, and among several the last one found stays.
        if (interactionSignParticle && interactionSignParticle != system)
            Stage::Log::Error(*this, "Multiple taged particles");
        interactionSignParticle = system;
    }
    // An assigned system without the tag is kept, with no warning.
    if (interactionSignParticle) return;
    if (systems.empty()) {
        Stage::Log::Warning(*this, "No particle in child of interactable {}", Name());
    } else {
        Stage::Log::Warning(*this, "Particle not taged for interactable {}", Name());
    }
}

void Interactable::OnStart() {
    // Done here and not in `Init`, so an early `Init` from `InteractableReferences` leaves the
    // conditions alone.
    for (const Stage::Ref<ConditionCollection>& action : conditionCollections) action->Init();
}

void Interactable::OnFrame() {
    if (!m_playerInteractor) return;
    const auto isOffered = [this](const auto& action) { return action->Check(*m_playerInteractor); };
    // One refused action is enough to hide the sparkle. With no actions at all the test holds, so
    // a usable object then sparkles.
    if (IsUsable() && std::ranges::all_of(conditionCollections, isOffered)) {
        ShowInteractionParticle();
    } else {
        HideInteractionParticle();
    }
}

// `OnFrame` asks for this in every frame, so a system that is already playing is left to run on.
// Clearing `ParticleShow` prevents a start but does not stop a running sparkle.
void Interactable::ShowInteractionParticle() {
    if (ParticleShow && interactionSignParticle && !interactionSignParticle->IsPlaying())
        interactionSignParticle->Play();
}

void Interactable::HideInteractionParticle() {
    if (interactionSignParticle && interactionSignParticle->IsPlaying()) interactionSignParticle->Stop();
}

void Interactable::Interact(Interactor& interactor, int interactionIndex) {
    // `std::ssize` is signed, so it compares with the index without a conversion. With three
    // actions, 0 to 2 pass.
    if (interactionIndex < 0 || interactionIndex >= std::ssize(conditionCollections)) return;
    ConditionCollection& action = *conditionCollections[interactionIndex];
    // Comes before the conditions are asked, so the player regains control after a forced walk
    // even if the action is then refused.
    if (action.forceMove && interactor.controller) interactor.controller->SetEnabled(true);
    TryAction(action, interactor);
}

void Interactable::Interact(Interactor& interactor) {
    for (const Stage::Ref<ConditionCollection>& action : conditionCollections) {
        // The order of the list is the priority: later actions are not asked once one was taken.
        if (TryAction(*action, interactor)) return;
    }
}

bool Interactable::TryAction(ConditionCollection& action, Interactor& interactor) {
    // Set just for the duration of the call. A `DelayedReaction` runs after it has been cleared
    // and gets the interactor as a parameter instead.
    m_currentInteractor = &interactor;
    const bool wasTaken = action.CheckAndReact(interactor);
    if (wasTaken) interactor.SetInteracting(true);
    m_currentInteractor = nullptr;
    return wasTaken;
}

Stage::Vec3 Interactable::PlaceToStand() const {
    return (m_interactionLocation ? *m_interactionLocation : GetTransform()).Position();
}

bool Interactable::CanInteract(const Stage::Vec3& from) const {
    // Height counts here, and the limit itself is within reach. With a reach of 2, a point 1.9
    // away along the ground and 1 higher is about 2.15 away and fails.
    return Stage::Distance(PlaceToStand(), from) <= maxInteractingDistance;
}

Stage::Mat4 Interactable::GetInteractionLocation(const Stage::Vec3& from) const {
    const Stage::Vec3 base = PlaceToStand();
    const Stage::Vec3 alongGround(from.x - base.x, 0, from.z - base.z);
    // Only the ground distance is shortened; the height is that of the place to stand. With a
    // reach of 2 the limit is 1.8: from (3, 0, 4) off the base, 5 away, the offset becomes (1.08,
    // 0, 1.44). Someone who is already closer than 1.8 keeps their position along the ground.
    const Stage::Vec3 offset = Stage::ClampLength(alongGround, shareOfReach * maxInteractingDistance);
    // A location that was set decides the facing. Otherwise the character looks back along the
    // offset, towards the object.
    const Stage::Quat facing = m_interactionLocation ? m_interactionLocation->Rotation() : Stage::LookRotation(-offset);
    return Stage::PoseMatrix(base + offset, facing);
}

void Interactable::GetInteractionLocation(const Stage::Vec3& from, Stage::Transform& target) const {
    const Stage::Mat4 pose = GetInteractionLocation(from);
    target.SetPosition(Stage::PositionOf(pose));
    target.SetRotation(Stage::RotationOf(pose));
}

void Interactable::ShowPanel() {
    if (const auto nearList = GetNearInteractables::currentPlayer()) nearList->AddInteractable(this);
}

void Interactable::HidePanel() {
    // The near list may be missing, for example in a scene without a player; then nothing happens.
    if (const auto nearList = GetNearInteractables::currentPlayer()) nearList->RemoveInteractable(this);
}

bool Interactable::IsUsable() const {
    // The collider comes from `Init`, so an interactable without one, or before `Init`, is not
    // usable. `CleanList` drops such entries from the near list.
    return GetObject().IsActive() && m_collider && m_collider->IsEnabled();
}

Stage::Vec3 Interactable::panelPosition() const {
    return (m_panelAnchor ? *m_panelAnchor : GetTransform()).Position();
}

void Interactable::OnTriggerEnter(Stage::Collider& other) {
    // Other colliders that enter the trigger are ignored, so only those with the player's trigger
    // tag bring up the panel.
    if (other.GetObject().HasTag(playerTriggerTag)) ShowPanel();
}

void Interactable::OnTriggerExit(Stage::Collider& other) {
    if (other.GetObject().HasTag(playerTriggerTag)) HidePanel();
}

void Interactable::OnDrawAids(Stage::Aids& aids) {
    aids.WireSphere(PlaceToStand(), maxInteractingDistance, Stage::Colors::red);
}

}  // namespace Wendrake
