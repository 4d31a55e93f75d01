/*
 * Turns contacts and distances into enter and exit reports. `Trigger` listens to colliders and
 * `PlayerTrigger` measures each frame, and both end in `TriggerEnterEvent` or `TriggerExitEvent`
 * of the base class, which pass the report on to the listed events, the scene's bindings and the
 * subclass. `SetTriggerOnCollision` stands apart and sets an animator's trigger directly.
 */
#include "interaction/triggers/Triggers.h"

#include "engine/Stage.h"
#include "engine/animation/Animator.h"
#include "engine/physics/Collider.h"
#include "engine/render/Aids.h"

namespace Wendrake {
namespace {

constexpr float aidRadius = 0.25f;

}  // namespace

void BaseTrigger::Describe(Stage::Type<BaseTrigger>& type) {
    type.Field("events", &BaseTrigger::events)
        .Field("onTriggerEnter", &BaseTrigger::onTriggerEnter)
        .Field("onTriggerExit", &BaseTrigger::onTriggerExit)
        .Operation("TriggerEnterEvent", &BaseTrigger::TriggerEnterEvent)
        .Operation("TriggerExitEvent", &BaseTrigger::TriggerExitEvent);
}

void BaseTrigger::TriggerEnterEvent() {
    for (const Stage::Ref<TriggerEvent>& event : events) event->OnCustomTriggerEnter();
    onTriggerEnter.Raise();
    // The subclass hook runs last, when the listed events and the scene's bindings have already
    // been called.
    OnTriggerEnterCustom();
}

void BaseTrigger::TriggerExitEvent() {
    for (const Stage::Ref<TriggerEvent>& event : events) event->OnCustomTriggerExit();
    onTriggerExit.Raise();
    OnTriggerExitCustom();
}

void Trigger::Describe(Stage::Type<Trigger>& type) {
    type.Base<BaseTrigger>()
        .Field("orientationTrigger", &Trigger::orientationTrigger)
        .Field("collideTags", &Trigger::collideTags)
        .Field("gizmoColor", &Trigger::gizmoColor);
}

void Trigger::OnAuthoringReset() {
    // The authoring default accepts a single tag; clearing the list opens the trigger to every
    // collider.
    collideTags = {"GameController"};
    if (const auto collider = GetComponent<Stage::Collider>()) collider->SetTrigger(true);
}

bool Trigger::Accepts(const Stage::Collider& other) const {
    return collideTags.empty() || std::ranges::count(collideTags, other.GetObject().Tag()) > 0;
}

void Trigger::OnTriggerEnter(Stage::Collider& other) {
    // A gate stays silent here, because only the side on which the collider leaves tells an entry
    // from an exit.
    if (Accepts(other) && !orientationTrigger) TriggerEnterEvent();
}

void Trigger::OnTriggerExit(Stage::Collider& other) {
    if (!Accepts(other)) return;
    const Stage::Vec3 toOther = other.GetTransform().Position() - GetTransform().Position();
    // With the gate at the origin facing +z, a collider leaving at z = 2 gives a positive product
    // and counts as an entry, and one at z = -2 counts as an exit. Exactly 0 is an entry. Without
    // `orientationTrigger`, leaving is an exit on whichever side.
    if (orientationTrigger && Stage::Dot(GetTransform().Forward(), toOther) >= 0) {
        TriggerEnterEvent();
    } else {
        TriggerExitEvent();
    }
}

void Trigger::OnDrawAids(Stage::Aids& aids) {
    const Stage::Vec3 position = GetTransform().Position();
    aids.Sphere(position, aidRadius, gizmoColor);
    // Points to the side on which leaving counts as an entry.
    if (orientationTrigger) aids.Line(position, position + GetTransform().Forward(), gizmoColor);
}

void PlayerTrigger::Describe(Stage::Type<PlayerTrigger>& type) {
    type.Base<BaseTrigger>()
        .Field("enterDistance", &PlayerTrigger::enterDistance)
        .Field("exitDistance", &PlayerTrigger::exitDistance);
}

void PlayerTrigger::OnCreate() {
    // Looked up once, so an object tagged "Player" must exist by now and stay for as long as this
    // trigger runs.
    m_player = Stage::FindTagged("Player");
}

void PlayerTrigger::OnFrame() {
    const float distance = Stage::Distance(m_player->GetTransform().Position(), GetTransform().Position());
    // `m_active` makes each crossing report once. With distances of 2 and 3, a player at 2.5 keeps
    // the present state, whichever it is. Keep `exitDistance` above `enterDistance`, since at a
    // distance that meets both tests the state would change every frame.
    if (!m_active && distance <= enterDistance) {
        // Set before the report, so the state is already up to date while the events run.
        m_active = true;
        TriggerEnterEvent();
    } else if (m_active && distance >= exitDistance) {
        m_active = false;
        TriggerExitEvent();
    }
}

void SetTriggerOnCollision::Describe(Stage::Type<SetTriggerOnCollision>& type) {
    type.Field("colliderTag", &SetTriggerOnCollision::colliderTag)
        .Field("triggerHash", &SetTriggerOnCollision::triggerHash);
}

void SetTriggerOnCollision::OnCollisionEnter(const Stage::Collision& collision) {
    if (!colliderTag.empty() && !collision.other.GetObject().HasTag(colliderTag)) return;
    // Looks downwards from the other collider first and upwards only if that finds nothing;
    // without an animator either way, the collision has no effect.
    Stage::Ref<Stage::Animator> animator = collision.other.GetComponentInChildren<Stage::Animator>();
    if (!animator) animator = collision.other.GetComponentInParents<Stage::Animator>();
    if (animator) animator->SetTrigger(triggerHash);
}

}  // namespace Wendrake
