/*
 * Resizes ambience markers, and turns a listener's change of ground into a state machine event.
 * The resizing action fixes its target size while preparing and applies it on entering. The event
 * action subscribes on entering and unsubscribes on exit, so it hears changes only while its state
 * is active.
 */
#include "scripting/actions/AreaActions.h"

#include "engine/Stage.h"
#include "toolkit/utilities/ComponentExtensions.h"
#include "world/audio/AreaListener.h"
#include "world/audio/AreaMarker.h"

namespace Wendrake::Loomwork::Actions {

void SetAudioAreasSizes::Describe(Stage::Type<SetAudioAreasSizes>& type) {
    type.Field("markers", &SetAudioAreasSizes::markers)
        .Field("useActualSize", &SetAudioAreasSizes::useActualSize)
        .Field("targetSize", &SetAudioAreasSizes::targetSize)
        .Field("time", &SetAudioAreasSizes::time);
}

void SetAudioAreasSizes::OnPrepare() {
    // Read now, because CloseMarkers sets the radius to 0 a frame later.
    m_targetSize = useActualSize && !markers.empty() ? markers.front()->radius : *targetSize;
    if (useActualSize) StartSequence(CloseMarkers());
}

// A frame late, so that every action has read the authored sizes first.
Stage::Sequence SetAudioAreasSizes::CloseMarkers() const {
    co_await Stage::NextFrame();
    for (const Stage::Ref<AreaMarker>& marker : markers) marker->radius = 0;
}

void SetAudioAreasSizes::OnEnter() {
    for (const Stage::Ref<AreaMarker>& marker : markers) marker->SetSize(m_targetSize, *time);
    Finish();
}

void AreaEvent::Describe(Stage::Type<AreaEvent>& type) {
    type.Field("listener", &AreaEvent::listener)
        .Field("eventType", &AreaEvent::eventType)
        .Field("area", &AreaEvent::area)
        .Field("sendEvent", &AreaEvent::sendEvent);
}

void AreaEvent::OnAuthoringReset() {
    listener = ComponentExtensions::GetNearestComponent<AreaListener>(Owner());
}

void AreaEvent::OnEnter() {
    if (!listener) return;
    listener->onAreaChanged.Join(this, &AreaEvent::OnAreaChanged);
    // The notification carries only the new area, so the one being left must be remembered.
    m_last = listener->currentLayer().Name();
}

void AreaEvent::OnExit() {
    if (listener) listener->onAreaChanged.Leave(this, &AreaEvent::OnAreaChanged);
}

void AreaEvent::OnAreaChanged(const std::string& areaName) {
    const std::string left = std::exchange(m_last, areaName);
    // Going from "Grass" to "Stone", OnEnterArea compares with "Stone" and OnExitArea with
    // "Grass".
    if (area == (eventType == AreaEventType::OnEnterArea ? areaName : left)) SendEvent(sendEvent);
}

}  // namespace Wendrake::Loomwork::Actions
