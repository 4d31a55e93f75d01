#pragma once

#include "engine/core/Component.h"
#include "engine/core/SceneEvent.h"
#include "engine/ui/PointerEvent.h"

namespace Stage {

// Raises scene events for the pointer events of its object, which has a graphic or a collider on or below it.
class EventTrigger : public Component, public PointerHoverHandler, public PointerPressHandler, public DragHandler {
public:
    using Trigger = SceneEventOf<const PointerEvent&>;

    static void Describe(Type<EventTrigger>& type);

    void OnPointerEnter(const PointerEvent& event) override { onPointerEnter.Raise(event); }
    void OnPointerExit(const PointerEvent& event) override { onPointerExit.Raise(event); }
    void OnPointerDown(const PointerEvent& event) override { onPointerDown.Raise(event); }
    void OnPointerUp(const PointerEvent& event) override { onPointerUp.Raise(event); }
    void OnPointerClick(const PointerEvent& event) override { onPointerClick.Raise(event); }

    // Only when something listens, so that a button with a trigger still scrolls the list that it stands in.
    bool TakesDrags() const override;
    void OnBeginDrag(const PointerEvent& event) override { onBeginDrag.Raise(event); }
    void OnDrag(const PointerEvent& event) override { onDrag.Raise(event); }
    void OnEndDrag(const PointerEvent& event) override { onEndDrag.Raise(event); }

    Trigger onPointerEnter;
    Trigger onPointerExit;
    Trigger onPointerDown;
    Trigger onPointerUp;
    Trigger onPointerClick;
    Trigger onBeginDrag;
    Trigger onDrag;
    Trigger onEndDrag;
};

}  // namespace Stage
