/*
 * Holds a first click back in a sequence until `doubleClickMaxDelay` has passed, then raises
 * `onClick`; a second click that finds the sequence still running stops it and raises
 * `onDoubleClick` instead, so the held click is not reported.
 */
#include "interaction/screens/Click.h"

#include "engine/Stage.h"

namespace Wendrake {

void Click::Describe(Stage::Type<Click>& type) {
    type.Field("_enabled", &Click::_enabled)
        .Field("doubleClickMaxDelay", &Click::doubleClickMaxDelay)
        .Field("onClick", &Click::onClick)
        .Field("onDoubleClick", &Click::onDoubleClick)
        .Operation("OnClick", &Click::OnClick)
        .Operation("SetEnable", &Click::SetEnable);
}

void Click::OnClick(const Stage::PointerEvent& event) {
    if (!_enabled) return;
    if (m_click.IsRunning()) {
        m_click.Stop();
        onDoubleClick.Raise(event);
    } else {
        m_click = StartSequence(WaitForSecondClick(event));
    }
}

// Takes the event by value because the sequence outlives the caller's reference.
Stage::Sequence Click::WaitForSecondClick(Stage::PointerEvent first) {
    co_await Stage::Seconds(doubleClickMaxDelay);
    onClick.Raise(first);
}

}  // namespace Wendrake
