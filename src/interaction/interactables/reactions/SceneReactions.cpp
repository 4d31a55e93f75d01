/*
 * Reactions that act on the scene itself: they load or unload scenes, move, switch or destroy
 * objects, and pass a signal on to bound calls or a state machine. Each does its work in one step
 * and makes no use of the acting character.
 */
#include "interaction/interactables/reactions/SceneReactions.h"

#include "engine/Stage.h"
#include "engine/machines/StateMachine.h"
#include "world/flow/SceneController.h"

namespace Wendrake {

void LoadSceneAdditiveReaction::Describe(Stage::Type<LoadSceneAdditiveReaction>& type) {
    type.Field("scene", &LoadSceneAdditiveReaction::scene)
        .AsShorthand()
        .Field("unload", &LoadSceneAdditiveReaction::unload);
}

void LoadSceneAdditiveReaction::ImmediateReaction(Interactor&) {
    // Looked up at the first reaction and kept. If none is found, the search is made again next
    // time.
    if (!m_sceneController) m_sceneController = Stage::FindComponent<SceneController>();
    if (!m_sceneController) return;
    if (unload) {
        m_sceneController->UnloadSpecificScene(scene);
    } else {
        m_sceneController->LoadSceneAdditive(scene, true);
    }
}

void MoveObjectReaction::Describe(Stage::Type<MoveObjectReaction>& type) {
    type.Field("objectToMove", &MoveObjectReaction::objectToMove)
        .Field("targetPosition", &MoveObjectReaction::targetPosition)
        .Field("targetTransform", &MoveObjectReaction::targetTransform);
}

// A target transform wins over targetPosition. Only the position is taken over; the object keeps
// its own rotation.
void MoveObjectReaction::ImmediateReaction(Interactor&) {
    objectToMove->SetPosition(targetTransform ? targetTransform->Position() : targetPosition);
}

void SendMethodReaction::Describe(Stage::Type<SendMethodReaction>& type) {
    type.Field("reaction", &SendMethodReaction::reaction).AsShorthand();
}

void SendMethodReaction::ImmediateReaction(Interactor&) {
    reaction.Raise();
}

void SendFsmEventReaction::Describe(Stage::Type<SendFsmEventReaction>& type) {
    type.Base<DelayedReaction>()
        .Field("fsm", &SendFsmEventReaction::fsm)
        .Field("eventName", &SendFsmEventReaction::eventName);
}

void SendFsmEventReaction::ImmediateReaction(Interactor&) {
    fsm->SendEvent(eventName);
}

// Label made of the machine's name and the event, such as "Door - Open", or empty while no machine
// is chosen.
std::string SendFsmEventReaction::ToString() const {
    return fsm ? fmt::format("{} - {}", fsm->Name(), eventName) : "";
}

void SetActiveReaction::Describe(Stage::Type<SetActiveReaction>& type) {
    type.Base<DelayedReaction>()
        .Field("targets", &SetActiveReaction::targets)
        .Field("value", &SetActiveReaction::value)
        .Field("destroy", &SetActiveReaction::destroy);
}

// The two flags give three outcomes. Without destroy, each target is set to value; with destroy
// and value false, each is destroyed; with destroy and value true, nothing happens.
void SetActiveReaction::ImmediateReaction(Interactor&) {
    for (const Stage::Ref<Stage::Object>& target : targets) {
        if (!destroy) {
            target->SetActive(value);
        } else if (!value) {
            Stage::Destroy(target);
        }
    }
}

std::string SetActiveReaction::ToString() const {
    return value ? "True" : "False";
}

}  // namespace Wendrake
