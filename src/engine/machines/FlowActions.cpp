/*
 * Each action starts its work in OnEnter. The ones that finish at once call Finish there, Wait
 * finishes from OnFrame, and StopTime and SetActiveScene last until their state is left. What must
 * be put back is saved on entering and restored in OnExit.
 */
#include "engine/machines/FlowActions.h"

#include "engine/Stage.h"
#include "engine/core/Clock.h"
#include "engine/core/Preferences.h"

namespace Stage::Actions {

void Wait::Describe(Type<Wait>& type) {
    type.Field("time", &Wait::time)
        .AsShorthand()
        .Field("realTime", &Wait::realTime)
        .Field("finishEvent", &Wait::finishEvent);
}

double Wait::Now() const {
    return realTime ? Time::RealNow() : Time::Now();
}

void Wait::OnEnter() {
    // The length is read once, on entering: 1.5 seconds from 10.0 ends at 11.5. The end is tested
    // only in OnFrame, so even a time of 0 lasts until a later frame.
    m_end = Now() + *time;
}

void Wait::OnFrame() {
    if (Clock::Reached(Now(), m_end)) FinishWith(finishEvent);
}

void StopTime::OnEnter() {
    // Kept so that a pause during slow motion at 0.5 returns to 0.5, not to 1.
    m_scaleBefore = Time::Scale();
    Time::SetScale(0);
}

void StopTime::OnExit() {
    Time::SetScale(m_scaleBefore);
}

void SetPreference::Describe(Type<SetPreference>& type) {
    type.Field("key", &SetPreference::key).Field("value", &SetPreference::value);
}

void SetPreference::OnEnter() {
    Preferences::SetInt(*key, *value);
    Finish();
}

void SendEvent::Describe(Type<SendEvent>& type) {
    type.Field("event", &SendEvent::event).AsShorthand().Field("target", &SendEvent::target);
}

void SendEvent::OnEnter() {
    // Sent before finishing. If it goes to this machine and leads to another state, that
    // transition comes before any "FINISHED".
    target.Send(*event, Machine());
    Finish();
}

void ActivateObject::Describe(Type<ActivateObject>& type) {
    type.Field("object", &ActivateObject::object)
        .AsShorthand()
        .Field("activate", &ActivateObject::activate)
        .Field("undoOnExit", &ActivateObject::undoOnExit);
}

void ActivateObject::OnEnter() {
    // Remembered because the parameter may name another object by the time the state is left.
    m_switched = &OwnerOr(object);
    m_wasActive = m_switched->IsActiveSelf();
    m_switched->SetActive(*activate);
    Finish();
}

void ActivateObject::OnExit() {
    // The ref is empty if the object has since been destroyed.
    if (undoOnExit && m_switched) m_switched->SetActive(m_wasActive);
}

void SetActiveScene::Describe(Type<SetActiveScene>& type) {
    type.Field("scene", &SetActiveScene::scene).AsShorthand();
}

void SetActiveScene::OnEnter() {
    // The machine does not call OnFrame in the frame of entering, so the first try is made here.
    OnFrame();
}

// The scene may not be loaded yet, as when this one is started alone, or be on its way out with this one: a wait, not
// a mistake.
void SetActiveScene::OnFrame() {
    const Ref<Scene> loaded = Scenes::Find(*scene);
    if (loaded && &Scenes::Active() != loaded.Get()) Scenes::SetActive(*loaded);
}

void Call::Describe(Type<Call>& type) {
    type.Field("calls", &Call::calls).AsShorthand().Field("onExit", &Call::onExit);
}

void Call::OnEnter() {
    calls.Raise();
    Finish();
}

void Ask::Describe(Type<Ask>& type) {
    type.Base<RepeatableAction>()
        .Field("question", &Ask::question)
        .Required()
        .Field("isTrue", &Ask::isTrue)
        .Field("isFalse", &Ask::isFalse);
}

}  // namespace Stage::Actions
