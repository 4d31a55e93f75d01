/*
 * Moves an item between being held and lying in the world. Pick freezes the body, switches the
 * interactable off and changes the layer; Throw and Drop free the body and start Settle, which
 * freezes it once more and ends in LieInWorld, where the item can be picked up again. DropAt needs
 * no fall and goes to LieInWorld directly. Settle runs over many frames, so Pick, Throw, Drop and
 * DropAt first stop the one under way. ChangeState is independent of this and swaps the item's
 * looks.
 */
#include "interaction/items/Item.h"

#include <algorithm>
#include <stdexcept>

#include "engine/Stage.h"
#include "engine/machines/StateMachine.h"
#include "engine/physics/PrimitiveColliders.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/MeshRenderer.h"
#include "interaction/interactables/Interactable.h"
#include "interaction/interactables/ReactionCollection.h"
#include "toolkit/utilities/ComponentExtensions.h"
#include "toolkit/utilities/TransformExtensions.h"

namespace Wendrake {
namespace {

constexpr std::string_view heldLayer = "IgnorePlayer";
// Pick writes this into the item's layer field, so a layer set in authoring lasts only until the
// first pick.
constexpr Stage::Layer releasedLayer{2};

constexpr float restingSpeed = 0.4f;
constexpr float shortestFall = 0.5f;  // seconds
constexpr float longestRoll = 1;      // seconds, after the fall
constexpr float rescueHeight = 0.2f;  // for one that has gone through the ground

}  // namespace

void Item::Action::Describe(Stage::Type<Action>& type) {
    type.Field("hash", &Action::hash).Field("reactionCollection", &Action::reactionCollection);
}

void Item::State::Describe(Stage::Type<State>& type) {
    type.Field("name", &State::name)
        .AsShorthand()
        .Field("m_hash", &State::m_hash)
        .Field("m_itemHash", &State::m_itemHash)
        .Field("m_properties", &State::m_properties)
        .Field("m_gameObject", &State::m_gameObject)
        .Field("m_actions", &State::m_actions);
}

// Zero counts as not given. Once a hash has been filled in, renaming the state does not change it.
void Item::State::OnAuthoringEdit() {
    if (m_hash == 0) m_hash = Stage::NameHash(name);
}

void Item::Describe(Stage::Type<Item>& type) {
    type.Field("onStateChanged", &Item::onStateChanged)
        .Field("rigidbody", &Item::rigidbody)
        .Field("interactable", &Item::interactable)
        .Field("fsm", &Item::fsm)
        .Field("twoHands", &Item::twoHands)
        .Field("unparentInteractable", &Item::unparentInteractable)
        .Field("m_states", &Item::m_states)
        .Field("layer", &Item::layer)
        .Operation("ChangeState", &Item::ChangeState)
        .Operation("Pick", &Item::Pick)
        .Operation("Throw", &Item::Throw)
        .Operation("Drop", &Item::Drop)
        .Operation("DropAt", &Item::DropAt)
        .Operation("Deactivate", &Item::Deactivate);
}

void Item::OnAuthoringReset() {
    rigidbody = ComponentExtensions::GetNearestComponent<Stage::RigidBody>(*this);
    interactable = ComponentExtensions::GetNearestComponent<Interactable>(*this);
}

void Item::OnAuthoringEdit() {
    // currentState() reads entry 0 from the start, and its at() would throw on an empty list.
    if (m_states.empty()) throw std::invalid_argument("an item needs at least one state");
}

void Item::OnCreate() {
    // The item starts out lying in the world, where such an interactable is a root object. Pick
    // attaches it again.
    if (unparentInteractable) interactable->GetTransform().SetParent(nullptr);
    if (twoHands) FindHandles();
}

void Item::FindHandles() {
    leftHandle = TransformExtensions::FindRecursivly(GetTransform(), "leftHandle", true);
    rightHandle = TransformExtensions::FindRecursivly(GetTransform(), "rightHandle", true);
    if (leftHandle && rightHandle) return;
    Stage::Log::Error(*this,
                      "Missing handles transforms on {} , please add a right and left hands handles, respectivly named "
                      "'rightHandle' and 'leftHandle' in child of this where you want the hands of the character to be "
                      "when he hold this object",
                      Name());
}

void Item::ChangeState(int stateHash) {
    // With duplicate hashes the first state in the list wins.
    const auto found = std::ranges::find(m_states, stateHash, &State::hash);
    if (found == m_states.end()) return;

    // The old looks must go off before the index moves, since currentState() follows it. Listeners
    // are told after the move and so read the new state. Each step asks for currentState() anew,
    // so if a listener changes the state again, the later state's looks are the ones left on.
    if (const auto looks = currentState().gameObject()) looks->SetActive(false);
    m_currentState = found - m_states.begin();
    onStateChanged.Raise();
    Tell(currentState().name);
    if (const auto looks = currentState().gameObject()) looks->SetActive(true);
}

void Item::Pick() {
    // It may still be settling, which would end by offering it to be picked up.
    StopAllSequences();
    SetAtRest(true);
    rigidbody->SetAngularVelocity({});
    Deactivate();
    layer = releasedLayer;
    TransformExtensions::SetLayerRecursivly(GetObject(), Stage::Layer::Named(heldLayer));
    Tell("PickUp");
    // While held, the interactable has to travel with the item, so that it is in the right place
    // when it is let go.
    if (unparentInteractable) interactable->GetTransform().SetParent(&GetTransform());
}

void Item::Throw(const Stage::Vec3& direction) {
    StopAllSequences();
    // The body must stop being kinematic before the impulse, which a kinematic body would ignore.
    // Clearing the old velocity leaves the throw to the impulse alone.
    SetAtRest(false);
    rigidbody->AddImpulse(direction);
    StartSequence(Settle());
    Tell("DropDown");
}

void Item::Drop() {
    StopAllSequences();
    SetAtRest(false);
    // A body without a collider would fall through the ground. Throw does not make this check.
    EnsureCollider();
    StartSequence(Settle());
}

void Item::DropAt(Stage::Ref<Stage::Transform> place) {
    // Without a place the item is left as it was, and even a running Settle goes on.
    if (!place) return;
    StopAllSequences();
    SetAtRest(true);
    GetTransform().SetPosition(place->Position());
    GetTransform().SetRotation(place->Rotation());
    LieInWorld();
}

void Item::Deactivate() {
    interactable->GetObject().SetActive(false);
}

bool Item::IsMoving() const {
    return Stage::Length(rigidbody->Velocity()) > restingSpeed;
}

void Item::EnsureCollider() {
    if (GetComponentInChildren<Stage::Collider>()) return;
    // The box goes on the mesh's own object. An item with neither collider nor mesh gets none.
    if (const auto mesh = GetComponentInChildren<Stage::MeshRenderer>())
        mesh->GetObject().AddComponent<Stage::BoxCollider>();
}

void Item::SetAtRest(bool kinematic) {
    rigidbody->SetKinematic(kinematic);
    rigidbody->SetVelocity({});
}

Stage::Sequence Item::Settle() {
    // An item just let go has hardly any speed and would pass for settled, so the speed is not
    // looked at during the fall.
    co_await Stage::Seconds(shortestFall);
    // Ends as soon as the item is slow enough, or after a second of rolling: about 1.5 seconds
    // after release at the latest, even if it still moves.
    for (float rolled = 0; rolled < longestRoll && IsMoving(); rolled += Stage::Time::Delta()) {
        const Stage::Vec3 position = GetTransform().Position();
        // Takes height 0 as the ground: an item at y = -3 is put back at y = 0.2 with x and z
        // kept.
        if (position.y < 0) GetTransform().SetPosition({position.x, rescueHeight, position.z});
        co_await Stage::NextFrame();
    }
    Stage::Log::Info(*this, "StopMoving");
    // Freezes the item where it is, so that nothing pushes it about while it waits to be picked
    // up.
    rigidbody->SetKinematic(true);
    LieInWorld();
}

void Item::LieInWorld() {
    TransformExtensions::SetLayerRecursivly(GetObject(), layer);
    interactable->GetObject().SetActive(true);
    if (unparentInteractable) interactable->GetTransform().SetParent(nullptr);
}

void Item::Tell(std::string_view event) const {
    if (fsm) fsm->SendEvent(event);
}

}  // namespace Wendrake
