/*
 * Gives triggers their concrete reactions: running a story, sending an event to a state machine,
 * loading a scene beside the others and fading a roof. Each class pairs an enter call with an exit
 * call that undoes or answers it. They work on references set in the scene; for the state machine
 * and the roof, an authoring reset fills these in from the event's own object.
 */
#include "interaction/triggers/TriggerEvents.h"

#include "engine/Stage.h"
#include "engine/machines/StateMachine.h"
#include "engine/render/SpriteRenderer.h"
#include "narrative/driver/FictionStory.h"
#include "toolkit/animation/Fades.h"
#include "world/flow/SceneController.h"

namespace Wendrake {

void StoryTriggerEvent::Describe(Stage::Type<StoryTriggerEvent>& type) {
    type.Field("story", &StoryTriggerEvent::story).AsShorthand();
}

void StoryTriggerEvent::OnCustomTriggerEnter() {
    story->Launch();
}

void StoryTriggerEvent::OnCustomTriggerExit() {
    story->Kill();
}

void FSMTriggerEvent::Describe(Stage::Type<FSMTriggerEvent>& type) {
    type.Field("fsm", &FSMTriggerEvent::fsm)
        .Field("onTriggerEnterEvent", &FSMTriggerEvent::onTriggerEnterEvent)
        .Field("onTriggerExitEvent", &FSMTriggerEvent::onTriggerExitEvent);
}

void FSMTriggerEvent::OnAuthoringReset() {
    fsm = GetComponent<Stage::StateMachine>();
}

void FSMTriggerEvent::Send(const std::string& event) const {
    // The test comes before `fsm` is used, so a side whose event is left empty does not touch the
    // state machine.
    if (!event.empty()) fsm->SendEvent(event);
}

void LoadSceneAdditiveTriggerEvent::Describe(Stage::Type<LoadSceneAdditiveTriggerEvent>& type) {
    type.Field("sceneToLoad", &LoadSceneAdditiveTriggerEvent::sceneToLoad)
        .Field("avoidSceneUnloadOnExit", &LoadSceneAdditiveTriggerEvent::avoidSceneUnloadOnExit);
}

// Whoever steps into a one-way gate and turns back raises the same event a second time.
void LoadSceneAdditiveTriggerEvent::OnCustomTriggerEnter() {
    // A scene that is already there is not requested again, so a repeated entry does not load a
    // second copy.
    if (!Stage::Scenes::Find(sceneToLoad)) SceneController::instance()->LoadSceneAdditive(sceneToLoad, true);
}

void LoadSceneAdditiveTriggerEvent::OnCustomTriggerExit() {
    // The scene may be gone already, for instance after an earlier exit, and is then left alone.
    if (avoidSceneUnloadOnExit || !Stage::Scenes::Find(sceneToLoad)) return;
    SceneController::instance()->UnloadSpecificScene(sceneToLoad);
}

void RoofTriggerEvent::Describe(Stage::Type<RoofTriggerEvent>& type) {
    type.Field("roof", &RoofTriggerEvent::roof)
        .Field("duration", &RoofTriggerEvent::duration)
        .Field("curve", &RoofTriggerEvent::curve);
}

void RoofTriggerEvent::OnAuthoringReset() {
    roof = GetComponent<Stage::SpriteRenderer>();
}

void RoofTriggerEvent::OnCreate() {
    // The fade is added to the roof's own object, so `roof` must be set before this runs. Its
    // target of 0 is the faded-out end.
    m_animation = roof->GetObject().AddComponent<Helper::Animation::SpriteRendererFade>();
    m_animation->Initialize({{"Duration", duration}, {"Curve", curve}, {"Target", 0.f}});
}

void RoofTriggerEvent::OnCustomTriggerEnter() {
    // Switching off waits for the end of the fade; done at once, it would hide the roof without
    // any fading.
    m_animation->Play({this, [this] { roof->GetObject().SetActive(false); }});
}

void RoofTriggerEvent::OnCustomTriggerExit() {
    // Comes before the rewind because a finished fade has switched off the object that carries the
    // animation.
    roof->GetObject().SetActive(true);
    m_animation->Rewind();
}

}  // namespace Wendrake
