/*
 * Carries named events from a story to the scene. FireEvent raises the hub's event with a name,
 * each enabled listener compares it with its own, and a match raises the listener's scene event.
 */
#include "narrative/driver/FictionEvents.h"

#include "engine/Stage.h"

namespace RezazidEruraz::Engine {

void FictionEvents::Describe(Stage::Type<FictionEvents>& type) {
    type.Operation("FireEvent", &FictionEvents::FireEvent);
}

void FictionEventListener::Describe(Stage::Type<FictionEventListener>& type) {
    type.Field("eventName", &FictionEventListener::eventName)
        .Field("onEventFired", &FictionEventListener::onEventFired);
}

void FictionEventListener::OnEnable() {
    if (!m_fictionEvents) m_fictionEvents = FictionEvents::instance();
    m_fictionEvents->onEventFired.Join(this, &FictionEventListener::OnEvent);
}

void FictionEventListener::OnDisable() {
    // Leaves the hub that was remembered on enabling; asking for the instance here could create a
    // new one during teardown.
    if (m_fictionEvents) m_fictionEvents->onEventFired.Leave(this, &FictionEventListener::OnEvent);
}

void FictionEventListener::OnEvent(const std::string& name) {
    if (name == eventName) onEventFired.Raise();
}

}  // namespace RezazidEruraz::Engine
